/*
 * Edits outlines as flat lists of points and curves in which a curve stands between the two points
 * that bound it. A point is inserted by its position, and one that falls on a curve splits it by
 * doubling the curve's entry. A splice builds a new list from the kept stretch and the inserted
 * members, swaps split curves for key-point copies, relinks changed curves to the old ones and
 * only then rewrites the record. A new record is closed and given lines for its straight edges by
 * FinishOutlineRecord.
 */
#include "geometry/GOutlineEdit.h"

#include "geometry/GCurveCopy.h"
#include "geometry/GOutlineList.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"

namespace {
// The index names the entry after which a new point goes; -1 means that no place was found.
struct Location {
  int index = -1;
  bool onCurve = false;
};

// Exact comparison without tolerance; the caller must already know that the object is a point.
bool SamePlace(const GObject* o, double x, double y) {
  const GPoint* p = static_cast<const GPoint*>(o);
  return p->x == x && p->y == y;
}

// Where (x, y) lies along the list: on a point, on the straight edge after a point, or on a
// curve (the index of the curve).
Location Locate(const GOutlineList& list, double x, double y) {
  const int n = list.GetSize();
  int k = 0;
  while (k < n) {
    GObject* p = list.At(k);
    GObject* q = list.At((k + 1) % n);
    GObject* r = list.At((k + 2) % n);
    if (!p || !p->Is<GPoint>()) {
      k += 1;
      continue;
    }
    if (q && q->Is<GPoint>()) {
      if (SamePlace(p, x, y)) return {k, false};
      // Tested before the edge, so that a point on q goes in after q and not between p and q.
      if (SamePlace(q, x, y)) return {k + 1, false};
      const GPoint* a = static_cast<const GPoint*>(p);
      const GPoint* b = static_cast<const GPoint*>(q);
      if (GLine(a->x, a->y, b->x, b->y).PtInLine(x, y)) return {k, false};
      k += 1;
      continue;
    }
    if (q && q->Is<GCurve>() && r && r->Is<GPoint>()) {
      const GPoint* a = static_cast<const GPoint*>(p);
      const GPoint* c = static_cast<const GPoint*>(r);
      GPolyline stretch;
      std::vector<double> xs, ys;
      // Only the stretch between the neighbouring points counts, because the outline may use just
      // part of the curve.
      static_cast<const GCurve*>(q)->InterceptPolyline(a->x, a->y, c->x, c->y, xs, ys);
      stretch.SetPoints(std::move(xs), std::move(ys));
      if (stretch.PtInPolyline(x, y)) return {k + 1, true};
    }
    // Steps over the curve to its end point. In A, curve, B, C the search starts at A, then B,
    // then C, whose edge wraps round to A.
    k += 2;
  }
  return {};
}

void AddIfGiven(GOutlineList& list, GObject* object) {
  if (object) list.items.Add(object);
}

}  // namespace

// Gives 1 when a curve was split, 0 when the point was already listed or went in without a split,
// and -1 when it is not on the outline. A point P on K turns A, K, B into A, K, P, K, B.
int InsertIntoOutline(GOutlineList& list, GPoint* point) {
  if (IndexInOutline(list, point) >= 0) return 0;
  const int n = list.GetSize();
  const Location at = Locate(list, point->x, point->y);
  if (at.index < 0 || at.index > n) return -1;
  list.items.InsertAt(at.index + 1, point);
  if (!at.onCurve) return 0;
  list.items.InsertAt(at.index + 2, list.items.GetAt(at.index));
  return 1;
}

std::vector<GOutlinePlace> PlaceInOutline(GOutlineList& list, const std::vector<GPoint*>& points) {
  // Every point goes in before any is checked, as the tools have always placed their picks
  // (the search makes temporaries, and those take object ids).
  std::vector<GOutlinePlace> places;
  for (GPoint* point : points) places.push_back({point ? InsertIntoOutline(list, point) : -1, -1});
  for (size_t k = 0; k < points.size(); ++k) {
    // Read in a second pass, since each insertion can shift the points placed before it. One
    // failure empties the whole result, although the list keeps the points already inserted.
    places[k].index = IndexInOutline(list, points[k]);
    if (places[k].kind < 0 || places[k].index < 0) return {};
  }
  return places;
}

GCurve* AddKeyPointCopy(GLayer* layer, GCurve* curve) {
  GCurve* copy = CopyCurveOnKeyPoints(nullptr, layer, curve);
  layer->AddCurve(copy);
  layer->AddSource(copy->GetSource());
  return copy;
}

void KeepSplitCurve(GOutlineList& list, int index, GLayer* layer) {
  // An index off either end is ignored, so callers may pass a neighbour's index unchecked.
  if (index < 0 || index >= list.GetSize()) return;
  GObject* entry = list.At(index);
  if (entry && entry->Is<GCurve>()) list.items.SetAt(index, AddKeyPointCopy(layer, static_cast<GCurve*>(entry)));
}

// Compares identity, not position, and returns the first match: in a closed list the starting
// point is found at 0, not at its closing repeat.
int IndexInOutline(const GOutlineList& list, const GObject* object) {
  for (int k = 0; k < list.GetSize(); ++k) {
    if (list.At(k) == object) return k;
  }
  return -1;
}

int FindOutlineNeighbours(GObject* object, GPoint* point, GObject** previous, GObject** next) {
  GSource* record = object ? object->GetSource() : nullptr;
  if (!record || !record->Is<GOutlineSource>()) return 0;
  // The point goes into this working list only; the record is not rewritten. The outputs are set
  // only when the result is 1.
  GOutlineList list(record);
  if (InsertIntoOutline(list, point) < 0) return 0;
  const int b = IndexInOutline(list, point);
  if (b < 0) return 0;
  const int n = list.GetSize();
  *previous = list.At((n + b - 1) % n);
  *next = list.At((b + 1) % n);
  return 1;
}

int SpliceOutline(GPattern* piece, GObject* inserted, GPoint* reference, GPoint* from, GPoint* to, GObject* before,
                  GObject* after, GObject* beforeBase, GObject* afterBase) {
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record || !inserted || !reference || !from || !to) return 0;
  GOutlineList list(record);
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, {from, to});
  if (places.empty()) return 0;
  const int rf = places[0].kind, rt = places[1].kind;
  const int i = places[0].index, j = places[1].index;
  const int last = list.GetSize() - 1;
  // The turn tells on which side the dart lies. Up to zero the new members run before, inserted,
  // after; above zero the row is reversed.
  const int t = GMath::Direct(*reference, *from, *to);
  GOutlineList spliced;
  if (t <= 0 && i < j) {
    // The stretch between the two points is dropped: A, B, from, X, to, C, A becomes A, B, from,
    // before, inserted, after, to, C, A.
    spliced.AppendRange(list, 0, i);
    AddIfGiven(spliced, before);
    spliced.items.Add(inserted);
    AddIfGiven(spliced, after);
    spliced.AppendRange(list, j, last);
  } else if (t <= 0) {
    // Here the list's own start lies in the part cut away, so the result begins at to and must be
    // closed by adding it again. A, to, B, from, A keeps to, B, from.
    spliced.AppendRange(list, j, i);
    AddIfGiven(spliced, before);
    spliced.items.Add(inserted);
    AddIfGiven(spliced, after);
    spliced.items.Add(to);
  } else if (j < i) {
    spliced.AppendRange(list, 0, j);
    AddIfGiven(spliced, after);
    spliced.items.Add(inserted);
    AddIfGiven(spliced, before);
    spliced.AppendRange(list, i, last);
  } else {
    spliced.AppendRange(list, i, j);
    AddIfGiven(spliced, after);
    spliced.items.Add(inserted);
    AddIfGiven(spliced, before);
    spliced.items.Add(from);
  }
  // Matches spliced index by index and is filled before split curves are replaced, so it still
  // names the old curves that the copies must be linked to.
  GOutlineList referenceList;
  for (int k = 0; k < spliced.GetSize(); ++k) {
    GObject* entry = spliced.At(k);
    if (entry == before && beforeBase) entry = beforeBase;
    if (entry == after && afterBase) entry = afterBase;
    referenceList.items.Add(entry);
  }
  if (rf == 1) {
    const int f = IndexInOutline(spliced, from);
    // The remaining half of the split curve lies on the side away from the new members: before
    // from when they follow it, after it when they precede it. For to it is the other way round.
    KeepSplitCurve(spliced, t > 0 ? f + 1 : f - 1, piece);
  }
  if (rt == 1) {
    const int e = IndexInOutline(spliced, to);
    KeepSplitCurve(spliced, t <= 0 ? e + 1 : e - 1, piece);
  }
  RelinkChangedCurves(spliced, referenceList);
  const int m = spliced.GetSize();
  // The record is emptied only now, when the new list is complete; every refusal above leaves it
  // unchanged.
  record->RemoveAll();
  for (int k = 0; k < m; ++k) record->Add(spliced.At(k));
  return 1;
}

void RelinkChangedCurves(const GOutlineList& made, const GOutlineList& reference) {
  const int n = made.GetSize();
  for (int k = 0; k < n && k < reference.GetSize(); ++k) {
    GObject* entry = made.At(k);
    GObject* base = reference.At(k);
    if (!entry || entry == base || !entry->Is<GCurve>() || !base || !base->Is<GCurve>()) continue;
    if (GCurveSource* curve = static_cast<GCurve*>(entry)->GetCurveSource()) {
      // The bounds are the neighbours in the new list, wrapping at its ends: made P, K2, Q against
      // reference P, K1, Q links K2 to K1 between P and Q.
      curve->SetLinkObject(static_cast<GCurve*>(base), made.At((k - 1 + n) % n), made.At((k + 1) % n));
    }
  }
}

void RemoveRepeatedParents(GOutlineSource* record) {
  // Runs backwards so that a removal does not shift entries still to be compared. A, B, B, A
  // becomes A, B, A; the closing repeat stays because it is not next to its twin.
  for (int k = record->GetSrcCount() - 1; k >= 1; --k) {
    if (record->GetAtSrc(k) == record->GetAtSrc(k - 1)) record->RemoveSrcAt(k);
  }
}

void FinishOutlineRecord(GOutlineSource* record, GLayer* layer) {
  if (record->GetSrcCount() == 0) return;
  // If the members were already closed, this makes a double end that the next call removes: A, B,
  // A, A becomes A, B, A.
  record->Add(record->GetAtSrc(0));
  RemoveRepeatedParents(record);
  const int n = record->GetSrcCount();
  for (int k = 0; k < n; ++k) layer->AddObject(record->GetAtSrc(k));
  // The closing repeat makes the last pair the edge back to the start. Pairs with a curve get no
  // line.
  for (int k = 0; k + 1 < n; ++k) {
    GObject* a = record->GetAtSrc(k);
    GObject* b = record->GetAtSrc(k + 1);
    if (!a->Is<GPoint>() || !b->Is<GPoint>() || a == b) continue;
    auto* line = new GLine();
    auto* lineRecord = new GLineSource(line, static_cast<GPoint*>(a), static_cast<GPoint*>(b));
    layer->AddSource(lineRecord);
    layer->AddObject(line);
  }
}
