// Edits of a curve's own points that the editing tools share.
#pragma once

class GCurve;
class GLayer;
class GPoint;

class GCurveOperate {
 public:
  // Removes a free shaping point (neither first nor last, not a key point) from the curve and
  // deletes it from the document of `layer`; the curve keeps its other points. FALSE, and
  // nothing changes, when the point is not a free point of that curve.
  static int DeleteFreePoint(GLayer* layer, GCurve* curve, GPoint* point);
  // Nonzero when the point is a free shaping point of the curve.
  static int IsFreePointOf(const GCurve* curve, const GPoint* point);
};
