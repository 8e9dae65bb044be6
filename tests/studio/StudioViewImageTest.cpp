// The design view's kept image of the document: after every kind of step a user takes, the
// view's repaint must give exactly the pixels of a repaint that draws the whole scene anew, and
// a step that changed only what lies over the document must reuse the image. Each step is taken
// after a repaint that kept the image of the state before it, so an image the step should have
// dropped shows as a difference.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "app/GHostCommands.h"
#include "app/GScriptTarget.h"
#include "app/GTargetResolver.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GPoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "studio/GStudioPieceList.h"
#include "studio/GStudioPropertyPanel.h"
#include "studio/GStudioView.h"
#include "studio/GStudioWindow.h"
#include "support/CUndoManage.h"

namespace {
struct Step {
  const char* name;
  std::function<void()> take;
  // Only the highlight list, the tool's feedback or the cursor changed: the image is reused.
  bool overDocumentOnly;
};

// The number of pixels in which two images of one size differ.
int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return a.width() * a.height() + 1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32), y = b.convertToFormat(QImage::Format_ARGB32);
  int count = 0;
  for (int row = 0; row < x.height(); ++row) {
    for (int column = 0; column < x.width(); ++column) count += x.pixel(column, row) != y.pixel(column, row);
  }
  return count;
}
}  // namespace

class StudioViewImageTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GStudioWindow> m_window;

  GStudioView& View() { return *m_window->View(); }
  GHostSession& Session() { return m_window->Session(); }

  QPoint PixelOf(const GScriptTarget& target) {
    double x = 0, y = 0;
    std::string error;
    if (!GTargetResolver::Resolve(target, Session().Document(), x, y, error)) qWarning("%s", error.c_str());
    return View().ToDevice(x, y).toPoint();
  }
  QPoint PixelOf(const std::string& name) { return PixelOf(GScriptTarget{GScriptTarget::Form::Named, name, 0, 0}); }
  QPoint LocalPixel(double x, double y) { return PixelOf(GScriptTarget{GScriptTarget::Form::Local, "", x, y}); }

  void ClickAt(const QPoint& pixel) {
    QVERIFY2(View().rect().contains(pixel), "the target lies outside the view");
    QTest::mouseMove(&View(), pixel);
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, pixel);
  }

  // A move of the pointer over the view, with the buttons and keys held.
  void MoveTo(const QPoint& pixel, Qt::MouseButtons buttons = Qt::NoButton,
              Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent move(QEvent::MouseMove, QPointF(pixel), View().mapToGlobal(QPointF(pixel)), Qt::NoButton, buttons,
                     modifiers);
    QApplication::sendEvent(&View(), &move);
  }

  QImage Grab() { return View().grab().toImage(); }

  // The view drawn without its kept image (which is dropped, to be drawn afresh by the next repaint).
  QImage GrabDrawnAnew() {
    View().SetKeepsDocumentImage(false);
    const QImage drawn = Grab();
    View().SetKeepsDocumentImage(true);
    return drawn;
  }

  // Takes each step after a repaint that kept the image, then compares the repaint with one
  // drawn anew. Every step changes the picture, so that a kept image that should have been
  // dropped cannot go unseen.
  void TakeAndCompare(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
      const QImage before = Grab();
      const int drawings = View().DocumentDrawings();
      step.take();
      QApplication::processEvents();
      const QImage kept = Grab();
      const bool reused = View().DocumentDrawings() == drawings;
      const QImage anew = GrabDrawnAnew();
      QVERIFY2(DifferingPixels(before, anew) > 0, qPrintable(QString("%1: the picture did not change").arg(step.name)));
      const int differing = DifferingPixels(kept, anew);
      if (differing > 0) {
        kept.save(QString(VEXA_STUDIO_OUTPUT) + "/view-image-kept.png");
        anew.save(QString(VEXA_STUDIO_OUTPUT) + "/view-image-anew.png");
      }
      QVERIFY2(differing == 0, qPrintable(QString("%1: %2 pixels differ from the view drawn anew")
                                              .arg(step.name)
                                              .arg(differing)));
      QVERIFY2(reused == step.overDocumentOnly,
               qPrintable(QString("%1: the document was %2drawn again")
                              .arg(step.name)
                              .arg(step.overDocumentOnly ? "" : "not ")));
    }
  }

  void Wheel(const QPointF& at, int delta) {
    QWheelEvent wheel(at, View().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&View(), &wheel);
  }

 private slots:
  void init() {
    m_window = std::make_unique<GStudioWindow>();
    m_window->resize(1900, 1200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
  }

  void cleanup() {
    Session().Document().SetModifiedFlag(0);  // no unsaved-changes question
    m_window.reset();
  }

  // The kept image is drawn at the pixel ratio of the device painted on.
  void TheImageHasTheDevicesPixelRatio() {
    const QImage grabbed = Grab();
    QCOMPARE(grabbed.size(), View().size() * View().devicePixelRatio());
    QCOMPARE(DifferingPixels(grabbed, GrabDrawnAnew()), 0);
  }

  // A command by the mouse with its rubber line, undo, redo and the view's transform and size.
  void ToolCommandUndoAndViewChanges() {
    QVERIFY(m_window->SelectTool("mirror"));
    TakeAndCompare({
        {"the mirror's piece chosen", [this] { ClickAt(PixelOf("Sleeve.B")); }, false},
        {"the first point picked, then a rubber-line move",
         [this] {
           ClickAt(PixelOf("B"));
           MoveTo(LocalPixel(20, 20));
         },
         true},
        {"another rubber-line move", [this] { MoveTo(LocalPixel(10, 30)); }, true},
        {"the second point picked", [this] { ClickAt(PixelOf("E")); }, true},
        {"the half chosen: the mirror made", [this] { ClickAt(LocalPixel(8, 25)); }, false},
        {"undo", [this] { QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier); }, false},
        {"redo", [this] { QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); },
         false},
        {"a wheel zoom", [this] { Wheel(QPointF(300, 200), 120); }, false},
        {"a pan by the middle button",
         [this] {
           QTest::mousePress(&View(), Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
           MoveTo(QPoint(160, 130), Qt::MiddleButton);
           QTest::mouseRelease(&View(), Qt::MiddleButton, Qt::NoModifier, QPoint(160, 130));
         },
         false},
        {"the window made smaller", [this] { m_window->resize(1500, 1000); }, false},
        {"fit all", [this] { View().FitAll(); }, false},
    });
  }

  // Changes of the document that reach it from outside the view: a command of the host session
  // that no window code refreshes for, a value typed into the panel, a piece hidden and another
  // made current in the list, a change that only its undo step records, a point dragged, an
  // object the delete tool selects.
  void ChangesFromOutsideTheView() {
    GHostSession& session = Session();
    GData* width = nullptr;
    std::string error;
    QVERIFY(session.Edit(
        [&](std::string&) {
          GPattern* bodice = session.Document().GetTopLayer()->GetPatterns().front();
          width = new GData("reach", DATA_LENGTH);
          width->SetValue(4);
          bodice->AddData(width);
          auto* placed = new GPoint();
          placed->SetName("P");
          bodice->AddPoint(placed);
          const auto points = [bodice](const char* name) -> GPoint* {
            for (GObject* o : bodice->GetObjects()) {
              if (o->Is<GPoint>() && o->GetName() == name) return static_cast<GPoint*>(o);
            }
            return nullptr;
          };
          bodice->AddSource(new GSourceVertPoint(placed, points("A"), points("F"), points("A"), width));
          session.Document().SetCurrPattern(bodice, 2);
          return true;
        },
        error));
    m_window->Properties()->Refresh();
    GStudioPropertyPanel& panel = *m_window->Properties();
    int row = -1;
    for (int r = 0; r < panel.rowCount(); ++r) {
      if (panel.item(r, 0)->text() == "reach") row = r;
    }
    QVERIFY(row >= 0);
    TakeAndCompare({
        {"a value typed into the panel",
         [&] {
           panel.item(row, 1)->setText("9");
           QCOMPARE(width->GetValue(), 9.0);
         },
         false},
        {"a copy of the piece through the host session",
         [&] {
           QVERIFY(GHostCommands::CopyCurrentPiece(session, true, error));
           View().update();
         },
         false},
        {"undo of it", [this] { QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier); }, false},
        {"a piece hidden in the list", [this] { m_window->Pieces()->item(1)->setCheckState(Qt::Unchecked); }, false},
        {"another piece made current in the list", [this] { m_window->Pieces()->setCurrentRow(2); }, false},
        {"a change recorded only by its undo step",
         [&] {
           session.Document().GetTopLayer()->GetPatterns().front()->SetVisible(FALSE);
           GetUndoManage()->CheckPoint();
           View().update();
         },
         false},
    });

    QVERIFY(m_window->SelectTool("picker"));
    const QPoint from = PixelOf("Sleeve.A");
    TakeAndCompare({
        {"a point taken and dragged with Shift",
         [&] {
           QTest::mousePress(&View(), Qt::LeftButton, Qt::ShiftModifier, from);
           MoveTo(from + QPoint(30, 20), Qt::LeftButton, Qt::ShiftModifier);
         },
         false},
        {"the point dragged on", [&] { MoveTo(from + QPoint(40, 30), Qt::LeftButton, Qt::ShiftModifier); }, false},
        {"the point dropped",
         [&] {
           MoveTo(from + QPoint(50, 40), Qt::LeftButton, Qt::ShiftModifier);
           QTest::mouseRelease(&View(), Qt::LeftButton, Qt::ShiftModifier, from + QPoint(50, 40));
         },
         false},
    });

    QVERIFY(m_window->SelectTool("delete"));
    TakeAndCompare({{"an object selected for deletion", [this] { ClickAt(PixelOf("Sleeve.c2")); }, false}});
  }
};

QTEST_MAIN(StudioViewImageTest)
#include "StudioViewImageTest.moc"
