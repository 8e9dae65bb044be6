/*
 * Spreads the part of a piece left of a line by increments that vary linearly between the line's
 * two ends. The increments must be evaluated before GetShift or the tick methods read their
 * values.
 */
#include "host/document/MarkLineSut.h"

#include <algorithm>
#include <cmath>

#include "host/document/GGradingSteps.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GMath.h"

MarkLineSut::MarkLineSut() : m_data1("d1", DATA_LENGTH), m_data2("d2", DATA_LENGTH) {}

void MarkLineSut::SetPoint1(GPoint point) {
  // A point with a non-finite coordinate is ignored and the previous end stays.
  if (point.IsFinite()) m_point1 = point;
}

void MarkLineSut::SetPoint2(GPoint point) {
  if (point.IsFinite()) m_point2 = point;
}

int MarkLineSut::GetTickSign() const {
  const double first = m_data1.GetValue();
  if (first != 0.0) return first > 0.0 ? 1 : -1;
  return m_data2.GetValue() > 0.0 ? 1 : -1;
}

void MarkLineSut::GetTicks(double& ax, double& ay, double& bx, double& by) const {
  const double m = kTickLength * GetTickSign();
  const GPoint& p1 = m_point1;
  const GPoint& p2 = m_point2;
  GMath::Displacement(ax, ay, p1.x, p1.y, p1.x, p1.y, p2.x, p2.y, 0.0, m);
  // The direction is again taken from the first end to the second, so both ticks fall on the same
  // side.
  GMath::Displacement(bx, by, p2.x, p2.y, p1.x, p1.y, p2.x, p2.y, 0.0, m);
}

double MarkLineSut::HitDistance(double x, double y) const {
  // Clamping makes the ends count as nearest beyond the segment: for a line from (0, 0) to (10,
  // 0), the point (13, 4) is 5 away.
  const double t = std::clamp(GMath::Scale(x, y, m_point1.x, m_point1.y, m_point2.x, m_point2.y), 0.0, 1.0);
  return GMath::Distance(x, y, m_point1.x + t * (m_point2.x - m_point1.x), m_point1.y + t * (m_point2.y - m_point1.y));
}

void MarkLineSut::GetShift(double x, double y, int size, int base, double& dx, double& dy) const {
  dx = 0.0;
  dy = 0.0;
  const double ux = m_point2.x - m_point1.x, uy = m_point2.y - m_point1.y;
  const double length = std::hypot(ux, uy);
  if (!(length > 0.0) || !std::isfinite(length)) return;
  const double nx = -uy / length, ny = ux / length;  // the left normal
  // Points exactly on the line stay put, like those on its right.
  if ((x - m_point1.x) * nx + (y - m_point1.y) * ny <= 0.0) return;
  double spread1, spread2;
  SumGradingSteps(m_data1, m_data2, size, base, spread1, spread2);
  const double t = std::clamp(((x - m_point1.x) * ux + (y - m_point1.y) * uy) / (length * length), 0.0, 1.0);
  // For a line from (0, 0) to (0, 10) with spreads 1 and 3, the point (-2, 5) has t = 0.5 and
  // spread 2, so it shifts by (-2, 0).
  const double spread = spread1 + t * (spread2 - spread1);
  dx = spread * nx;
  dy = spread * ny;
}

void MarkLineSut::Evaluate(const GDataResolver* resolver) {
  m_data1.Evaluate(resolver);
  m_data2.Evaluate(resolver);
}

void MarkLineSut::Serialize(GFieldExchange& fx) {
  fx.Number("x1", m_point1.x);
  fx.Number("y1", m_point1.y);
  fx.Number("x2", m_point2.x);
  fx.Number("y2", m_point2.y);
  fx.Part("first", [this](GFieldExchange& first) { m_data1.Serialize(first); });
  fx.Part("second", [this](GFieldExchange& second) { m_data2.Serialize(second); });
}

CString MarkLineSut::Validate() const {
  if (!m_point1.IsFinite()) return "x1: not a finite number";
  if (!m_point2.IsFinite()) return "x2: not a finite number";
  // The prefixes match the part names used in Serialize, so a fault points to its place in the
  // stored data.
  if (const CString fault = m_data1.Validate(); !fault.IsEmpty()) return "first." + fault.str();
  if (const CString fault = m_data2.Validate(); !fault.IsEmpty()) return "second." + fault.str();
  return CString();
}
