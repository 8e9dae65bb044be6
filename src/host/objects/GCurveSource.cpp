/*
 * Computes a curve's samples from an ordered list of points, each with a type number that makes it
 * a key or a free point. m_types runs parallel to the base class's parent list, so methods that
 * add, insert or drop points change both. Compute feeds points and key flags to GCurveModel, cuts
 * the samples to the part between two bound points where both are set, and hands them to the
 * curve. The segment queries derive the key points by the model's own rule, so their segments
 * match the sampled ones.
 */
#include "host/objects/GCurveSource.h"

#include <algorithm>

#include "host/objects/GCurve.h"
#include "host/objects/GCurveModel.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSegment.h"

VEXA_IMPLEMENT_CLASS(GCurveSource, GSource)

GCurveSource::GCurveSource(GCurve* curve) : GSource(curve) {}

void GCurveSource::Add(GPoint* point, double type) {
  AddSrc(point);
  m_types.push_back(type);
}

void GCurveSource::InsertAt(int i, GPoint* point, double type) {
  // An index out of range goes to the nearer end; both lists then take the new element at the same
  // place.
  i = std::clamp(i, 0, GetPointSize());
  m_types.insert(m_types.begin() + i, type);
  InsertSrcAt(i, point);
}

GPoint* GCurveSource::GetAtPoint(int i) const { return ParentAs<GPoint>(i); }

double GCurveSource::GetAtType(int i) const {
  if (i < 0 || i >= static_cast<int>(m_types.size())) return 0.0;
  return m_types[static_cast<size_t>(i)];
}

void GCurveSource::SetAtType(int i, double type) {
  if (i >= 0 && i < static_cast<int>(m_types.size())) m_types[static_cast<size_t>(i)] = type;
  Changed();
}

BOOL GCurveSource::IsOnCurvePoint(const GPoint* point) const { return FindSrc(point) >= 0 ? TRUE : FALSE; }

// Goes by the type alone; KeyIndices adds the rule that both ends count as key points.
BOOL GCurveSource::IsKeyPoint(int i) const { return GetAtType(i) < kFreeTypeMin ? TRUE : FALSE; }

void GCurveSource::RemoveAll() {
  RemoveAllSrc();
  m_types.clear();
}

namespace {
// The indices of the points the curve model treats as key points, in order.
std::vector<int> KeyIndices(const GCurveSource& record) {
  std::vector<int> keys;
  const int n = record.GetPointSize();
  for (int i = 0; i < n; ++i) {
    // Five points with only index 2 typed as key give 0, 2, 4.
    if (i == 0 || i == n - 1 || record.IsKeyPoint(i)) keys.push_back(i);
  }
  return keys;
}
}  // namespace

int GCurveSource::GetSegmentCount() const { return std::max(0, static_cast<int>(KeyIndices(*this).size()) - 1); }

bool GCurveSource::GetSegmentKeys(int segment, int& first, int& last) const {
  const std::vector<int> keys = KeyIndices(*this);
  // Segments count from 1 here: with keys 0, 2, 4, segment 2 runs from point 2 to point 4.
  if (segment < 1 || segment >= static_cast<int>(keys.size())) return false;
  first = keys[static_cast<size_t>(segment - 1)];
  last = keys[static_cast<size_t>(segment)];
  return true;
}

int GCurveSource::GetSegmentType(int i) const {
  int first = 0, last = 0;
  // This index counts from 0, hence the + 1. Keys 0, 1, 4 give type 1 for i = 0 (adjacent keys)
  // and type 2 for i = 1 (free points between).
  if (!GetSegmentKeys(i + 1, first, last)) return 0;
  return last - first > 1 ? 2 : 1;
}

int GCurveSource::PtOnSegment(GDC* gdc, double x, double y) const {
  const std::vector<int> keys = KeyIndices(*this);
  if (!gdc || keys.size() < 2) return 0;
  std::vector<double> px, py, xs, ys;
  std::vector<bool> key;
  for (int i = 0; i < GetPointSize(); ++i) {
    const GPoint* p = GetAtPoint(i);
    if (!p) return 0;
    px.push_back(p->x);
    py.push_back(p->y);
    key.push_back(IsKeyPoint(i) != FALSE);
  }
  GCurveModel::Sample(px, py, key, GCurveModel::kChordTolerance, xs, ys);
  // Every key point is a sample: the samples from one key point's to the next form a segment.
  size_t nextKey = 1;
  int segment = 1, best = 0;
  // Starts at the hit tolerance, so a result of 0 means that nothing lies near enough.
  double bestDistance = gdc->HitTolerance();
  for (size_t j = 0; j + 1 < xs.size() && nextKey < keys.size(); ++j) {
    const double d = GSegment::Distance(x, y, xs[j], ys[j], xs[j + 1], ys[j + 1]);
    // At equal distance the later piece wins, so a hit exactly on a shared key point gives the
    // segment that starts there.
    if (d <= bestDistance) {
      best = segment;
      bestDistance = d;
    }
    const size_t k = static_cast<size_t>(keys[nextKey]);
    // Exact comparison works because Sample stores the key point's own coordinates at the end of
    // each segment.
    if (xs[j + 1] == px[k] && ys[j + 1] == py[k]) {
      ++nextKey;
      ++segment;
    }
  }
  return best;
}

GCurve* GCurveSource::GetLinkCurve() const {
  return m_pLinkCurve && m_pLinkCurve->Is<GCurve>() ? static_cast<GCurve*>(m_pLinkCurve) : nullptr;
}

void GCurveSource::AfterLoad() {
  GSource::AfterLoad();
  // Types missing from the loaded data become 0 and surplus ones are dropped, which keeps the
  // lists parallel.
  m_types.resize(static_cast<size_t>(GetSrcCount()), 0.0);
}

void GCurveSource::SetLinkObject(GCurve* base) {
  // A new base alone clears both bounds, so Compute leaves the samples uncut.
  m_pLinkCurve = base;
  m_pLinkStart = nullptr;
  m_pLinkEnd = nullptr;
  Changed();
}

void GCurveSource::SetLinkObject(GCurve* base, GObject* start, GObject* end) {
  m_pLinkCurve = base;
  m_pLinkStart = start;
  m_pLinkEnd = end;
  Changed();
}

void GCurveSource::SetLinkObject(GObject* start, GObject* end) {
  m_pLinkStart = start;
  m_pLinkEnd = end;
  Changed();
}

void GCurveSource::CollectInputs(std::vector<GObject*>& inputs) const {
  GSource::CollectInputs(inputs);
  if (m_pLinkCurve) inputs.push_back(m_pLinkCurve);
  if (m_pLinkStart) inputs.push_back(m_pLinkStart);
  if (m_pLinkEnd) inputs.push_back(m_pLinkEnd);
}

bool GCurveSource::CanDropInputs(const std::unordered_set<const GObject*>& gone) const {
  int kept = 0;
  for (int i = 0; i < GetPointSize(); ++i) kept += gone.count(GetAtSrc(i)) ? 0 : 1;
  // Only points count, not links: of four points with three gone, one stays and the drop is
  // refused.
  return kept >= 2;
}

// A curve loses deleted points (keeping the types of the others) and forgets deleted links;
// without its bounds it is sampled whole.
void GCurveSource::DropInputs(const std::unordered_set<const GObject*>& gone) {
  std::vector<GObject*> points;
  std::vector<double> types;
  for (int i = 0; i < GetPointSize(); ++i) {
    if (gone.count(GetAtSrc(i))) continue;
    points.push_back(GetAtSrc(i));
    types.push_back(GetAtType(i));
  }
  m_parents = std::move(points);
  m_types = std::move(types);
  if (gone.count(m_pLinkCurve)) m_pLinkCurve = nullptr;
  // Compute cuts only with both bounds, so losing one clears the pair.
  if (gone.count(m_pLinkStart) || gone.count(m_pLinkEnd)) {
    m_pLinkStart = nullptr;
    m_pLinkEnd = nullptr;
  }
}

// Each failure returns before the curve's SetPoints, so the curve keeps its former points.
void GCurveSource::Compute() {
  GCurve* curve = ResultAs<GCurve>();
  if (!curve) {
    SetStatus(GSourceStatus::Degenerate, "curve record without a curve");
    return;
  }
  std::vector<double> px, py;
  std::vector<bool> key;
  for (int i = 0; i < GetPointSize(); ++i) {
    GPoint* p = GetAtPoint(i);
    if (!p) {
      SetStatus(GSourceStatus::Degenerate, "curve member is not a point");
      return;
    }
    px.push_back(p->x);
    py.push_back(p->y);
    key.push_back(IsKeyPoint(i) != FALSE);
  }
  std::vector<double> xs, ys;
  GCurveModel::Sample(px, py, key, GCurveModel::kChordTolerance, xs, ys);
  GPolyline sampled;
  sampled.SetPoints(std::move(xs), std::move(ys));
  const bool bounded = m_pLinkStart && m_pLinkEnd && m_pLinkStart->Is<GPoint>() && m_pLinkEnd->Is<GPoint>();
  // Points so far out that the curve through them overflows, or a bound at infinity, leave
  // the curve where it was.
  if (!sampled.IsFinite() || (bounded && !(m_pLinkStart->IsFinite() && m_pLinkEnd->IsFinite()))) {
    SetStatus(GSourceStatus::Degenerate, "the curve's samples are not finite");
    return;
  }
  // Points that all coincide leave a single sample, which has nothing to cut.
  if (bounded && sampled.GetSize() >= 2) {
    const GPoint* s = static_cast<const GPoint*>(m_pLinkStart);
    const GPoint* e = static_cast<const GPoint*>(m_pLinkEnd);
    std::vector<double> bx, by;
    sampled.InterceptPolyline(s->x, s->y, e->x, e->y, bx, by);
    sampled.SetPoints(std::move(bx), std::move(by));
  }
  curve->SetPoints(sampled.GetXArray(), sampled.GetYArray());
}

void GCurveSource::Serialize(GFieldExchange& fx) {
  GSource::Serialize(fx);
  fx.Numbers("types", m_types);
  fx.Reference("link", m_pLinkCurve);
  fx.Reference("linkStart", m_pLinkStart);
  fx.Reference("linkEnd", m_pLinkEnd);
  fx.Integer("curveType", m_curveType);
}

CString GCurveSource::Validate() const {
  CString fault = GSource::Validate();
  if (!fault.IsEmpty()) return fault;
  fault = ValidateParents([](const GObject* p) { return p->Is<GPoint>(); }, "a curve member must be a point");
  if (!fault.IsEmpty()) return fault;
  if (m_types.size() != static_cast<size_t>(GetSrcCount())) return Fault("types", "one type per curve member");
  // The bounds are not checked here; Compute ignores a pair that is not two points.
  if (m_pLinkCurve && !m_pLinkCurve->Is<GCurve>()) return Fault("link", "not a curve");
  return GetObject()->Is<GCurve>() ? CString() : Fault("result", "not a curve");
}
