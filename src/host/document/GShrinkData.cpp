/*
 * Turns a shrinkage percentage and two pairs of points into a stretch of positions, and draws,
 * stores and checks the record behind it. The ratio must be evaluated before GetFactor, whose
 * result goes into GShrinkBand::Between; the band then moves positions through Apply. The point
 * slots are plain objects, so the drawing, hit test and validation read them through GetPoint,
 * which filters out non-points.
 */
#include "host/document/GShrinkData.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSegment.h"
#include "platform/CPen.h"

namespace {
constexpr const char* kPointKeys[] = {"begin1", "begin2", "end1", "end2"};
// The sides of the record as drawn: the begin pair, the end pair, then the joining sides.
constexpr int kSides[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};
}  // namespace

GShrinkBand GShrinkBand::Between(double b1x, double b1y, double b2x, double b2y, double e1x, double e1y, double e2x,
                                 double e2y, double factor) {
  GShrinkBand band;
  band.x = (b1x + b2x) / 2;
  band.y = (b1y + b2y) / 2;
  const double dx = (e1x + e2x) / 2 - band.x, dy = (e1y + e2y) / 2 - band.y;
  const double length = std::hypot(dx, dy);
  band.factor = factor;
  // Coinciding midpoints, or a distance that is not finite, leave length at 0, so Apply clamps to
  // an empty range and there is no division by zero.
  if (length > 0.0 && std::isfinite(length)) {
    band.ux = dx / length;
    band.uy = dy / length;
    band.length = length;
  }
  return band;
}

void GShrinkBand::Apply(double& px, double& py) const {
  // With a begin station at x = 0, length 10 along x and factor 1.25, x = 4 moves to 5. Past the
  // end station the shift stays constant, so 14 becomes 16.5, and -3 does not move.
  const double along = std::clamp((px - x) * ux + (py - y) * uy, 0.0, length);
  const double stretch = (factor - 1.0) * along;
  px += stretch * ux;
  py += stretch * uy;
}

const char* GShrinkData::PointKey(int i) { return i >= 0 && i < kPoints ? kPointKeys[i] : ""; }

GShrinkData::GShrinkData() : m_ratio("shrinkage", DATA_RATIO) {}

GShrinkData::~GShrinkData() = default;

void GShrinkData::SetBPoint(GPoint* first, GPoint* second) {
  m_points[0] = first;
  m_points[1] = second;
}

void GShrinkData::SetEPoint(GPoint* first, GPoint* second) {
  m_points[2] = first;
  m_points[3] = second;
}

GPoint* GShrinkData::GetPoint(int i) const {
  GObject* o = i >= 0 && i < kPoints ? m_points[i] : nullptr;
  return o && o->Is<GPoint>() ? static_cast<GPoint*>(o) : nullptr;
}

void GShrinkData::SetShrinkRatioData(const GData& ratio) {
  m_ratio = ratio;
  m_ratio.SetType(DATA_RATIO);
}

// NaN fails both comparisons and is therefore invalid too. A ratio of 20 gives the factor 1.25,
// and -50 gives about 0.667.
bool GShrinkData::IsValidRatio(double percent) { return percent > -kMaxRatio && percent < kMaxRatio; }

double GShrinkData::GetFactor() const {
  const double r = m_ratio.GetValue();
  return IsValidRatio(r) ? 100.0 / (100.0 - r) : 0.0;
}

double GShrinkData::HitDistance(double x, double y) const {
  double best = GObject::kNoHit;
  for (const auto& side : kSides) {
    const GPoint* a = GetPoint(side[0]);
    const GPoint* b = GetPoint(side[1]);
    // Sides with a missing point are skipped; with no complete side the result stays kNoHit.
    if (a && b) best = std::min(best, GSegment::Distance(x, y, a->x, a->y, b->x, b->y));
  }
  return best;
}

void GShrinkData::Draw(GDC* gdc) const {
  if (!gdc) return;
  for (int s = 0; s < 4; ++s) {
    const GPoint* a = GetPoint(kSides[s][0]);
    const GPoint* b = GetPoint(kSides[s][1]);
    const int style = s < 2 ? GDC::kLineDotted : GDC::kLinePlain;
    if (a && b) gdc->DrawLine(a->x, a->y, b->x, b->y, GDC::kLinePlain, style);
  }
}

void GShrinkData::DrawDelete(GDC* gdc) const {
  if (!gdc) return;
  CPen pen(PS_SOLID, 2, RGB(200, 50, 50));
  CPen* old = gdc->SelectObject(&pen);
  Draw(gdc);
  // The old pen must be selected again before the local pen is destroyed at the end of the scope.
  gdc->SelectObject(old);
}

void GShrinkData::Serialize(GFieldExchange& fx) {
  for (int i = 0; i < kPoints; ++i) fx.Reference(kPointKeys[i], m_points[i]);
  fx.Part("ratio", [this](GFieldExchange& ratio) { m_ratio.Serialize(ratio); });
}

CString GShrinkData::Validate() const {
  for (int i = 0; i < kPoints; ++i) {
    if (!GetPoint(i)) return CString(std::string(kPointKeys[i]) + ": not a point");
  }
  if (const CString fault = m_ratio.Validate(); !fault.IsEmpty()) return "ratio." + fault.str();
  if (!IsValidRatio(m_ratio.GetValue())) return "ratio.value: a shrinkage strictly between -100 % and 100 % expected";
  return CString();
}
