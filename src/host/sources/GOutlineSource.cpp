/*
 * Keeps an outline as a cyclic list of parents, samples it into the result's contour and answers
 * hit tests against the members. Compute takes its order from ContourMembers, while FindSegment
 * and FindLine walk the parents directly, so the index they return is a parent position.
 * MemberCount supplies the modulus for the wrap-around, which keeps a repeated closing element
 * from forming an edge with itself.
 */
#include "host/sources/GOutlineSource.h"

#include <algorithm>

#include "host/objects/GCurve.h"
#include "host/objects/GDC.h"
#include "host/objects/GLine.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSegment.h"
#include "host/sources/GMemberPath.h"

VEXA_IMPLEMENT_CLASS(GOutlineSource, GSource)

GOutlineSource::GOutlineSource(GOutline* outline) : GSource(outline) {}

// Parents A, B, C, A count as 3, and so do A, B, C. The comparison is by identity, so a distinct
// last point at the same place still counts. The n > 1 test keeps a single parent from being taken
// for its own repetition.
int GOutlineSource::MemberCount() const {
  const int n = GetSrcCount();
  if (n > 1 && GetAtSrc(n - 1) == GetAtSrc(0)) return n - 1;
  return n;
}

int GOutlineSource::LegsFromMembers(int i, int j, int k, int l, GPoint** d, GPoint** e, GPoint** f,
                                    GPoint** g) const {
  GPoint* points[4] = {ParentAs<GPoint>(i), ParentAs<GPoint>(j), ParentAs<GPoint>(k), ParentAs<GPoint>(l)};
  GPoint** outputs[4] = {d, e, f, g};
  for (int n = 0; n < 4; ++n) {
    if (!points[n] || !outputs[n]) return 0;
  }
  // Written only after all four points and outputs have passed, so the caller's pointers stay
  // untouched when 0 is returned. Indices may repeat; a plain dart passes its apex twice.
  for (int n = 0; n < 4; ++n) *outputs[n] = points[n];
  return 1;
}

std::vector<GObject*> GOutlineSource::ContourMembers() const {
  return std::vector<GObject*>(m_parents.begin(), m_parents.begin() + MemberCount());
}

void GOutlineSource::Compute() {
  GOutline* outline = ResultAs<GOutline>();
  if (!outline) {
    SetStatus(GSourceStatus::Degenerate, "outline record without an outline");
    return;
  }
  const std::vector<GObject*> members = ContourMembers();
  std::vector<double> xs, ys;
  GMemberPath::Sample(members, true, xs, ys);
  // The contour is stored without a closing repetition, so end samples equal to the first are
  // removed. The size test leaves one sample when all of them coincide.
  while (xs.size() > 1 && xs.back() == xs.front() && ys.back() == ys.front()) {
    xs.pop_back();
    ys.pop_back();
  }
  // An empty record is not reported, since a newly constructed one has no members yet. A
  // degenerate contour is still stored in the outline below.
  if (!members.empty() && xs.size() < 3) SetStatus(GSourceStatus::Degenerate, "outline has fewer than three samples");
  outline->SetPoints(std::move(xs), std::move(ys));
}

// Returns the first member within the tolerance, not the nearest, so the lower index wins where
// several are in reach. onCurve is written only on a hit.
int GOutlineSource::FindSegment(double x, double y, double tolerance, int* onCurve) const {
  const int count = MemberCount();
  for (int k = 0; k < count; ++k) {
    GObject* element = GetAtSrc(k);
    GObject* next = GetAtSrc((k + 1) % count);
    if (!element || !next) continue;
    if (element->Is<GPoint>() && next->Is<GPoint>()) {
      const GPoint* a = static_cast<const GPoint*>(element);
      const GPoint* b = static_cast<const GPoint*>(next);
      if (GSegment::Distance(x, y, a->x, a->y, b->x, b->y) <= tolerance) {
        if (onCurve) *onCurve = 0;
        return k;
      }
    } else if (element->Is<GCurve>()) {
      GObject* before = GetAtSrc((k - 1 + count) % count);
      const GCurve* curve = static_cast<const GCurve*>(element);
      GPolyline stretch;
      std::vector<double> cx, cy;
      // Only the stretch between the two neighbouring points belongs to the outline. Without a
      // point on both sides there is nothing to cut at, and the whole curve is tested.
      if (before && before->Is<GPoint>() && next->Is<GPoint>()) {
        const GPoint* a = static_cast<const GPoint*>(before);
        const GPoint* b = static_cast<const GPoint*>(next);
        curve->InterceptPolyline(a->x, a->y, b->x, b->y, cx, cy);
        stretch.SetPoints(std::move(cx), std::move(cy));
      } else {
        stretch.SetPoints(curve->GetXArray(), curve->GetYArray());
      }
      if (stretch.HitDistance(x, y) <= tolerance) {
        if (onCurve) *onCurve = 1;
        return k;
      }
    }
  }
  return -1;
}

int GOutlineSource::FindLine(GDC* gdc, double x, double y, GObject** a, GObject** b) const {
  int onCurve = 0;
  const int k = FindSegment(x, y, gdc->HitTolerance(), &onCurve);
  // This overload answers for straight edges, so a curve hit counts as a miss, and a and b are
  // then left unchanged.
  if (k < 0 || onCurve) return -1;
  if (a) *a = GetAtSrc(k);
  if (b) *b = GetAtSrc((k + 1) % MemberCount());
  return k;
}

int GOutlineSource::FindLine(const GObject* a, const GObject* b) const {
  const int count = MemberCount();
  for (int k = 0; k < count; ++k) {
    const GObject* p = GetAtSrc(k);
    const GObject* q = GetAtSrc((k + 1) % count);
    if (!p || !q || !p->Is<GPoint>() || !q->Is<GPoint>()) continue;
    // Either direction matches, and k is the end that comes first in the list, which may be b:
    // with members P, Q, R the pair (Q, P) gives 0.
    if ((p == a && q == b) || (p == b && q == a)) return k;
  }
  return -1;
}

int GOutlineSource::PtOnSegment(double x, double y, int* onCurve) const {
  return FindSegment(x, y, GLine::kOnTolerance, onCurve);
}

int GOutlineSource::PtIsOnSegment(GDC* gdc, double x, double y, int* flag) const {
  return FindSegment(x, y, gdc->HitTolerance(), flag);
}

// An outline keeps living while at least three of its points remain; deleted members are
// taken out of the list (a deleted curve leaves a straight edge).
bool GOutlineSource::CanDropInputs(const std::unordered_set<const GObject*>& gone) const {
  int points = 0;
  // Leaving out the closing repetition keeps the first point from counting twice: A, B, C, A
  // without C has two points left, so the outline cannot stay.
  for (int k = 0; k < MemberCount(); ++k) {
    const GObject* e = GetAtSrc(k);
    if (e && !gone.count(e) && e->Is<GPoint>()) ++points;
  }
  return points >= 3;
}

// Removes each occurrence, a closing repetition included. A, B, C, D, A without A becomes B, C, D,
// which is still closed because members are taken cyclically.
void GOutlineSource::DropInputs(const std::unordered_set<const GObject*>& gone) {
  m_parents.erase(std::remove_if(m_parents.begin(), m_parents.end(), [&gone](GObject* e) { return gone.count(e) > 0; }),
                  m_parents.end());
}

// The first fault found ends the check; an empty string means there is none.
CString GOutlineSource::Validate() const {
  CString fault = GSource::Validate();
  if (!fault.IsEmpty()) return fault;
  fault = ValidateParents([](const GObject* p) { return p->Is<GPoint>() || p->Is<GCurve>(); },
                          "an outline member must be a point or a curve");
  if (!fault.IsEmpty()) return fault;
  return GetObject()->Is<GOutline>() ? CString() : Fault("result", "not an outline");
}
