// One repaint of the desktop application's design view, painted antialiased through the
// QPainter backend into a 1600 x 1000 image, as a drag repaints the view after every move: the
// whole document fitted to the view (everything drawn), and the view at the default zoom
// centred on the largest piece (what a user dragging one of its points sees). Built when Qt
// is found.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <algorithm>

#include "BenchSizes.h"
#include "GSyntheticPattern.h"
#include "host/document/GPattern.h"
#include "render/GDocumentPainter.h"
#include "render/GRecordingDC.h"
#include "render/GViewPainter.h"
#include "render/GViewScene.h"
#include "studio/GQtDC.h"

namespace {
constexpr int kWidth = 1600, kHeight = 1000;

// Text needs a GUI application; the benchmarks run without a display. It lives until the
// process ends (destroyed among the other statics, it would outlive what it refers to).
void EnsureGuiApplication() {
  static QGuiApplication* app = nullptr;
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "vexa_bench";
  static char* argv[] = {name, nullptr};
  app = new QGuiApplication(argc, argv);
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
}  // namespace
