/*
 * Works out where the outline of a piece lies in each size of its range and builds the graded
 * outlines and cut lines from that. The constructor prepares the lookups: the outline members, the
 * rule of each point, the ruled contour positions sorted by arc length, the points held by frames,
 * and the shrinkage bands per size. For one size, MoveMembers copies the members: OwnShift or
 * CurvePointShift finds a point's shift, Place turns it into a position, and BaseCorrection is
 * taken off so that the base point stays put. Build and PointPlaces both start from these copies,
 * so they agree on every position.
 */
#include "host/document/GMarkNestBuilder.h"

#include <algorithm>

#include "host/document/GFrameData.h"
#include "host/document/GGradedCutLine.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/document/GShrinkDataArray.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "host/sources/GMemberPath.h"
#include "host/sources/GOutlineSource.h"

namespace {
std::unique_ptr<GOutline> EmptyOutline(const CString& name) {
  auto outline = std::make_unique<GOutline>();
  outline->SetName(name);
  return outline;
}

// Accepts null and gives null for anything but a point, so callers can pass members and link ends
// unchecked.
const GPoint* AsPoint(const GObject* o) { return o && o->Is<GPoint>() ? static_cast<const GPoint*>(o) : nullptr; }
}  // namespace

GMarkNestBuilder::GMarkNestBuilder(const GPattern& piece, const GMarkData& data, const GMarkGroup& group)
    : m_piece(piece),
      m_contour(piece, GLine::kOnTolerance),
      m_group(group),
      m_scale(*data.GetMarkScale()),
      m_length(piece.Length()) {
  for (int i = 0; i < data.GetMarkLineCount(); ++i) m_lines.push_back(data.GetAtMarkLine(i));
  if (const GOutlineSource* record = piece.GetOutlineSource()) {
    int n = record->GetSrcCount();
    // A closed outline record may repeat its first member at the end. Dropping it lets index
    // arithmetic modulo the member count go round without meeting that member twice: P1, C1, P2,
    // C2, P1 is kept as four members.
    if (n > 1 && record->GetAtSrc(n - 1) == record->GetAtSrc(0)) --n;
    for (int k = 0; k < n; ++k) m_members.push_back(record->GetAtSrc(k));
  }
  const std::unordered_set<const GPoint*> outlinePoints = OutlinePoints();
  for (int i = 0; i < data.GetMarkPointCount(); ++i) {
    const MarkPointSut* rule = data.GetAtMarkPoint(i);
    const GPoint* point = rule->GetPoint();
    // emplace keeps the first rule of a point; a further rule for the same point is ignored, here
    // and as an anchor.
    if (!point || !m_rules.emplace(point, rule).second) continue;
    // A point that only lies on the contour (a slash point on the hem) steers no part of it.
    if (!outlinePoints.count(point)) continue;
    GPolylinePosition at;
    // A point that cannot be located on the contour gives no anchor, but its rule stays in m_rules
    // and still moves the point itself.
    if (m_contour.LocateNear(point->x, point->y, at)) m_anchors.emplace_back(at.arc, rule);
  }
  CollectFramed(data);
  // CarriedShift searches the anchors by bisection and needs them in arc order. The sort and
  // CollectFramed must both come before CollectShrinkage, which already asks OwnShift for shifts.
  std::stable_sort(m_anchors.begin(), m_anchors.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  m_shrinkable = CollectShrinkage(data.GetShrinkData());
}

// Places the corner points of each shrinkage record in each size and makes a band of them. False
// means a record has an unusable factor or lacks a point; m_shrinkBands then stays empty and Build
// empties the outline of every size.
bool GMarkNestBuilder::CollectShrinkage(const GShrinkDataArray& records) {
  std::vector<std::vector<GShrinkBand>> bands(static_cast<size_t>(m_group.GetSizeCount()));
  for (int i = 0; i < records.GetShrinkDataCount(); ++i) {
    const GShrinkData& record = *records.GetAtShrinkData(i);
    const double factor = record.GetFactor();
    // Written as a negation so that a NaN factor is refused along with zero and negative ones.
    if (!(factor > 0.0)) return false;
    for (int size = 0; size < m_group.GetSizeCount(); ++size) {
      double xy[2 * GShrinkData::kPoints] = {};
      for (int p = 0; p < GShrinkData::kPoints; ++p) {
        const GPoint* point = record.GetPoint(p);
        if (!point) return false;
        Shift own;
        OwnShift(*point, size, own);
        // m_shrinkBands is still empty here, so Place applies shifts, line rules and scale but no
        // shrinkage. Filling it inside the loop would let earlier records move the corners of
        // later ones. Corner p goes to xy[2p] and xy[2p + 1], so corner 2 fills xy[4] and xy[5].
        Place(point->x, point->y, own, size, xy[2 * p], xy[2 * p + 1]);
      }
      bands[static_cast<size_t>(size)].push_back(
          GShrinkBand::Between(xy[0], xy[1], xy[2], xy[3], xy[4], xy[5], xy[6], xy[7], factor));
    }
  }
  m_shrinkBands = std::move(bands);
  return true;
}

// Gathers the points that shape the outline: its point members and the points its curves are
// defined by. Null curve points may get in, but the constructor drops rules without a point before
// it looks here.
std::unordered_set<const GPoint*> GMarkNestBuilder::OutlinePoints() const {
  std::unordered_set<const GPoint*> points;
  for (const GObject* member : m_members) {
    if (const GPoint* point = AsPoint(member)) points.insert(point);
    const GCurveSource* curve =
        member && member->Is<GCurve>() ? static_cast<const GCurve*>(member)->GetCurveSource() : nullptr;
    for (int k = 0; curve && k < curve->GetPointSize(); ++k) points.insert(curve->GetAtPoint(k));
  }
  return points;
}

// Gives one outline per size, and one cut line per size when `sew` is given, at matching indexes.
// A piece without outline members gets empty lists.
void GMarkNestBuilder::Build(const GSewOutline* sew, std::vector<std::unique_ptr<GOutline>>& outlines,
                             std::vector<std::unique_ptr<GOutline>>& cutLines) const {
  outlines.clear();
  cutLines.clear();
  if (m_members.empty()) return;
  for (int size = 0; size < m_group.GetSizeCount(); ++size) {
    SizeMembers moved;
    MoveMembers(size, moved);
    std::unique_ptr<GOutline> outline = BuildSize(size, moved);
    // A size whose increments overflow the coordinates, that the scale shrinks to nothing or
    // turns inside out, or whose shrinkage ratio cannot be taken, cannot be graded: it stays in the nest, empty, so that the nest
    // keeps one entry per size and the document can be saved.
    const bool graded =
        m_shrinkable && outline->IsFinite() && m_scale.GetFactor(size, m_group.GetBaseIndex()) > 0.0;
    if (!graded) outline->RemoveAllPoints();
    outlines.push_back(std::move(outline));
    if (!sew) continue;
    cutLines.push_back(graded ? GGradedCutLine::Build(m_piece, *sew, moved.byBase, m_group.GetSizeName(size))
                              : EmptyOutline(m_group.GetSizeName(size)));
    // The cut line can overflow although its outline did not; then it alone is emptied and the
    // graded outline stays.
    if (!cutLines.back()->IsFinite()) cutLines.back()->RemoveAllPoints();
  }
}

// Holds the points met while moving the members: point members, curve points and link ends. Other
// points of the piece have no entry, so a caller must expect a miss.
std::unordered_map<const GPoint*, std::pair<double, double>> GMarkNestBuilder::PointPlaces(int size) const {
  SizeMembers moved;
  MoveMembers(size, moved);
  std::unordered_map<const GPoint*, std::pair<double, double>> places;
  for (const auto& [base, copy] : moved.points) places[base] = {copy->x, copy->y};
  return places;
}

GMarkNestBuilder::Shift GMarkNestBuilder::RuleShift(const MarkPointSut& rule, int size) const {
  Shift shift;
  rule.GetShift(size, m_group.GetBaseIndex(), shift.dx, shift.dy);
  return shift;
}

// A point's own rule comes first, then the frame that holds it, then the shift carried along the
// contour. When none applies the result is false and `shift` is left as the caller made it.
bool GMarkNestBuilder::OwnShift(const GPoint& point, int size, Shift& shift) const {
  if (m_rules.count(&point) == 0 && FramedShift(point, size, shift)) return true;
  return ContourShift(point, size, shift);
}

void GMarkNestBuilder::CollectFramed(const GMarkData& data) {
  const int n = static_cast<int>(m_members.size());
  auto indexOf = [this](const GPoint* point) {
    auto it = std::find(m_members.begin(), m_members.end(), point);
    return point && it != m_members.end() ? static_cast<int>(it - m_members.begin()) : -1;
  };
  for (int f = 0; f < data.GetMarkFrameCount(); ++f) {
    const GFrameData* frame = data.GetAtFrameData(f);
    const int first = indexOf(frame->GetFirst());
    const int second = indexOf(frame->GetSecond());
    if (first < 0 || second < 0) continue;
    // Counts the members from first forward to second, wrapping past the end. With 8 members,
    // first 6 and second 1 this is (1 - 6 + 8) % 8 = 3, so the loop visits members 7 and 0. Equal
    // ends mean the whole way round.
    const int steps = first == second ? n : (second - first + n) % n;
    auto hold = [&](const GPoint* point) {
      // The ends keep their own shifts, as the frame is computed from them. Where frames overlap,
      // emplace leaves the point to the earlier frame.
      if (point && point != frame->GetFirst() && point != frame->GetSecond()) m_framed.emplace(point, frame);
    };
    for (int s = 1; s < steps; ++s) {
      const GObject* member = m_members[static_cast<size_t>((first + s) % n)];
      hold(AsPoint(member));
      const GCurveSource* curve =
          member && member->Is<GCurve>() ? static_cast<const GCurve*>(member)->GetCurveSource() : nullptr;
      for (int k = 0; curve && k < curve->GetPointSize(); ++k) hold(curve->GetAtPoint(k));
    }
  }
}

bool GMarkNestBuilder::FramedShift(const GPoint& point, int size, Shift& shift) const {
  auto framed = m_framed.find(&point);
  if (framed == m_framed.end()) return false;
  const GFrameData& frame = *framed->second;
  Shift a, b;
  // The ends use ContourShift, not OwnShift: two frames may each hold the other's ends, and asking
  // OwnShift would then recurse without end.
  ContourShift(*frame.GetFirst(), size, a);
  ContourShift(*frame.GetSecond(), size, b);
  frame.CarriedShift(point.x, point.y, a.dx, a.dy, b.dx, b.dy, shift.dx, shift.dy);
  return true;
}

bool GMarkNestBuilder::ContourShift(const GPoint& point, int size, Shift& shift) const {
  auto rule = m_rules.find(&point);
  if (rule != m_rules.end()) {
    shift = RuleShift(*rule->second, size);
    return true;
  }
  GPolylinePosition at;
  if (!m_contour.LocateNear(point.x, point.y, at)) return false;
  shift = CarriedShift(at.arc, size);
  return true;
}

// Interpolates between the ruled points on either side of `arc`, treating the contour as a closed
// loop. With length 100, anchors at 20 and 90 and arc 5, previous is 90 and next is 20; the gap
// -70 becomes 30, the distance -85 becomes 15, and t is 0.5. A single anchor is both neighbours,
// so its shift applies everywhere.
GMarkNestBuilder::Shift GMarkNestBuilder::CarriedShift(double arc, int size) const {
  if (m_anchors.empty()) return Shift();
  auto after = std::upper_bound(m_anchors.begin(), m_anchors.end(), arc,
                                [](double s, const auto& anchor) { return s < anchor.first; });
  const auto& next = after == m_anchors.end() ? m_anchors.front() : *after;
  const auto& previous = after == m_anchors.begin() ? m_anchors.back() : *(after - 1);
  double gap = next.first - previous.first;
  if (gap <= 0.0) gap += m_length;
  double along = arc - previous.first;
  if (along < 0.0) along += m_length;
  const double t = gap > 0.0 ? std::clamp(along / gap, 0.0, 1.0) : 0.0;
  const Shift a = RuleShift(*previous.second, size);
  const Shift b = RuleShift(*next.second, size);
  return {a.dx + t * (b.dx - a.dx), a.dy + t * (b.dy - a.dy)};
}

// A curve point off the contour with neither rule nor frame is interpolated by index between the
// nearest points of the curve that have a shift. With shifts at 0 and 3, point 2 gets t = 2/3. If
// only one side has one, that shift is taken whole. Point k must not be null.
GMarkNestBuilder::Shift GMarkNestBuilder::CurvePointShift(const GCurveSource& curve, int k, int size) const {
  Shift shift;
  if (OwnShift(*curve.GetAtPoint(k), size, shift)) return shift;
  const int n = curve.GetPointSize();
  int before = -1, after = -1;
  Shift a, b;
  for (int i = k - 1; i >= 0 && before < 0; --i) {
    if (curve.GetAtPoint(i) && OwnShift(*curve.GetAtPoint(i), size, a)) before = i;
  }
  for (int i = k + 1; i < n && after < 0; ++i) {
    if (curve.GetAtPoint(i) && OwnShift(*curve.GetAtPoint(i), size, b)) after = i;
  }
  if (before < 0 && after < 0) return Shift();
  if (before < 0) return b;
  if (after < 0) return a;
  const double t = static_cast<double>(k - before) / (after - before);
  return {a.dx + t * (b.dx - a.dx), a.dy + t * (b.dy - a.dy)};
}

// The order matters: own shift, line rules, scale, then shrinkage. Line rules are evaluated at the
// base position (x, y), so their shifts add up independently of each other. Scaling works on the
// shifted position: with the centre at 100, x = 120, a shift of 5 and factor 1.1, the result is
// 100 + 1.1 * 25 = 127.5.
void GMarkNestBuilder::Place(double x, double y, const Shift& own, int size, double& px, double& py) const {
  const int base = m_group.GetBaseIndex();
  px = x + own.dx;
  py = y + own.dy;
  for (const MarkLineSut* line : m_lines) {
    double dx, dy;
    line->GetShift(x, y, size, base, dx, dy);
    px += dx;
    py += dy;
  }
  if (const GPoint* centre = m_scale.GetPoint()) {
    const double factor = m_scale.GetFactor(size, base);
    px = centre->x + factor * (px - centre->x);
    py = centre->y + factor * (py - centre->y);
  }
  if (static_cast<size_t>(size) < m_shrinkBands.size()) {
    for (const GShrinkBand& band : m_shrinkBands[static_cast<size_t>(size)]) band.Apply(px, py);
  }
}

// Measures how far the complete placement would move the base point, including line rules, scale
// and shrinkage, not just its own rule. Subtracting this from the other points as well keeps the
// base point in place without distorting the outline.
GMarkNestBuilder::Shift GMarkNestBuilder::BaseCorrection(int size) const {
  const GPoint* basePoint = m_group.GetBasePoint();
  if (!basePoint) return Shift();
  Shift own;
  OwnShift(*basePoint, size, own);
  double x, y;
  Place(basePoint->x, basePoint->y, own, size, x, y);
  return {x - basePoint->x, y - basePoint->y};
}

// Each base point is copied once per size. A later call returns the same copy and ignores its own
// `shift`, so members that share a point stay joined. `moved` owns the copy.
GPoint* GMarkNestBuilder::Moved(MovedPoints& moved, const GPoint& point, const Shift& shift, int size,
                                const Shift& base) const {
  auto& slot = moved[&point];
  if (!slot) {
    double x, y;
    Place(point.x, point.y, shift, size, x, y);
    slot = std::make_unique<GPoint>(x - base.dx, y - base.dy);
  }
  return slot.get();
}

std::unique_ptr<GCurve> GMarkNestBuilder::MovedCurve(const GCurve& curve, int size, const Shift& base,
                                                     MovedPoints& moved) const {
  auto copy = std::make_unique<GCurve>();
  const GCurveSource* record = curve.GetCurveSource();
  // A curve without a record has only its samples, so each one is moved by the shift carried at
  // its place on the contour.
  if (!record) {
    std::vector<double> xs, ys;
    for (int i = 0; i < curve.GetSize(); ++i) {
      const double x = curve.GetX(i), y = curve.GetY(i);
      double px, py;
      Place(x, y, CarriedShift(m_contour.Locate(x, y).arc, size), size, px, py);
      xs.push_back(px - base.dx);
      ys.push_back(py - base.dy);
    }
    copy->SetPoints(std::move(xs), std::move(ys));
    return copy;
  }
  GCurveSource resampled(copy.get());
  for (int k = 0; k < record->GetPointSize(); ++k) {
    const GPoint* point = record->GetAtPoint(k);
    // Null tells MoveMembers to leave this curve out of the size.
    if (!point) return nullptr;
    resampled.Add(Moved(moved, *point, CurvePointShift(*record, k, size), size, base), record->GetAtType(k));
  }
  const GPoint* start = AsPoint(record->GetLinkStart());
  const GPoint* end = AsPoint(record->GetLinkEnd());
  Shift startShift, endShift;
  // The link is moved only when both of its ends have a shift; otherwise the copy is built without
  // one.
  if (start && end && OwnShift(*start, size, startShift) && OwnShift(*end, size, endShift)) {
    resampled.SetLinkObject(Moved(moved, *start, startShift, size, base), Moved(moved, *end, endShift, size, base));
  }
  resampled.Update();
  // The record is local and ends here while the curve is handed on, so it must let go of the curve
  // first.
  resampled.SetObject(nullptr);
  return copy;
}

// `members` keeps the outline order for sampling and `byBase` maps each original to its copy for
// the cut line; both only point at objects owned by `moved.points` and `moved.curves`. Members
// that are neither point nor curve are left out.
void GMarkNestBuilder::MoveMembers(int size, SizeMembers& moved) const {
  const Shift base = BaseCorrection(size);
  for (GObject* member : m_members) {
    GObject* copy = nullptr;
    if (const GPoint* point = AsPoint(member)) {
      Shift shift;
      OwnShift(*point, size, shift);
      copy = Moved(moved.points, *point, shift, size, base);
    } else if (member && member->Is<GCurve>()) {
      std::unique_ptr<GCurve> curve = MovedCurve(*static_cast<const GCurve*>(member), size, base, moved.points);
      if (!curve) continue;
      copy = curve.get();
      moved.curves.push_back(std::move(curve));
    } else {
      continue;
    }
    moved.members.push_back(copy);
    moved.byBase[member] = copy;
  }
}

std::unique_ptr<GOutline> GMarkNestBuilder::BuildSize(int size, const SizeMembers& moved) const {
  std::vector<double> xs, ys;
  GMemberPath::Sample(moved.members, true, xs, ys);
  // Removes the repeated closing points, so A, B, C, A becomes A, B, C. The test is for exact
  // equality, and one point is always left.
  while (xs.size() > 1 && xs.back() == xs.front() && ys.back() == ys.front()) {
    xs.pop_back();
    ys.pop_back();
  }
  std::unique_ptr<GOutline> outline = EmptyOutline(m_group.GetSizeName(size));
  outline->SetPoints(std::move(xs), std::move(ys));
  return outline;
}
