/*
 * Measures a drawing instead of showing it: the drawing calls only widen a bounding box. Points
 * first widen a box in the current local frame; when the frame changes or the result is asked for,
 * that box is carried into global coordinates. Pen widths, marks and texts have sizes in device
 * pixels, so they are kept apart as one reach, which DeviceBox adds at the end. A coordinate that
 * is not finite makes the whole extent unbounded.
 */
#include "render/GExtentDC.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/document/GSewOutline.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GOutline.h"

namespace {
// Kinds whose Draw strokes their samples and nothing else. By exact class: a kind derived
// from one of them may draw more.
bool DrawsJustItsSamples(const GObject& object) {
  const GRuntimeClass* kind = object.GetRuntimeClass();
  return kind == GPolyline::StaticClass() || kind == GCurve::StaticClass() || kind == GOutline::StaticClass() ||
         kind == GSewOutline::StaticClass() || kind == GComLine::StaticClass();
}
}  // namespace

void GExtentDC::DrawLine(double x1, double y1, double x2, double y2, int, int) {
  const double xs[] = {x1, x2}, ys[] = {y1, y2};
  IncludePoints(xs, ys, 2);
  Reach(PenReach());
}

void GExtentDC::DrawPolyline(const double* xs, const double* ys, int n) {
  IncludePoints(xs, ys, n);
  Reach(PenReach());
}

// The closing edge joins two vertices already in the box, so a polygon reaches no further than the
// polyline through its vertices. The same holds for a filled one.
void GExtentDC::DrawPolygon(const double* xs, const double* ys, int n) { DrawPolyline(xs, ys, n); }

void GExtentDC::FillPolygon(const double* xs, const double* ys, int n) { DrawPolyline(xs, ys, n); }

void GExtentDC::DrawCircle(double x, double y, double radius) {
  // The box about the centre holds the circle in any frame: a turn keeps a circle a circle.
  const double r = std::abs(radius);
  // Taking the absolute radius keeps the minimum below the maximum even for a negative radius.
  IncludeBox(x - r, y - r, x + r, y + r);
  Reach(PenReach());
}

void GExtentDC::DrawIcon(double x, double y, UINT) {
  IncludePoints(&x, &y, 1);
  Reach(kMarkReach + 8 * kTextWidthPerByte * kTextPixels);  // cross hairs and a short id
}

void GExtentDC::DrawText(double x, double y, const CString& text) {
  IncludePoints(&x, &y, 1);
  // The width is estimated from the byte count, so a character of several bytes counts more than
  // once, which only enlarges the reach.
  Reach(kMarkReach + static_cast<double>(text.str().size()) * kTextWidthPerByte * kTextPixels);
}

void GExtentDC::DrawPointMark(double x, double y) {
  IncludePoints(&x, &y, 1);
  Reach(kMarkReach);
}

// For kinds that stroke only their samples, the bounding rectangle gives the extent without a
// drawing pass. Other objects draw into this context and arrive through the overrides above.
void GExtentDC::IncludeDrawing(GObject* object) {
  if (DrawsJustItsSamples(*object)) {
    IncludeSamples(*static_cast<const GPolyline*>(object));
  } else {
    object->Draw(this);
  }
}

void GExtentDC::IncludeSamples(const GPolyline& polyline) {
  if (polyline.GetSize() == 0) return;
  double minX, minY, maxX, maxY;
  polyline.Rect(&minX, &minY, &maxX, &maxY);
  IncludeBox(minX, minY, maxX, maxY);
  Reach(PenReach());
}

// The pending local box must be carried over first, or the shapes added last would be missing. An
// unbounded extent returns infinite limits, so it overlaps any window. Otherwise the reach widens
// each side: 100 to 200 with a reach of 5 becomes 95 to 205.
bool GExtentDC::DeviceBox(double& left, double& top, double& right, double& bottom) {
  TakeLocalBoxToGlobal();
  if (m_unbounded) {
    left = top = -std::numeric_limits<double>::infinity();
    right = bottom = std::numeric_limits<double>::infinity();
    return true;
  }
  if (!m_hasGlobal) return false;
  // Device y grows downwards: the top comes from the largest global y.
  GlobalToDevice(m_minX, m_maxY, left, top);
  GlobalToDevice(m_maxX, m_minY, right, bottom);
  left -= m_reach;
  top -= m_reach;
  right += m_reach;
  bottom += m_reach;
  return true;
}

void GExtentDC::IncludePoints(const double* xs, const double* ys, int n) {
  if (!xs || !ys || n <= 0) return;
  double minX = xs[0], minY = ys[0], maxX = xs[0], maxY = ys[0];
  for (int i = 0; i < n; ++i) {
    // Tested for each sample because std::min and std::max would silently drop a NaN: min(minX,
    // NaN) returns minX.
    if (!std::isfinite(xs[i]) || !std::isfinite(ys[i])) {
      m_unbounded = true;
      return;
    }
    minX = std::min(minX, xs[i]);
    minY = std::min(minY, ys[i]);
    maxX = std::max(maxX, xs[i]);
    maxY = std::max(maxY, ys[i]);
  }
  IncludeBox(minX, minY, maxX, maxY);
}

void GExtentDC::IncludeBox(double minX, double minY, double maxX, double maxY) {
  if (!std::isfinite(minX) || !std::isfinite(minY) || !std::isfinite(maxX) || !std::isfinite(maxY)) {
    m_unbounded = true;
    return;
  }
  // A box is only meaningful in the frame it was gathered in, so it is carried over before points
  // of another frame join. While the frame stays the same, only four corners need transforming,
  // however many points came in.
  if (m_hasLocal && !(GetCoord() == m_localFrame)) TakeLocalBoxToGlobal();
  if (!m_hasLocal) {
    m_hasLocal = true;
    m_localFrame = GetCoord();
    m_localMinX = minX, m_localMinY = minY, m_localMaxX = maxX, m_localMaxY = maxY;
    return;
  }
  m_localMinX = std::min(m_localMinX, minX);
  m_localMinY = std::min(m_localMinY, minY);
  m_localMaxX = std::max(m_localMaxX, maxX);
  m_localMaxY = std::max(m_localMaxY, maxY);
}

// In a turned frame the result may be larger than the drawing but not smaller: a unit square
// turned by 45 degrees gives a box about 1.41 wide.
void GExtentDC::TakeLocalBoxToGlobal() {
  if (!m_hasLocal) return;
  m_hasLocal = false;
  // The turned corners' box holds every point of the turned box.
  const double xs[] = {m_localMinX, m_localMaxX, m_localMaxX, m_localMinX};
  const double ys[] = {m_localMinY, m_localMinY, m_localMaxY, m_localMaxY};
  for (int i = 0; i < 4; ++i) {
    double x = xs[i], y = ys[i];
    m_localFrame.LocalToGlobal(x, y);
    IncludeGlobal(x, y);
  }
}

void GExtentDC::IncludeGlobal(double x, double y) {
  // Checked again here, as finite local values can still overflow in the transform.
  if (!std::isfinite(x) || !std::isfinite(y)) {
    m_unbounded = true;
    return;
  }
  if (!m_hasGlobal) {
    m_hasGlobal = true;
    m_minX = m_maxX = x;
    m_minY = m_maxY = y;
    return;
  }
  m_minX = std::min(m_minX, x);
  m_minY = std::min(m_minY, y);
  m_maxX = std::max(m_maxX, x);
  m_maxY = std::max(m_maxY, y);
}

// Keeps the largest reach rather than a sum, because this one margin is applied to the whole box
// on all sides.
void GExtentDC::Reach(double devicePixels) { m_reach = std::max(m_reach, devicePixels); }

double GExtentDC::PenReach() const { return kMarkReach + std::max(0, GetPen().GetWidth()); }
