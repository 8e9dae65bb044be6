// A curve: a polyline sampled by its GCurveSource from the curve's points (see GCurveModel).
#pragma once
#include "host/objects/GPolyline.h"

class GCurveSource;

class GCurve : public GPolyline {
  VEXA_DECLARE_CLASS(GCurve)
 public:
  GCurve() = default;
  // The curve's record, or null.
  GCurveSource* GetCurveSource() const;
};
