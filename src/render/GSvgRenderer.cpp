/*
 * Paints the scene twice: first into a recorder that yields the global bounding box, then into an
 * SVG canvas whose zoom and size are derived from that box. The caption and scale bar come last,
 * on top of the drawing. A tool's OnDraw therefore runs twice per render and must draw the same
 * both times for the fit to hold.
 */
#include "render/GSvgRenderer.h"

#include <algorithm>
#include <cmath>

#include "host/document/GDesignView.h"
#include "render/GRecordingDC.h"
#include "render/GSvgDC.h"
#include "render/GSvgFormat.h"
#include "render/GViewPainter.h"
#include "render/GViewScene.h"

namespace {
// Draws a bar of a round length near the bottom left corner, labelled with it.
void DrawScaleBar(GSvgDC& svg, double zoom, double height) {
  double length = 1.0;
  for (double candidate : {1.0, 2.0, 5.0, 10.0, 20.0, 50.0, 100.0}) {
    // Keeps the longest candidate of at most 160 pixels, or 1 if none fits. At zoom 40, 2 takes 80
    // pixels and 5 would take 200, so the bar is 2 long.
    if (candidate * zoom <= 160.0) length = candidate;
  }
  const double x = GSvgRenderer::kMargin / 2, y = height - GSvgRenderer::kMargin / 3;
  double gx1, gy1, gx2, gy2;
  // DrawLine expects logical coordinates, so the device positions are converted back first.
  svg.DeviceToGlobal(x, y, gx1, gy1);
  svg.DeviceToGlobal(x + length * zoom, y, gx2, gy2);
  CPen pen(PS_SOLID, 2, RGB(51, 51, 51));
  CPen* old = svg.SelectObject(&pen);
  svg.DrawLine(gx1, gy1, gx2, gy2, 0, 0);
  svg.SelectObject(old);
  svg.DrawDeviceText(x + length * zoom + 6, y + 4, GSvgFormat::Number(length) + " cm", 10);
}
}  // namespace

std::string GSvgRenderer::Render(const GViewScene& scene) {
  GRecordingDC measure;
  if (scene.view) measure.SetView(scene.view->GetZoom(), 0, 0);
  GViewPainter::Paint(scene, &measure);
  double minX = 0, minY = 0, maxX = 0, maxY = 0;
  // An empty drawing collapses to the origin and still gives a canvas of 80 x 104 pixels.
  if (!measure.GetBounds(minX, minY, maxX, maxY)) minX = minY = maxX = maxY = 0;
  const double w = maxX - minX, h = maxY - minY;
  double zoom = kMaxZoom;
  // A side of zero sets no limit, which also avoids dividing by it. A 100 x 50 box allows 13.2 by
  // width and 17.92 by height, so 13.2 wins.
  if (w > 0) zoom = std::min(zoom, (kMaxWidth - 2 * kMargin) / w);
  if (h > 0) zoom = std::min(zoom, (kMaxHeight - 2 * kMargin - kCaptionHeight) / h);
  const double width = std::ceil(w * zoom + 2 * kMargin);
  const double height = std::ceil(h * zoom + 2 * kMargin + kCaptionHeight);

  GSvgDC svg(width, height);
  // Places minX one margin from the left edge and maxY below the margin and caption strip.
  svg.SetView(zoom, minX - kMargin / zoom, maxY + (kMargin + kCaptionHeight) / zoom);
  GViewPainter::Paint(scene, &svg);
  if (!scene.caption.empty()) svg.DrawDeviceText(kMargin / 2, kCaptionHeight * 0.75, scene.caption, 13);
  DrawScaleBar(svg, zoom, height);
  return svg.GetDocument(scene.caption);
}
