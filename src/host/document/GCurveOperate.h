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
  // Turns the curve's point i from a key point into a free point or back (the first and last
  // points stay key points: 0, nothing changes). A free point gets the builders' middle type.
  static int ReversePointType(GLayer* top, GCurve* curve, int i);
  // A new free point at `at` inside segment `segment` (from 1) of the curve, placed among the
  // segment's free points where it lengthens their control polygon least, kept relative to the
  // segment's key points by its record; added with the record to `layer`. A type below the free
  // types takes the builders' middle type. Null when the curve has no such segment.
  static GPoint* InsertAtFreePoint(GLayer* top, GLayer* layer, GCurve* curve, int segment, double type,
                                   const GPoint& at);
  // Re-samples the curve after its point i moved.
  static int MoveFreePointPos(GLayer* top, GCurve* curve, int i);
};
