/*
 * Trues an outline across the mouth of a dart with legs D-E and F-G. BuildDartCap finds the
 * outline members M and L outside the mouth, BuildDartCapBetween creates the cap's points and
 * curves in the layer, and SpliceDartCap puts them into the outline. The cap is therefore in the
 * layer before it is known whether the outline accepts it. CorrectDart stops there, while
 * CorrectDartKeepingOutline takes copies beforehand, checks the result and goes back to them if
 * the outline lost a point.
 */
#include "geometry/GDartCorrection.h"

#include <unordered_set>
#include <vector>

#include "geometry/GCurveCopy.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourcePleateCBPoint.h"
#include "host/sources/GSourcePleateCEPoint.h"
#include "host/sources/GSourcePleatePoint.h"
#include "host/sources/GSourceSymPoint.h"

namespace {
// The outline neighbours of D (M) and F (L) on the outer sides of the dart.
bool OuterNeighbours(const GOutlineList& list, int d, int f, int turn, GObject*& m, GObject*& l) {
  const int c = list.GetSize();
  // An index outside the list gives null, which makes the whole search fail rather than return one
  // neighbour.
  auto at = [&](int i) -> GObject* { return (i >= 0 && i < c) ? list.At(i) : nullptr; };
  // The sign of the turn and the order of D and F decide which way is outward. For a negative turn
  // with D at 3 and F at 4, M is entry 2 and L is entry 5. A mouth at the start of the list wraps:
  // with ten entries, D at 0 and F at 1, M is entry 8 and L is entry 2.
  if (turn < 0) {
    if (f == 0) {
      m = at(d - 1), l = at(1);
    } else if (d != 0 && d < f) {
      m = at(d - 1), l = at(f + 1);
    } else if (d != 0 && d > f) {
      m = at(d + 1), l = at(f - 1);
    } else {
      m = at(c - 2), l = at(f + 1);
    }
  } else {
    if (f == 0) {
      m = at(d + 1), l = at(c - 2);
    } else if (d != 0 && f < d) {
      m = at(d + 1), l = at(f - 1);
    } else if (d != 0 && f > d) {
      m = at(d - 1), l = at(f + 1);
    } else {
      m = at(1), l = at(f - 1);
    }
  }
  return m && l;
}

GPoint* AddDerivedPoint(GLayer* layer, GPoint* point, GSource* record) {
  layer->AddPoint(point);
  layer->AddSource(record);
  return point;
}

GCurve* AddCapCurve(GLayer* layer, GPoint* a, GPoint* middle, GPoint* b) {
  auto* curve = new GCurve();
  auto* record = new GCurveSource(curve);
  record->Add(a, 0.0);
  record->Add(middle, 6.0);
  record->Add(b, 0.0);
  record->Update();
  layer->AddCurve(curve);
  layer->AddSource(record);
  return curve;
}
}  // namespace

GDartCap BuildDartCap(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g) {
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record || !d || !e || !f || !g) return {};
  GOutlineList list(record);
  if (InsertIntoOutline(list, d) < 0 || InsertIntoOutline(list, f) < 0) return {};
  // Looked up only after both insertions, because inserting F can shift D.
  const int di = IndexInOutline(list, d);
  const int fi = IndexInOutline(list, f);
  if (di < 0 || fi < 0) return {};
  GObject* m = nullptr;
  GObject* l = nullptr;
  // A zero turn is handled like a positive one.
  if (!OuterNeighbours(list, di, fi, GMath::Direct(*e, *d, *f), m, l)) return {};
  return BuildDartCapBetween(piece, m, d, e, f, g, l);
}

GDartCap BuildDartCapBetween(GLayer* layer, GObject* m, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GObject* l) {
  if (!layer || !m || !d || !e || !f || !g || !l) return {};
  const bool lIsPoint = l->Is<GPoint>();
  const bool mIsPoint = m->Is<GPoint>();
  // The casts below rely on this: a neighbour that is not a point is a curve.
  if ((!lIsPoint && !l->Is<GCurve>()) || (!mIsPoint && !m->Is<GCurve>())) return {};
  double cx = 0, cy = 0;
  // Only the success of the intersection matters here; cx and cy are not used afterwards. It
  // chooses between a cap with two curves and the simpler one below, in which M has no further
  // part.
  if (GMath::IntersectPoint(cx, cy, *d, *e, *f, *g)) {
    // F's position is just a starting value; the record places the point when it is updated.
    auto* c1 = new GPoint(f->x, f->y);
    AddDerivedPoint(layer, c1,
                    lIsPoint ? new GSourcePleatePoint(c1, d, e, f, g, f, static_cast<GPoint*>(l))
                             : new GSourcePleatePoint(c1, d, e, f, g, static_cast<GCurve*>(l)));
    auto* c2 = new GPoint(d->x, d->y);
    AddDerivedPoint(layer, c2,
                    mIsPoint ? new GSourcePleateCBPoint(c2, d, e, f, g, c1, static_cast<GPoint*>(m), d)
                             : new GSourcePleateCBPoint(c2, d, e, f, g, c1, static_cast<GCurve*>(m)));
    auto* c3 = new GPoint(d->x, d->y);
    AddDerivedPoint(layer, c3,
                    mIsPoint ? new GSourcePleateCEPoint(c3, d, e, f, g, c1, c2, static_cast<GPoint*>(m), d)
                             : new GSourcePleateCEPoint(c3, d, e, f, g, c1, c2, static_cast<GCurve*>(m)));
    // The order follows the dependencies: the record of c2 reads c1, and that of c3 reads both. c4
    // is made only afterwards, from the updated c1.
    c1->GetSource()->Update();
    c2->GetSource()->Update();
    c3->GetSource()->Update();
    auto* c4 = new GPoint(c1->x, c1->y);
    AddDerivedPoint(layer, c4, new GSourceSymPoint(c4, c1, f, g));
    c4->GetSource()->Update();
    GCurve* cap1 = AddCapCurve(layer, c3, c2, c1);
    GCurve* cap2 = AddCapCurve(layer, c1, f, c4);
    return {true, c1, c3, c4, cap1, cap2, nullptr, nullptr};
  }
  auto* c1 = new GPoint(f->x, f->y);
  if (lIsPoint) {
    AddDerivedPoint(layer, c1, new GSourcePleatePoint(c1, d, e, f, g, f, static_cast<GPoint*>(l)));
    c1->GetSource()->Update();
    return {true, c1, d, f, nullptr, nullptr, nullptr, nullptr};
  }
  auto* curveL = static_cast<GCurve*>(l);
  AddDerivedPoint(layer, c1, new GSourcePleatePoint(c1, d, e, f, g, curveL));
  c1->GetSource()->Update();
  // k1 is the curve L mirrored in F-G and bounded by c1 and F. k2 is k1 mirrored in the line from
  // the middle of D-F to the middle of E-G and bounded by D and c1.
  GCurve* k1 = CopyCurveSymmetric(nullptr, layer, curveL, f, g, c1, f);
  GCurve* k2 = CopyCurveSymmetricMid(nullptr, layer, k1, d, e, f, g, d, c1);
  // The copy functions have already put the curves' new points into the layer, but not the curves.
  // k1 goes in ahead of k2, which is linked to it.
  layer->AddCurve(k1);
  layer->AddSource(k1->GetSource());
  layer->AddCurve(k2);
  layer->AddSource(k2->GetSource());
  // The last two entries are the bases of the two before them: k2 was copied from k1, and k1 from
  // the curve L.
  return {true, c1, d, f, k2, k1, k1, curveL};
}

bool SpliceDartCap(GPattern* piece, const GDartCap& cap, GPoint* e) {
  // A cap that was not built fails here without the outline being touched.
  return cap.built && SpliceOutline(piece, cap.inserted, e, cap.from, cap.to, cap.before, cap.after, cap.beforeBase,
                                    cap.afterBase) != 0;
}

void CorrectDart(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g) {
  // Neither checks the outline afterwards nor takes anything back; CorrectDartKeepingOutline does
  // both.
  SpliceDartCap(piece, BuildDartCap(piece, d, e, f, g), e);
}

namespace {
// True when the outline still evaluates and holds every point of `members` but the mouth's
// two corners.
bool KeepsOutline(GOutlineSource* outline, const std::vector<GObject*>& members, const GPoint* d, const GPoint* f) {
  outline->Update();
  if (outline->GetStatus() != GSourceStatus::Ok) return false;
  for (GObject* member : members) {
    // Curves are not checked, since the splice may put copies in their place. D and F are excepted
    // because the cap may cut the mouth's corners off.
    if (member->Is<GPoint>() && member != d && member != f && outline->FindSrc(member) < 0) return false;
  }
  return true;
}

// Deletes what the layer holds beyond the objects and records it held before.
void DropAddedObjects(GPattern* piece, const std::vector<GObject*>& objects, const std::vector<GSource*>& sources) {
  const std::unordered_set<const GObject*> before(objects.begin(), objects.end());
  const std::unordered_set<const GObject*> beforeSources(sources.begin(), sources.end());
  // Collected first and removed afterwards, so that the layer's lists do not change while they are
  // being walked. Records come before objects and so are deleted first.
  std::vector<GObject*> added;
  for (GSource* record : piece->GetSources()) {
    if (!beforeSources.count(record)) added.push_back(record);
  }
  for (GObject* object : piece->GetObjects()) {
    if (!before.count(object)) added.push_back(object);
  }
  for (GObject* object : added) {
    piece->RemoveObject(object);
    delete object;
  }
}
}  // namespace

bool SpliceDartCapKeepingOutline(GPattern* piece, const GDartCap& cap, GPoint* d, GPoint* e, GPoint* f) {
  GOutlineSource* outline = piece ? piece->GetOutlineSource() : nullptr;
  if (!outline) return false;
  std::vector<GObject*> members;
  // The members are noted in order before the splice, as the only means of rebuilding the outline
  // below.
  for (int i = 0; i < outline->GetSrcCount(); ++i) members.push_back(outline->GetAtSrc(i));
  if (!SpliceDartCap(piece, cap, e)) return false;
  if (KeepsOutline(outline, members, d, f)) return true;
  // Puts the old members back in their old order. The cap's objects remain in the layer; removing
  // them is left to the caller.
  outline->RemoveAll();
  for (GObject* member : members) outline->Add(member);
  outline->Update();
  return false;
}

bool CorrectDartKeepingOutline(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g) {
  // A mouth no wider than kEpsilon has nothing to true, so it is turned away before anything is
  // added. E and G are not tested here because BuildDartCap returns an unbuilt cap when either is
  // null.
  if (!piece || !piece->GetOutlineSource() || !d || !f || GMath::Distance(*d, *f) <= GMath::kEpsilon) return false;
  // These must be copies: building the cap adds to the layer's own lists, and the difference shows
  // what to delete.
  const std::vector<GObject*> objects = piece->GetObjects();
  const std::vector<GSource*> sources = piece->GetSources();
  if (SpliceDartCapKeepingOutline(piece, BuildDartCap(piece, d, e, f, g), d, e, f)) return true;
  // Runs after the outline has its old members back, since a rejected outline would still refer to
  // the cap objects deleted here.
  DropAddedObjects(piece, objects, sources);
  return false;
}
