// Record of a dart cap's bend point C2, the shaping point of the cap curve on the D side
// (parents D, E, F, G, C1, then the seam beyond D: its point neighbour M and D, or the
// neighbouring curve M alone).
#pragma once
#include "host/sources/GDartCapSource.h"

class GCurve;

class GSourcePleateCBPoint : public GDartCapSource {
  VEXA_DECLARE_CLASS(GSourcePleateCBPoint)
 public:
  static constexpr int kKind = 17;
  GSourcePleateCBPoint() = default;
  GSourcePleateCBPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1, GPoint* neighbour,
                       GPoint* anchor);
  GSourcePleateCBPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1, GCurve* neighbour);

  int GetKind() const override { return kKind; }

 protected:
  // The crossing of the seam's tangent at D with the mirror, in the centre line, of the line
  // C1-F: the D-side cap curve leaves the seam tangentially and meets the peak at the angle
  // the F side does (for a symmetric dart C2 is D itself).
  bool ComputePosition(double& x, double& y) override;
};
