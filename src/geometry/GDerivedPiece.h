// Making a new piece from a piece, the one algorithm behind mirror, dart transfer and the
// spreads: a new piece of the top layer with its outline record; images of the source's
// members under a map (GImageMap), each added with its record; key-point copies of the curves
// a pick splits; then the outline (changed curves re-linked to the members they stand for,
// closed, finished with the lines of its straight edges) and the placement, name, fabric groups
// and hand-over to the top layer. A piece never finished is discarded with its outline record.
#pragma once
#include <vector>

#include "geometry/GImageMap.h"
#include "platform/CString.h"

class GCurve;
class GLayer;
class GObject;
class GOutlineList;
class GOutlineSource;
class GPattern;
class GPoint;

class GDerivedPiece {
 public:
  // A new piece of `top` made from `source` (taking over its properties), with an empty
  // outline record.
  GDerivedPiece(GLayer* top, GPattern* source);
  ~GDerivedPiece();
  GDerivedPiece(const GDerivedPiece&) = delete;
  GDerivedPiece& operator=(const GDerivedPiece&) = delete;

  GPattern* Piece() const { return m_piece; }
  GOutlineSource* Outline() const { return m_outline; }

  // The image of a member under the map, added to the new piece with its record: a new point
  // or curve. A point has one image under a map, which the images of the curves through it
  // share, so that the outline and its curves meet in one point. Any other member is returned
  // as it is.
  GObject* AddImage(GObject* member, const GImageMap& map);
  GPoint* AddPointImage(GPoint* base, const GImageMap& map);
  GCurve* AddCurveImage(GCurve* base, const GImageMap& map);
  // The curve's key-point copy in the new piece, with its record.
  GCurve* AddKeyPointCopy(GCurve* curve);
  // The curve's key-point copy bounded by start and end, with its record: one side of a curve
  // that a pick splits.
  GCurve* AddLinkedCopy(GCurve* curve, GObject* start, GObject* end);
  // Replaces the curve at `index` of the list, when it is one, by its key-point copy in the
  // new piece: the part of a split curve that stays.
  void KeepSplitCurve(GOutlineList& list, int index);
  // When `end` starts (or ends) the kept stretch and a curve it split follows (or precedes)
  // it, that curve becomes its key-point copy.
  void KeepSplitCurveAtEnds(GOutlineList& kept, const GObject* end);
  // The outline record from `members` in order, each curve that differs from the entry of
  // `reference` at the same index linked to that entry; then closed and finished.
  void SetOutline(const GOutlineList& members, const GOutlineList& reference);
  // Places the piece `offset` (logical length) off its source in x and y, names it and adds it
  // with its outline record to the top layer, which owns both from then on; it joins the
  // layer's fabric groups that hold its source.
  void Finish(const CString& name, double offset);
  // As Finish, placed (dx, dy) off its source (or off `placedBy` when given), in global
  // coordinates.
  void FinishMoved(const CString& name, double dx, double dy, const GLayer* placedBy = nullptr);

  // Cut from the same fabric as its source: `piece` joins every fabric group of `top` that
  // holds `source`, so that it can get its seam allowance like the source.
  static void JoinSourceGroups(GLayer* top, GPattern* source, GPattern* piece);

 private:
  struct PointImage {
    GPoint* base;
    GImageMap map;
    GPoint* image;
  };

  GLayer* m_top;
  GPattern* m_source;
  GPattern* m_piece;
  GOutlineSource* m_outline;
  bool m_finished = false;
  std::vector<PointImage> m_pointImages;
};
