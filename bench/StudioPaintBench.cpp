// One repaint of the desktop application's design view, painted antialiased through the
// QPainter backend into a 1600 x 1000 image, as a drag repaints the view after every move: the
// whole document fitted to the view (everything drawn), and the view at the default zoom
// centred on the largest piece (what a user dragging one of its points sees). Then the view
// widget itself, after a pointer move that changes only the tool's feedback, with and without
// its kept image of the document. Built when Qt is found.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "host/document/GPattern.h"
#include "render/GDocumentPainter.h"
#include "render/GRecordingDC.h"
#include "render/GViewPainter.h"
#include "render/GViewScene.h"
#include "app/GHostSession.h"
#include "host/document/GLayer.h"
#include "host/objects/GPoint.h"
#include "platform/CArchive.h"
#include "platform/CMemFile.h"
#include "studio/GQtDC.h"
#include "studio/GStudioView.h"

namespace {
constexpr int kWidth = 1600, kHeight = 1000;

// Text and widgets need an application; the benchmarks run without a display. It lives until
// the process ends (destroyed among the other statics, it would outlive what it refers to).
void EnsureGuiApplication() {
  static QApplication* app = nullptr;
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vexa_bench";
  static char* argv[] = {name, nullptr};
  app = new QApplication(argc, argv);
}

// Paints the document into the image at that zoom, with the global point (panX, panY) at the
// top left corner, once per iteration.
void PaintView(benchmark::State& state, GSyntheticPattern& pattern, double zoom, double panX, double panY) {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  GViewScene scene;
  scene.document = &pattern.Document();
  for (auto _ : state) {
    QPainter painter(&image);
    painter.fillRect(image.rect(), Qt::white);
    GQtDC dc(painter);
    dc.SetView(zoom, panX, panY);
    GViewPainter::Paint(scene, &dc);
  }
}

void ViewPaint(benchmark::State& state) {
  EnsureGuiApplication();
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  GRecordingDC measure;
  GDocumentPainter::Paint(&pattern.Document(), &measure);
  double minX, minY, maxX, maxY;
  if (!measure.GetBounds(minX, minY, maxX, maxY)) {
    state.SkipWithError("the document draws nothing");
    return;
  }
  PaintView(state, pattern, std::min(kWidth / (maxX - minX), kHeight / (maxY - minY)), minX, maxY);
  state.counters["primitives"] = static_cast<double>(measure.GetPrimitives().size());
}
BENCHMARK(ViewPaint)->Apply(AtEverySize);

void ViewPaintAtDefaultZoom(benchmark::State& state) {
  EnsureGuiApplication();
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  double x = 0, y = 0;
  pattern.LargestPiece()->LToG(nullptr, x, y);
  const double zoom = GDC::kDefaultZoom;
  PaintView(state, pattern, zoom, x - kWidth / (2 * zoom), y + kHeight / (2 * zoom));
}
BENCHMARK(ViewPaintAtDefaultZoom)->Apply(AtEverySize);

// The piece with the most objects.
GPattern* LargestPieceOf(GDocument& document) {
  GPattern* largest = nullptr;
  for (GPattern* piece : document.GetTopLayer()->GetPatterns()) {
    if (!largest || piece->GetObjects().size() > largest->GetObjects().size()) largest = piece;
  }
  return largest;
}

// A left click of the view at a pixel, as the mouse gives it.
void ClickView(GStudioView& view, const QPointF& pixel) {
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, pixel, view.mapToGlobal(pixel), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &event);
  }
}

// The view widget of a host session holding a copy of the document, 1600 x 1000, at the
// default zoom on the largest piece, whose outline point the mirror tool has picked first:
// from there every move of the pointer changes the tool's rubber line and nothing else. One
// iteration is a move to the next of two pixels beside the pick and one repaint of the widget
// into an image. `whole` fits the whole document into the view after the pick; `kept` lets the
// view keep its image of the document (without it, the repaint draws everything, as before).
void RepaintAfterFeedbackMove(benchmark::State& state, bool whole, bool kept) {
  EnsureGuiApplication();
  GSyntheticPattern& pattern = GSyntheticPattern::OfScale(static_cast<int>(state.range(0)));
  pattern.Session().ActivateWithoutUndo();
  auto session = std::make_unique<GHostSession>();
  {
    CMemFile file;
    CArchive store(&file, CArchive::store);
    pattern.Document().Serialize(store);
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    session->Document().Serialize(load);
  }
  GPattern* piece = LargestPieceOf(session->Document());
  session->Document().SetCurrPattern(piece, 2);
  GStudioView view(*session);
  view.resize(kWidth, kHeight);
  view.SetKeepsDocumentImage(kept);
  GPoint* picked = GSyntheticPattern::OutlinePoints(piece).front();
  double x = picked->x, y = picked->y;
  piece->LToG(nullptr, x, y);
  const double zoom = GDC::kDefaultZoom;
  session->View().SetZoom(zoom);
  session->View().SetPan(x - kWidth / (2 * zoom), y + kHeight / (2 * zoom));
  std::string error;
  if (!session->SelectTool("mirror", error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const QPointF pick = view.ToDevice(x, y);
  ClickView(view, pick);
  if (whole) view.FitAll();
  const QPointF start = view.ToDevice(x, y);
  const QPointF targets[] = {start + QPointF(40, 25), start + QPointF(60, 35)};
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  auto moveAndRepaint = [&](const QPointF& to) {
    QMouseEvent move(QEvent::MouseMove, to, view.mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    view.render(&image);
  };
  moveAndRepaint(targets[0]);
  const QImage first = image;
  moveAndRepaint(targets[1]);
  if (image == first) {
    state.SkipWithError("the pointer's moves do not change the tool's feedback");
    return;
  }
  int next = 0;
  for (auto _ : state) {
    moveAndRepaint(targets[next]);
    next = 1 - next;
  }
  state.counters["document_drawings"] = view.DocumentDrawings();
  session->EndTool();
}

void FeedbackRepaint(benchmark::State& state) { RepaintAfterFeedbackMove(state, false, true); }
BENCHMARK(FeedbackRepaint)->Apply(AtEverySize);
void FeedbackRepaintWholeDocument(benchmark::State& state) { RepaintAfterFeedbackMove(state, true, true); }
BENCHMARK(FeedbackRepaintWholeDocument)->Apply(AtEverySize);
void FeedbackRepaintDrawnAnew(benchmark::State& state) { RepaintAfterFeedbackMove(state, false, false); }
BENCHMARK(FeedbackRepaintDrawnAnew)->Apply(AtEverySize);
void FeedbackRepaintWholeDocumentDrawnAnew(benchmark::State& state) { RepaintAfterFeedbackMove(state, true, false); }
BENCHMARK(FeedbackRepaintWholeDocumentDrawnAnew)->Apply(AtEverySize);
}  // namespace
