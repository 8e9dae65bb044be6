// The QPainter drawing backend paints each primitive as the SVG backend draws it: placed by
// the view transform and the attached frame, pens with their colour and dashes, solid fills
// translucent, hatches, white point marks, arrow heads; points that are not finite draw nothing.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cmath>
#include <functional>
#include <limits>

#include "render/GSvgDC.h"
#include "studio/GQtDC.h"

namespace {
constexpr int kSize = 100;

// Antialiased one-pixel strokes between two pixel rows cover each by half: a tolerance of 130
// tells a drawn stroke from the white background.
struct Probe {
  QPoint pixel;  // in the image, y down
  QColor colour;
  int tolerance;
};

struct Case {
  const char* name;
  std::function<void(GQtDC&)> draw;
  std::vector<Probe> probes;
};

// The image after `draw`, on a view whose global point (0, kSize) is the top left pixel.
QImage Painted(const std::function<void(GQtDC&)>& draw) {
  QImage image(kSize, kSize, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  GQtDC dc(painter);
  dc.SetView(1.0, 0.0, kSize);
  draw(dc);
  painter.end();
  return image;
}

bool Near(const QColor& a, const QColor& b, int tolerance) {
  return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
         std::abs(a.blue() - b.blue()) <= tolerance;
}

const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kRed(255, 0, 0);
// Red at the translucency of a solid fill, over white.
const QColor kFilledRed(255, static_cast<int>(std::lround(255 * (1 - GSvgDC::kSolidFillOpacity))),
                        static_cast<int>(std::lround(255 * (1 - GSvgDC::kSolidFillOpacity))));
}  // namespace

class GQtDCTest : public QObject {
  Q_OBJECT

 private slots:
  void EachPrimitiveIsPaintedWhereAndAsTheSvgBackendDrawsIt() {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    static CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    static CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    static CBrush solidRed(RGB(255, 0, 0));
    static CBrush hatchedBlack(HS_CROSS, RGB(0, 0, 0));
    const std::vector<Case> cases = {
        {"line: from its start to its end, nothing beyond",
         [](GQtDC& dc) {
           dc.SelectObject(&black);
           dc.DrawLine(10, 50, 90, 50, GDC::kLinePlain, GDC::kLinePlain);
         },
         {{{50, 50}, kBlack, 130}, {{50, 45}, kWhite, 0}, {{95, 50}, kWhite, 0}}},
        {"line in a frame turned by 90 degrees about (10, 0)",
         [](GQtDC& dc) {
           dc.SelectObject(&black);
           dc.Attach(GCoordinate(10, 0, 90));
           dc.DrawLine(0, 0, 80, 0, GDC::kLinePlain, GDC::kLinePlain);
         },
         {{{10, 50}, kBlack, 130}, {{50, 99}, kWhite, 0}}},
        {"solid fill: translucent, outlined with the pen",
         [](GQtDC& dc) {
           dc.SelectObject(&red);
           dc.SelectObject(&solidRed);
           const double xs[] = {20, 80, 80, 20}, ys[] = {20, 20, 80, 80};
           dc.FillPolygon(xs, ys, 4);
         },
         {{{50, 50}, kFilledRed, 3}, {{20, 50}, kRed, 130}, {{10, 50}, kWhite, 0}}},
        {"polygon: outline only",
         [](GQtDC& dc) {
           dc.SelectObject(&black);
           dc.SelectObject(&solidRed);
           const double xs[] = {20, 80, 80, 20}, ys[] = {20, 20, 80, 80};
           dc.DrawPolygon(xs, ys, 4);
         },
         {{{50, 50}, kWhite, 0}, {{80, 50}, kBlack, 130}}},
        {"point mark: a white square in the pen's colour, of fixed size",
         [](GQtDC& dc) {
           dc.SelectObject(&black);
           dc.DrawPointMark(50, 50);
         },
         {{{50, 50}, kWhite, 0}, {{52, 50}, kBlack, 130}, {{56, 50}, kWhite, 0}}},
        {"arrow head at the line's end",
         [](GQtDC& dc) {
           dc.SelectObject(&red);
           dc.DrawLine(10, 50, 90, 50, GDC::kLinePlain, GDC::kLineArrow);
         },
         {{{84, 48}, kRed, 40}, {{14, 48}, kWhite, 0}}},
        {"shapes reaching into the view from outside it, straight or in a turned frame, are drawn",
         [](GQtDC& dc) {
           dc.SelectObject(&black);
           const double xs[] = {-1000, 1000}, ys[] = {50, 50};
           dc.DrawPolyline(xs, ys, 2);
           dc.Attach(GCoordinate(30, -500, 90));
           const double along[] = {0, 1000}, across[] = {0, 0};
           dc.DrawPolyline(along, across, 2);
         },
         {{{70, 50}, kBlack, 130}, {{30, 20}, kBlack, 130}, {{60, 20}, kWhite, 0}}},
        {"points that are not finite draw nothing",
         [nan](GQtDC& dc) {
           dc.SelectObject(&black);
           dc.DrawLine(nan, 50, 90, 50, GDC::kLinePlain, GDC::kLinePlain);
           const double xs[] = {20, nan, 80}, ys[] = {20, 20, 80};
           dc.DrawPolyline(xs, ys, 3);
           dc.DrawPointMark(50, nan);
         },
         {{{50, 50}, kWhite, 0}, {{85, 50}, kWhite, 0}}},
    };
    for (const Case& c : cases) {
      const QImage image = Painted(c.draw);
      for (const Probe& probe : c.probes) {
        const QColor seen = image.pixelColor(probe.pixel);
        QVERIFY2(Near(seen, probe.colour, probe.tolerance),
                 qPrintable(QString("%1: pixel (%2, %3) is %4, expected %5").arg(c.name).arg(probe.pixel.x())
                                .arg(probe.pixel.y()).arg(seen.name(), probe.colour.name())));
      }
    }
  }

  // A dotted line has gaps, a hatch leaves white between its strokes: counted along a row.
  void DashesAndHatchesLeaveGaps() {
    static CPen black(PS_SOLID, 1, RGB(0, 0, 0));
    static CBrush hatch(HS_VERTICAL, RGB(0, 0, 0));
    const QImage dotted = Painted([](GQtDC& dc) {
      dc.SelectObject(&black);
      dc.DrawLine(10, 50, 90, 50, GDC::kLinePlain, GDC::kLineDotted);
    });
    const QImage hatched = Painted([](GQtDC& dc) {
      dc.SelectObject(&hatch);
      const double xs[] = {20, 80, 80, 20}, ys[] = {20, 20, 80, 80};
      dc.FillPolygon(xs, ys, 4);
    });
    for (const QImage* image : {&dotted, &hatched}) {
      int dark = 0, light = 0;
      for (int x = 25; x < 75; ++x) (qGray(image->pixel(x, 50)) < 160 ? dark : light)++;
      QVERIFY(dark > 3);
      QVERIFY(light > 3);
    }
  }
};

QTEST_MAIN(GQtDCTest)
#include "GQtDCTest.moc"
