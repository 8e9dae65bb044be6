/*
 * Keeps a path as two parallel coordinate arrays and answers nearest-point, arc-length, stretch
 * and box queries on it, open or closed. Position queries run through Nearest, which picks a
 * segment and a parameter on it; the arc length is added afterwards, only where it is needed. The
 * bounding box and the table of arc starts are built on first use inside const methods and dropped
 * by SamplesChanged, so code that alters the samples must call it, or later queries answer for the
 * old path.
 */
#include "host/objects/GPolyline.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GSegment.h"

VEXA_IMPLEMENT_CLASS(GPolyline, GObject)

namespace {
// Equal to the last bit (a zero's sign included), unlike ==.
bool SameBits(const std::vector<double>& a, const std::vector<double>& b) {
  // Vectors with no elements skip memcmp, since their data() may be null. A NaN equals a NaN with
  // the same bits here, so unchanged samples are recognised even when they are not finite.
  return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
}  // namespace

void GPolyline::AddPoint(double x, double y) {
  m_x.push_back(x);
  m_y.push_back(y);
  SamplesChanged();
}

void GPolyline::SetPoints(std::vector<double> xs, std::vector<double> ys) {
  // xs decides the count: a shorter ys is padded with zeros and a longer one is cut, because the
  // other methods index both arrays with one index.
  ys.resize(xs.size());
  // The same samples again (a rebuild of what did not change) keep the box and arc lengths.
  if (SameBits(xs, m_x) && SameBits(ys, m_y)) return;
  m_x = std::move(xs);
  m_y = std::move(ys);
  SamplesChanged();
}

void GPolyline::RemoveAllPoints() {
  m_x.clear();
  m_y.clear();
  SamplesChanged();
}

int GPolyline::GetSegmentCount() const {
  const int n = GetSize();
  // A lone sample has no segment even when closed. Four samples make 3 segments open and 4 closed.
  if (n < 2) return 0;
  return IsClosed() ? n : n - 1;
}

void GPolyline::SegmentEnds(int segment, double& ax, double& ay, double& bx, double& by) const {
  const int n = GetSize();
  // Only the closing segment wraps: with 4 samples, segment 3 runs from sample 3 to sample 0. The
  // polyline must not be empty, since n is the divisor, and the index is not checked.
  const int j = (segment + 1) % n;
  ax = m_x[segment];
  ay = m_y[segment];
  bx = m_x[j];
  by = m_y[j];
}

void GPolyline::MeasureSegment(int s, double x, double y, double& t, double& length, double& distance) const {
  double ax, ay, bx, by;
  SegmentEnds(s, ax, ay, bx, by);
  t = GSegment::NearestParameter(x, y, ax, ay, bx, by);
  length = GMath::Distance(ax, ay, bx, by);
  distance = std::hypot(ax + t * (bx - ax) - x, ay + t * (by - ay) - y);
}

void GPolyline::SamplesChanged() {
  m_box.valid = false;
  m_arcStart.clear();
}

const std::vector<double>& GPolyline::ArcStarts() const {
  const int segments = GetSegmentCount();
  // The size doubles as the validity mark, as SamplesChanged empties the table. Segments of length
  // 3, 4 and 5 give the starts 0, 3 and 7, and the middle of the second one is then at arc 3 + 0.5
  // * 4 = 5.
  if (m_arcStart.size() == static_cast<size_t>(segments)) return m_arcStart;
  m_arcStart.resize(static_cast<size_t>(segments));
  double arc = 0.0;
  for (int s = 0; s < segments; ++s) {
    double ax, ay, bx, by;
    SegmentEnds(s, ax, ay, bx, by);
    m_arcStart[static_cast<size_t>(s)] = arc;
    arc += GMath::Distance(ax, ay, bx, by);
  }
  return m_arcStart;
}

double GPolyline::ArcAt(int segment, double t) const {
  double ax, ay, bx, by;
  SegmentEnds(segment, ax, ay, bx, by);
  return ArcStarts()[static_cast<size_t>(segment)] + t * GMath::Distance(ax, ay, bx, by);
}

GPolylinePosition GPolyline::Locate(double x, double y) const {
  const int segments = GetSegmentCount();
  if (segments == 0) {
    GPolylinePosition best;
    if (GetSize() == 1) {
      // A lone sample is reported as segment 0 although GetSegmentCount is 0, so callers must
      // check the count before asking for that segment's ends.
      best.segment = 0;
      const double d = GMath::Distance(x, y, m_x[0], m_y[0]);
      best.distance = std::isfinite(d) ? d : std::numeric_limits<double>::infinity();
    }
    return best;
  }
  GPolylinePosition best = Nearest(x, y);
  AddArc(best);
  return best;
}

void GPolyline::AddArc(GPolylinePosition& position) const {
  if (position.distance < std::numeric_limits<double>::infinity()) position.arc = ArcAt(position.segment, position.t);
}

GPolylinePosition GPolyline::Nearest(double x, double y) const {
  // A query point that is not finite matches no segment better than any other: it lands on
  // the first sample at an infinite distance, so that no caller ever gets segment -1.
  GPolylinePosition best;
  best.segment = 0;
  const size_t segments = static_cast<size_t>(GetSegmentCount());
  const size_t n = m_x.size();
  auto offset = [&](size_t s, double& t, double& ex, double& ey) {
    // Same ends as SegmentEnds, with a comparison in place of the modulo because this runs up to
    // twice per segment.
    const size_t j = s + 1 < n ? s + 1 : 0;
    const double ax = m_x[s], ay = m_y[s], bx = m_x[j], by = m_y[j];
    t = GSegment::NearestParameter(x, y, ax, ay, bx, by);
    ex = ax + t * (bx - ax) - x;
    ey = ay + t * (by - ay) - y;
  };
  // The smallest squared distance first. A point exactly on the polyline is at distance 0
  // from the first segment that gives no offset at all, which no other segment can beat.
  double nearestSquare = std::numeric_limits<double>::infinity();
  for (size_t s = 0; s < segments; ++s) {
    double t, ex, ey;
    offset(s, t, ex, ey);
    if (ex == 0.0 && ey == 0.0) {
      best.segment = static_cast<int>(s);
      best.t = t;
      // The distance is still its default 0 here; it becomes infinite only for the second pass.
      return best;
    }
    // With this argument order std::min keeps the old value when the new square is NaN.
    nearestSquare = std::min(nearestSquare, ex * ex + ey * ey);
  }
  // A segment certainly farther than the one with the smallest square is never the nearest,
  // and needs no square root.
  const double nearest = std::sqrt(nearestSquare);
  best.distance = std::numeric_limits<double>::infinity();
  for (size_t s = 0; s < segments; ++s) {
    double t, ex, ey;
    offset(s, t, ex, ey);
    if (GSegment::CertainlyBeyond(ex * ex + ey * ey, nearest)) continue;
    const double d = std::hypot(ex, ey);
    // The strict comparison lets the earlier segment win a tie. A NaN distance never passes, so if
    // no segment does, the result stays at segment 0 with an infinite distance.
    if (d < best.distance) {
      best.distance = d;
      best.segment = static_cast<int>(s);
      best.t = t;
    }
  }
  return best;
}

bool GPolyline::ArcNotBefore(GPolylinePosition& from, GPolylinePosition& to) const {
  // Rounded arc lengths never decrease along the polyline while every length is finite: a
  // later segment, or a parameter no smaller on the same one, is no nearer the start.
  const auto isModerate = [](double v) { return std::fabs(v) < kModerate; };
  const bool moderate = std::all_of(m_x.begin(), m_x.end(), isModerate) && std::all_of(m_y.begin(), m_y.end(), isModerate);
  const bool found = from.distance < std::numeric_limits<double>::infinity() &&
                     to.distance < std::numeric_limits<double>::infinity();
  if (moderate && found && (to.segment > from.segment || (to.segment == from.segment && to.t >= from.t))) return true;
  // An earlier segment does not settle the order: if only zero-length segments lie between, both
  // arcs are equal and `to` still counts as not before. Both positions have their arcs filled in
  // on this path only.
  AddArc(from);
  AddArc(to);
  return to.arc >= from.arc;
}

void GPolyline::AppendStretch(const GPolylinePosition& from, const GPolylinePosition& to, bool forward,
                              std::vector<double>& xs, std::vector<double>& ys) const {
  auto pointAt = [this](const GPolylinePosition& p, double& px, double& py) {
    double ax, ay, bx, by;
    SegmentEnds(p.segment, ax, ay, bx, by);
    px = ax + p.t * (bx - ax);
    py = ay + p.t * (by - ay);
  };
  auto push = [&xs, &ys](double px, double py) {
    // Skips a point equal to the last one, so a position exactly on a vertex is not doubled, and
    // neither is the joint when the caller's arrays already end where this stretch begins.
    if (!xs.empty() && xs.back() == px && ys.back() == py) return;
    xs.push_back(px);
    ys.push_back(py);
  };
  double px, py;
  pointAt(from, px, py);
  push(px, py);
  const int n = GetSize();
  const int segments = GetSegmentCount();
  // Vertices passed between the two positions; a full turn when both lie on one segment of a
  // closed polyline in the wrong order.
  if (forward) {
    // Adding segments keeps the dividend from going negative. On a closed path of 4 segments,
    // going from segment 3 to segment 1 gives (1 - 3 + 4) % 4 = 2, which passes vertices 0 and 1.
    int count = (to.segment - from.segment + segments) % segments;
    if (count == 0 && to.t < from.t && IsClosed()) count = segments;
    for (int k = 1; k <= count; ++k) {
      const int vertex = (from.segment + k) % n;
      push(m_x[vertex], m_y[vertex]);
    }
  } else {
    int count = (from.segment - to.segment + segments) % segments;
    if (count == 0 && to.t > from.t && IsClosed()) count = segments;
    for (int k = 1; k <= count; ++k) {
      // Walking back, the first vertex met is the start of the from segment itself, hence the + 1.
      // From segment 2 to segment 0 this passes vertices 2 and 1.
      const int vertex = (from.segment - k + 1 + n) % n;
      push(m_x[vertex], m_y[vertex]);
    }
  }
  pointAt(to, px, py);
  push(px, py);
}

void GPolyline::InterceptPolyline(double x1, double y1, double x2, double y2, std::vector<double>& xs,
                                  std::vector<double>& ys) const {
  // Without segments nothing is appended, not even a lone sample.
  if (GetSegmentCount() == 0) return;
  GPolylinePosition a = Nearest(x1, y1);
  GPolylinePosition b = Nearest(x2, y2);
  // A closed path always runs forwards, so its arc lengths are not measured here.
  const bool forward = IsClosed() || ArcNotBefore(a, b);
  AppendStretch(a, b, forward, xs, ys);
}

BOOL GPolyline::PtInPolyline(double x, double y) const {
  return HitDistance(x, y) <= GLine::kOnTolerance ? TRUE : FALSE;
}

int GPolyline::MapPoint(double* x, double* y) const {
  const GPolylinePosition p = Locate(*x, *y);
  // Only an empty polyline ends here, and the caller's point stays as it was.
  if (p.segment < 0) return -1;
  if (GetSegmentCount() == 0) {
    *x = m_x[0];
    *y = m_y[0];
    return 0;
  }
  double ax, ay, bx, by;
  SegmentEnds(p.segment, ax, ay, bx, by);
  *x = ax + p.t * (bx - ax);
  *y = ay + p.t * (by - ay);
  return p.segment;
}

void GPolyline::PointAtArc(double s, double& x, double& y) const {
  const int segments = GetSegmentCount();
  if (segments == 0) {
    x = GetSize() ? m_x[0] : 0.0;
    y = GetSize() ? m_y[0] : 0.0;
    return;
  }
  double remaining = std::max(0.0, s);
  for (int i = 0; i < segments; ++i) {
    double ax, ay, bx, by;
    SegmentEnds(i, ax, ay, bx, by);
    const double len = GMath::Distance(ax, ay, bx, by);
    // The last segment takes whatever remains, so an s past the end, or a remainder left by
    // rounding, is held to the final sample by the min below. With lengths 3 and 4, s = 5 leaves 2
    // for the second segment and t = 0.5.
    if (remaining <= len || i == segments - 1) {
      // A zero-length segment uses its start, which avoids 0 / 0.
      const double t = len > 0 ? std::min(1.0, remaining / len) : 0.0;
      x = ax + t * (bx - ax);
      y = ay + t * (by - ay);
      return;
    }
    remaining -= len;
  }
}

int GPolyline::MapScalePoint(double* x, double* y, double t, int) const {
  PointAtArc(std::clamp(t, 0.0, 1.0) * Length(), *x, *y);
  // The index comes from a fresh nearest search rather than from the walk along the arc. An empty
  // polyline yields the point (0, 0) and -1.
  return Locate(*x, *y).segment;
}

double GPolyline::ScaleOfPoint(double x, double y) const {
  const double length = Length();
  // A path without length gives 0 instead of dividing by it. On lengths 3 and 4, the middle of the
  // second segment gives 5 / 7.
  return length > 0 ? Locate(x, y).arc / length : 0.0;
}

double GPolyline::Length() const {
  double total = 0.0;
  for (int s = 0; s < GetSegmentCount(); ++s) {
    double ax, ay, bx, by;
    SegmentEnds(s, ax, ay, bx, by);
    total += GMath::Distance(ax, ay, bx, by);
  }
  return total;
}

// On a closed polyline the former last sample becomes the first, so arc lengths then count from
// there.
void GPolyline::Swap() {
  std::reverse(m_x.begin(), m_x.end());
  std::reverse(m_y.begin(), m_y.end());
  SamplesChanged();
}

void GPolyline::Rect(double* x1, double* y1, double* x2, double* y2) const {
  // All zeros also describes a lone sample at the origin, so callers that care must test for
  // emptiness themselves, as PtInRect does.
  if (m_x.empty()) {
    *x1 = *y1 = *x2 = *y2 = 0.0;
    return;
  }
  if (!m_box.valid) {
    m_box.x1 = *std::min_element(m_x.begin(), m_x.end());
    m_box.x2 = *std::max_element(m_x.begin(), m_x.end());
    m_box.y1 = *std::min_element(m_y.begin(), m_y.end());
    m_box.y2 = *std::max_element(m_y.begin(), m_y.end());
    m_box.valid = true;
  }
  *x1 = m_box.x1;
  *y1 = m_box.y1;
  *x2 = m_box.x2;
  *y2 = m_box.y2;
}

void GPolyline::Move(double dx, double dy) {
  for (double& v : m_x) v += dx;
  for (double& v : m_y) v += dy;
  SamplesChanged();
}

void GPolyline::Rotate(double cx, double cy, double angle) {
  for (size_t i = 0; i < m_x.size(); ++i) GMath::Rotate(m_x[i], m_y[i], m_x[i], m_y[i], cx, cy, angle);
  SamplesChanged();
}

void GPolyline::Draw(GDC* gdc) {
  if (IsClosed()) {
    gdc->DrawPolygon(m_x.data(), m_y.data(), GetSize());
  } else {
    gdc->DrawPolyline(m_x.data(), m_y.data(), GetSize());
  }
}

BOOL GPolyline::PtInRect(double x1, double y1, double x2, double y2) const {
  if (m_x.empty()) return FALSE;
  double lx, ly, hx, hy;
  // Straight segments never leave the box of their samples, so comparing the two boxes is enough.
  Rect(&lx, &ly, &hx, &hy);
  return lx >= std::min(x1, x2) && hx <= std::max(x1, x2) && ly >= std::min(y1, y2) && hy <= std::max(y1, y2);
}

double GPolyline::HitDistance(double x, double y) const {
  // Locate leaves the distance at 0 on an empty polyline, which would read as a direct hit.
  if (m_x.empty()) return kNoHit;
  return Locate(x, y).distance;
}

bool GPolyline::IsFinite() const {
  for (size_t i = 0; i < m_x.size(); ++i) {
    if (!std::isfinite(m_x[i]) || !std::isfinite(m_y[i])) return false;
  }
  return true;
}

void GPolyline::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  const bool computed = GetSource() != nullptr;
  fx.ComputedNumbers("xs", m_x, computed);
  fx.ComputedNumbers("ys", m_y, computed);
  // The two arrays are exchanged separately, so their lengths are made equal again, with xs
  // deciding. The caches are dropped even if nothing was replaced, which costs only a rebuild.
  m_y.resize(m_x.size());
  SamplesChanged();
}
