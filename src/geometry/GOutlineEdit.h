// Editing an outline through an outline list: inserting a point where it lies (on a point,
// on a straight edge or on a curve), finding objects and neighbours, replacing a stretch of
// a piece's outline, and finishing a new outline record with its lines.
#pragma once
#include <vector>

class GCurve;
class GLayer;
class GObject;
class GOutlineSource;
class GPattern;
class GPoint;
class GOutlineList;

// 0 inserted on a point or straight edge (or already present: nothing changes), 1 inserted on
// a curve (the curve now stands on both sides of the point), -1 when the point is not on the
// outline.
int InsertIntoOutline(GOutlineList& list, GPoint* point);
int IndexInOutline(const GOutlineList& list, const GObject* object);
// Where a point stands once placed in an outline list: how it went in (as InsertIntoOutline
// returns) and its index after every point of the same call went in.
struct GOutlinePlace {
  int kind = -1;
  int index = -1;
};
// Inserts all the points in order, then finds each one's index; empty when one is not on the
// outline.
std::vector<GOutlinePlace> PlaceInOutline(GOutlineList& list, const std::vector<GPoint*>& points);
// The curve's key-point copy, added with its record to the layer.
GCurve* AddKeyPointCopy(GLayer* layer, GCurve* curve);
// Replaces the curve at `index` of the list, when it is one, by its key-point copy in the
// layer: the part of a curve split by an inserted point that stays.
void KeepSplitCurve(GOutlineList& list, int index, GLayer* layer);
// The outline neighbours the point would have once inserted into the object's outline; 0 when
// the object has no outline record or the point is not on it.
int FindOutlineNeighbours(GObject* object, GPoint* point, GObject** previous, GObject** next);
// Replaces the stretch of the piece's outline between `from` and `to` by `inserted` with the
// optional objects before and after it, on the side that `reference` chooses; curves cut by
// the ends are replaced by copies bounded by their new neighbours. 0 leaves the outline alone.
int SpliceOutline(GPattern* piece, GObject* inserted, GPoint* reference, GPoint* from, GPoint* to, GObject* before,
                  GObject* after, GObject* beforeBase, GObject* afterBase);
// Links every curve of `made` that differs from the entry at the same index of `reference`
// to that entry (its base curve), bounded by its neighbours in `made` (taken cyclically).
void RelinkChangedCurves(const GOutlineList& made, const GOutlineList& reference);
// Removes each parent that is the same object as the one before it.
void RemoveRepeatedParents(GOutlineSource* record);
// Closes the record's list, removes repeats, adds every member to the layer and joins each
// pair of consecutive points by a line with its record.
void FinishOutlineRecord(GOutlineSource* record, GLayer* layer);
