// One corner of a seam allowance, at the point P where the segment arriving there ("in")
// meets the segment leaving it ("out"). The allowance band of each segment ends square to the
// segment at P; outside a convex corner the two bands leave a wedge open, which the corner
// fills as its treatment says. A concave corner needs no filling: there the bands overlap and
// their union ends at the crossing of the two cut lines.
#pragma once
#include <vector>

#include "host/document/GVector2.h"

using GSeamPolygon = std::vector<GVector2>;

// What a corner needs of the segment on one side of it.
struct GSeamSide {
  GVector2 tangent;       // the segment's direction at P, running along the outline (unit)
  GVector2 normal;        // outward normal of the tangent (unit)
  GVector2 cutDirection;  // direction of the segment's cut line at P (unit)
  double width = 0.0;
  long type = 0;  // PointSewTypeEum
  double extra = 0.0;
};

class GSeamCorner {
 public:
  // No filling reaches farther from P than this many times the larger width.
  static constexpr double kMiterLimit = 10.0;

  // outwardSign: +1 when the outward normals are the tangents turned counter-clockwise (a
  // clockwise outline), -1 otherwise.
  GSeamCorner(const GVector2& at, const GSeamSide& in, const GSeamSide& out, double outwardSign);

  // Appends the polygons that fill the corner (any orientation).
  void Fill(std::vector<GSeamPolygon>& polygons) const;

 private:
  bool IsConvex() const;
  GVector2 OffsetEnd(const GSeamSide& side) const { return m_at + side.normal * side.width; }
  bool WithinLimit(const GVector2& point) const;
  // The crossing of the two cut lines, ahead of the in side's offset end and before the out
  // side's, within the miter limit.
  bool Miter(GVector2& crossing) const;
  // Where the owner's cut line meets the neighbour's line, beyond P.
  bool CutLineMeetsNeighbour(const GSeamSide& owner, const GSeamSide& neighbour, GVector2& meeting) const;
  void FillPlain(std::vector<GSeamPolygon>& polygons) const;
  bool FillSquare(const GSeamSide& owner, const GSeamSide& neighbour, std::vector<GSeamPolygon>& polygons) const;
  bool FillFold(const GSeamSide& owner, const GSeamSide& neighbour, std::vector<GSeamPolygon>& polygons) const;
  bool FillCut(double length, std::vector<GSeamPolygon>& polygons) const;

  GVector2 m_at;
  GSeamSide m_in;
  GSeamSide m_out;
  double m_outwardSign;
};
