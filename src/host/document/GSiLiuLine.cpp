/*
 * Places, drags, turns and hit-tests a piece's grain line. Every reader gets its coordinates
 * through Ends, which derives them from the outline's box until the line is placed and returns the
 * stored ones afterwards. Operations that change the line relative to its present position call
 * Place first, so they start from the line as the user sees it, and from then on it ignores
 * changes to the outline.
 */
#include "host/document/GSiLiuLine.h"

#include <algorithm>
#include <cmath>

#include "host/document/GVector2.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/objects/GPolyline.h"
#include "host/objects/GSegment.h"

namespace {
// The default line's height as a share of the outline's bounding box.
constexpr double kDefaultShare = 2.0 / 3.0;
}  // namespace

void GSiLiuLine::Ends(const GPolyline& outline, double& x1, double& y1, double& x2, double& y2) const {
  // An empty outline has no box to derive a line from, so the stored ends are used, which are both
  // at the origin by default.
  if (m_placed || outline.GetSize() == 0) {
    x1 = m_x1;
    y1 = m_y1;
    x2 = m_x2;
    y2 = m_y2;
    return;
  }
  double left, bottom, right, top;
  outline.Rect(&left, &bottom, &right, &top);
  const double cx = (left + right) / 2.0, cy = (bottom + top) / 2.0;
  // A box from y = 0 to 30 gives half = 10 about the centre 15, so the line runs from 5 to 25.
  const double half = std::abs(top - bottom) * kDefaultShare / 2.0;
  x1 = cx;
  y1 = cy - half;
  x2 = cx;
  y2 = cy + half;
}

void GSiLiuLine::Place(const GPolyline& outline) {
  // The members serve as the outputs here; for a line already placed they are merely assigned to
  // themselves.
  Ends(outline, m_x1, m_y1, m_x2, m_y2);
  m_placed = 1;
}

void GSiLiuLine::GetEnds(const GPolyline& outline, GPoint& p1, GPoint& p2) const {
  Ends(outline, p1.x, p1.y, p2.x, p2.y);
}

bool GSiLiuLine::SetEnds(double x1, double y1, double x2, double y2) {
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  if (x1 == x2 && y1 == y2) return false;
  m_x1 = x1;
  m_y1 = y1;
  m_x2 = x2;
  m_y2 = y2;
  m_placed = 1;
  return true;
}

long GSiLiuLine::FindPart(const GPolyline& outline, double x, double y, double tolerance) const {
  double x1, y1, x2, y2;
  Ends(outline, x1, y1, x2, y2);
  // A line without length is not drawn either, so it cannot be hit. The body is tested last
  // because points near the ends lie within its tolerance as well.
  if (GMath::Distance(x1, y1, x2, y2) <= 0.0) return SILIU_NONE;
  if (GMath::Distance(x, y, x2, y2) <= tolerance) return SILIU_HEAD;
  if (GMath::Distance(x, y, x1, y1) <= tolerance) return SILIU_END;
  if (GSegment::Distance(x, y, x1, y1, x2, y2) <= tolerance) return SILIU_BODY;
  return SILIU_NONE;
}

void GSiLiuLine::Move(const GPolyline& outline, double dx, double dy, long part) {
  if (!std::isfinite(dx) || !std::isfinite(dy)) return;
  Place(outline);
  const GVector2 end{m_x1, m_y1}, head{m_x2, m_y2}, shift{dx, dy};
  const double length = (head - end).Length();
  if (part == SILIU_BODY) {
    m_x1 += dx;
    m_y1 += dy;
    m_x2 += dx;
    m_y2 += dy;
  } else if (part == SILIU_HEAD) {
    // A drag that would put the head on the end is dropped, as the line would lose its direction.
    if ((head + shift - end).Length() <= 0.0) return;
    m_x2 += dx;
    m_y2 += dy;
  } else if (part == SILIU_END) {
    const GVector2 along = (head - end).Unit();
    // A line already shorter than kMinLength keeps its own length as the lower limit, so a drag
    // does not make it jump longer. From length 10, a shift of 4 towards the head leaves 6, and
    // one of 9.5 leaves 1.
    const double shortest = std::min(kMinLength, length);
    const double newLength = std::max(shortest, length - shift.Dot(along));
    m_x1 = m_x2 - along.x * newLength;
    m_y1 = m_y2 - along.y * newLength;
  }
}

bool GSiLiuLine::MakeParallel(const GPolyline& outline, double hx, double hy, double tx, double ty, double x,
                              double y) {
  GVector2 direction = (GVector2{tx, ty} - GVector2{hx, hy}).Unit();
  if (direction.Length() == 0.0) return false;
  Place(outline);
  const GVector2 end{m_x1, m_y1}, head{m_x2, m_y2};
  // Of the two opposite directions parallel to the reference, this picks the one within a right
  // angle of the present one, so the arrow does not flip.
  if (direction.Dot(head - end) < 0.0) direction = direction * -1.0;
  const double t = GSegment::NearestParameter(x, y, end.x, end.y, head.x, head.y);
  const double length = (head - end).Length();
  const GVector2 pivot = end + (head - end) * t;
  // The pivot keeps its share t of the length. For a line from (0, 0) to (0, 10) picked at (3, 4)
  // and a direction of (1, 0), the pivot is (0, 4) and the new ends are (-4, 4) and (6, 4).
  const GVector2 newEnd = pivot - direction * (t * length);
  const GVector2 newHead = pivot + direction * ((1.0 - t) * length);
  m_x1 = newEnd.x;
  m_y1 = newEnd.y;
  m_x2 = newHead.x;
  m_y2 = newHead.y;
  return true;
}

double GSiLiuLine::GetAngle(const GPolyline& outline) const {
  double x1, y1, x2, y2;
  Ends(outline, x1, y1, x2, y2);
  return GMath::Degree(std::atan2(y2 - y1, x2 - x1));
}

void GSiLiuLine::SetAngle(const GPolyline& outline, double degrees) {
  // Setting the angle the line already has returns before Place, so an unplaced line goes on
  // following its outline.
  if (!std::isfinite(degrees) || degrees == GetAngle(outline)) return;
  Place(outline);
  const double mx = (m_x1 + m_x2) / 2.0, my = (m_y1 + m_y2) / 2.0;
  const double half = GMath::Distance(m_x1, m_y1, m_x2, m_y2) / 2.0;
  const double a = GMath::Radian(degrees);
  m_x1 = mx - std::cos(a) * half;
  m_y1 = my - std::sin(a) * half;
  m_x2 = mx + std::cos(a) * half;
  m_y2 = my + std::sin(a) * half;
}

void GSiLiuLine::Draw(GDC* gdc, const GPolyline& outline) const {
  double x1, y1, x2, y2;
  Ends(outline, x1, y1, x2, y2);
  if (GMath::Distance(x1, y1, x2, y2) > 0.0) gdc->DrawLine(x1, y1, x2, y2, GDC::kLinePlain, GDC::kLineArrow);
}

void GSiLiuLine::Serialize(GFieldExchange& fx) {
  fx.Integer("placed", m_placed);
  fx.Number("x1", m_x1);
  fx.Number("y1", m_y1);
  fx.Number("x2", m_x2);
  fx.Number("y2", m_y2);
  if (fx.IsLoading()) m_placed = m_placed ? 1 : 0;
}

bool GSiLiuLine::IsFinite() const {
  return std::isfinite(m_x1) && std::isfinite(m_y1) && std::isfinite(m_x2) && std::isfinite(m_y2);
}
