/*
 * Works on the segment between two stored objects: hit testing, drawing, field exchange and the
 * shift that the two ends impose on a third point. The slots are plain pointers that are not
 * owned, and the geometry reads them through GetFirst and GetSecond, which give null for an empty
 * slot or one without a point. A frame can therefore be filled first and checked afterwards with
 * Validate.
 */
#include "host/document/GFrameData.h"

#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GSegment.h"
#include "host/objects/GPoint.h"
#include "platform/CPen.h"

namespace {
GPoint* AsPoint(GObject* o) { return o && o->Is<GPoint>() ? static_cast<GPoint*>(o) : nullptr; }
// Two points closer than this span no direction: the frame only shifts.
constexpr double kCoincident = 1e-9;

void DrawSquare(GDC* gdc, const GPoint& p, double half) {
  const double xs[] = {p.x - half, p.x + half, p.x + half, p.x - half};
  const double ys[] = {p.y - half, p.y - half, p.y + half, p.y + half};
  gdc->DrawPolygon(xs, ys, 4);
}
}  // namespace

GFrameData::~GFrameData() = default;

void GFrameData::SetPoint(GPoint* first, GPoint* second) {
  m_first = first;
  m_second = second;
}

GPoint* GFrameData::GetFirst() const { return AsPoint(m_first); }
GPoint* GFrameData::GetSecond() const { return AsPoint(m_second); }

double GFrameData::HitDistance(double x, double y) const {
  const GPoint* a = GetFirst();
  const GPoint* b = GetSecond();
  if (!a || !b) return GObject::kNoHit;
  return GSegment::Distance(x, y, a->x, a->y, b->x, b->y);
}

void GFrameData::CarriedShift(double x, double y, double ax, double ay, double bx, double by, double& dx,
                              double& dy) const {
  // The first point's shift is the answer for both early returns: a missing point, and a span too
  // short to divide by.
  dx = ax;
  dy = ay;
  const GPoint* a = GetFirst();
  const GPoint* b = GetSecond();
  if (!a || !b) return;
  // As complex numbers: p' = a' + (p - a) (b' - a') / (b - a).
  const double ux = b->x - a->x, uy = b->y - a->y;
  const double norm = ux * ux + uy * uy;
  if (norm < kCoincident * kCoincident) return;
  const double vx = ux + bx - ax, vy = uy + by - ay;
  // With a = (0, 0) fixed and b = (2, 0) moved by (0, 2), v = (2, 2), norm = 4 and r = (1, 1); the
  // point (1, 0) goes to (1, 1), a shift of (0, 1).
  const double rx = (vx * ux + vy * uy) / norm, ry = (vy * ux - vx * uy) / norm;
  const double px = x - a->x, py = y - a->y;
  dx = a->x + ax + rx * px - ry * py - x;
  dy = a->y + ay + rx * py + ry * px - y;
}

void GFrameData::Draw(GDC* gdc) const {
  const GPoint* a = GetFirst();
  const GPoint* b = GetSecond();
  if (!gdc || !a || !b) return;
  DrawSquare(gdc, *a, kCornerHalfSide);
  if (a == b) return;
  DrawSquare(gdc, *b, kCornerHalfSide);
  gdc->DrawLine(a->x, a->y, b->x, b->y, GDC::kLinePlain, GDC::kLinePlain);
}

void GFrameData::DrawDelete(GDC* gdc) const {
  if (!gdc) return;
  CPen pen(PS_SOLID, 2, RGB(200, 50, 50));
  CPen* old = gdc->SelectObject(&pen);
  Draw(gdc);
  // The pen is a local object, so the former one goes back before it is destroyed.
  gdc->SelectObject(old);
}

void GFrameData::Serialize(GFieldExchange& fx) {
  fx.Reference("first", m_first);
  fx.Reference("second", m_second);
}

CString GFrameData::Validate() const {
  if (!GetFirst()) return "first: not a point";
  if (!GetSecond()) return "second: not a point";
  return CString();
}
