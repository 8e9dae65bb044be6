// Regenerates the graded outlines of a piece from its grading data (docs/grading.md): in every
// size a graded point moves by its rule's shift, an outline point without a rule is carried
// along the contour in proportion to its arc length between the graded outline points (members
// and points of member curves) on either side; every point then moves by the line rules it
// lies beside and is scaled about the scale record's point, then stretched by the shrinkage
// records, and curves are resampled through their moved points. The grading base point stays
// in place.
#pragma once
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "host/document/GShrinkData.h"
#include "host/objects/GOutline.h"
#include "host/objects/GPolylineLocator.h"

class GCurve;
class GCurveSource;
class GFrameData;
class GMarkData;
class GMarkGroup;
class GObject;
class GPattern;
class GPoint;
class GSewOutline;
class GShrinkDataArray;
class MarkLineSut;
class MarkPointSut;
class MarkScaleSut;

class GMarkNestBuilder {
 public:
  GMarkNestBuilder(const GPattern& piece, const GMarkData& data, const GMarkGroup& group);

  // One outline per size of the group's range, named after the size, and, when `sew` is
  // given, that size's seam-allowance cut line; none when the piece has no outline record.
  void Build(const GSewOutline* sew, std::vector<std::unique_ptr<GOutline>>& outlines,
             std::vector<std::unique_ptr<GOutline>>& cutLines) const;
  // Where each point of the outline (members and the points of member curves) lies in size
  // index `size`: the places that size's outline is built through.
  std::unordered_map<const GPoint*, std::pair<double, double>> PointPlaces(int size) const;

 private:
  struct Shift {
    double dx = 0.0;
    double dy = 0.0;
  };
  // Points of a size's outline, made on first use at their moved positions.
  using MovedPoints = std::unordered_map<const GPoint*, std::unique_ptr<GPoint>>;
  // The members of a size's outline in outline order, and the moved copy of each base member.
  struct SizeMembers {
    MovedPoints points;
    std::vector<std::unique_ptr<GCurve>> curves;
    std::vector<GObject*> members;
    std::unordered_map<const GObject*, GObject*> byBase;
  };

  // The outline's member points and the points of its member curves: the points whose rules
  // steer the contour.
  std::unordered_set<const GPoint*> OutlinePoints() const;
  void MoveMembers(int size, SizeMembers& moved) const;
  // The graded outline of size index `size`, from its moved members.
  std::unique_ptr<GOutline> BuildSize(int size, const SizeMembers& moved) const;

  // The point's own shift: its rule's; without one, that of the first grading frame holding it,
  // or carried along the contour when it lies on it; false for a point off the contour
  // without a rule or frame.
  bool OwnShift(const GPoint& point, int size, Shift& shift) const;
  // The points each frame holds: those of the outline stretch from its first point on to its
  // second, and the points of the curves in it; a point keeps the first frame holding it.
  void CollectFramed(const GMarkData& data);
  // The shift of a point by the frame holding it; false when none does.
  bool FramedShift(const GPoint& point, int size, Shift& shift) const;
  // The shift a frame's point takes: its rule's, or carried along the contour.
  bool ContourShift(const GPoint& point, int size, Shift& shift) const;
  // The shift carried to arc length `arc` of the contour between the graded points around it.
  Shift CarriedShift(double arc, int size) const;
  // A curve's point k: its own shift, or carried by index between the nearest points of the
  // curve before and after it that have one.
  Shift CurvePointShift(const GCurveSource& curve, int k, int size) const;
  // Where the base size's position (x, y), moved by its point-rule shift `own`, lies in size
  // index `size` before the base point correction: plus the line rules' shifts at (x, y),
  // then scaled about the scale record's point, then stretched by each shrinkage band of the
  // size in turn.
  void Place(double x, double y, const Shift& own, int size, double& px, double& py) const;
  // The shrinkage bands of every size, between the pairs of each record as that size places
  // them without shrinkage; false when a record's ratio cannot be taken.
  bool CollectShrinkage(const GShrinkDataArray& records);
  // The correction that keeps the base point in place in size index `size`.
  Shift BaseCorrection(int size) const;
  GPoint* Moved(MovedPoints& moved, const GPoint& point, const Shift& shift, int size, const Shift& base) const;
  // The curve of a size's outline: resampled through its moved points, or, without a record,
  // its samples carried along the contour. Null when it cannot be built.
  std::unique_ptr<GCurve> MovedCurve(const GCurve& curve, int size, const Shift& base, MovedPoints& moved) const;
  Shift RuleShift(const MarkPointSut& rule, int size) const;

  const GPattern& m_piece;
  // Positions on the contour, found near each point instead of by a scan of the contour.
  GPolylineLocator m_contour;
  const GMarkGroup& m_group;
  std::vector<GObject*> m_members;
  std::unordered_map<const GPoint*, const MarkPointSut*> m_rules;
  std::unordered_map<const GPoint*, const GFrameData*> m_framed;
  std::vector<const MarkLineSut*> m_lines;
  const MarkScaleSut& m_scale;
  // Per size, the shrinkage bands applied in record order; empty while they are collected.
  std::vector<std::vector<GShrinkBand>> m_shrinkBands;
  bool m_shrinkable = true;
  // Graded points on the contour, by arc length.
  std::vector<std::pair<double, const MarkPointSut*>> m_anchors;
  double m_length = 0.0;
};
