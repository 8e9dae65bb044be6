/*
 * Turns each drawing call into one stored primitive instead of visible output. The draw methods
 * all go through Record, which copies the pen, brush, frame and draw mode in force and keeps the
 * points both as passed and in global coordinates; a caller then adds what is particular to its
 * kind. The queries read the resulting list in call order. Pointers from OfKind lead into that
 * list, so they hold only until the next draw call or Clear.
 */
#include "render/GRecordingDC.h"

#include <algorithm>
#include <cmath>

// The returned reference points into the vector, so a caller must finish the entry before anything
// else is recorded. Null arrays give a primitive without points.
GRecordedPrimitive& GRecordingDC::Record(GPrimitiveKind kind, const double* xs, const double* ys, int n) {
  GRecordedPrimitive p;
  p.kind = kind;
  p.pen = GetPen();
  p.brush = GetBrush();
  p.frame = GetCoord();
  p.drawMode = GetDrawMode();
  if (xs && ys) {
    for (int i = 0; i < n; ++i) {
      double gx = xs[i], gy = ys[i];
      LocalToGlobal(gx, gy);
      p.local.push_back({xs[i], ys[i]});
      p.global.push_back({gx, gy});
    }
  }
  m_primitives.push_back(std::move(p));
  return m_primitives.back();
}

void GRecordingDC::DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) {
  const double xs[2] = {x1, x2};
  const double ys[2] = {y1, y2};
  GRecordedPrimitive& p = Record(GPrimitiveKind::Line, xs, ys, 2);
  // Changes only the record's copy; the pen selected in the context keeps its own style.
  p.pen.CreatePen(LinePenStyle(startStyle, style), p.pen.GetWidth(), p.pen.GetColor());
  p.startStyle = startStyle;
  p.style = style;
}

void GRecordingDC::DrawPolyline(const double* xs, const double* ys, int n) {
  Record(GPrimitiveKind::Polyline, xs, ys, n);
}

void GRecordingDC::DrawPolygon(const double* xs, const double* ys, int n) {
  Record(GPrimitiveKind::Polygon, xs, ys, n);
}

void GRecordingDC::FillPolygon(const double* xs, const double* ys, int n) {
  Record(GPrimitiveKind::FilledPolygon, xs, ys, n);
}

void GRecordingDC::DrawCircle(double x, double y, double radius) {
  Record(GPrimitiveKind::Circle, &x, &y, 1).radius = radius;
}

void GRecordingDC::DrawIcon(double x, double y, UINT iconId) { Record(GPrimitiveKind::Icon, &x, &y, 1).iconId = iconId; }

void GRecordingDC::DrawText(double x, double y, const CString& text) {
  Record(GPrimitiveKind::Text, &x, &y, 1).text = text.str();
}

void GRecordingDC::DrawPointMark(double x, double y) { Record(GPrimitiveKind::PointMark, &x, &y, 1); }

std::vector<const GRecordedPrimitive*> GRecordingDC::OfKind(GPrimitiveKind kind) const {
  std::vector<const GRecordedPrimitive*> found;
  for (const GRecordedPrimitive& p : m_primitives) {
    if (p.kind == kind) found.push_back(&p);
  }
  return found;
}

int GRecordingDC::Count(GPrimitiveKind kind) const { return static_cast<int>(OfKind(kind).size()); }

bool GRecordingDC::GetBounds(double& minX, double& minY, double& maxX, double& maxY) const {
  bool any = false;
  for (const GRecordedPrimitive& p : m_primitives) {
    // A radius that is not finite counts as 0, so such a circle still adds its centre.
    const double r = std::isfinite(p.radius) ? std::abs(p.radius) : 0.0;
    for (const GRecordedPrimitive::Point& g : p.global) {
      if (!std::isfinite(g.x) || !std::isfinite(g.y)) continue;
      // The first finite point seeds the box, so the values passed in never enter it, and they
      // stay untouched when the result is false. A circle at (3, 4) with radius 2 gives 1 to 5 in
      // x and 2 to 6 in y.
      if (!any) {
        minX = maxX = g.x;
        minY = maxY = g.y;
        any = true;
      }
      minX = std::min(minX, g.x - r);
      maxX = std::max(maxX, g.x + r);
      minY = std::min(minY, g.y - r);
      maxY = std::max(maxY, g.y + r);
    }
  }
  return any;
}
