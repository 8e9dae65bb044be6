// Record of the end C3 of a dart cap on the D side (parents D, E, F, G, C1, C2, then the seam
// beyond D: its point neighbour M and D, or the neighbouring curve M alone).
#pragma once
#include "host/sources/GDartCapSource.h"

class GCurve;

class GSourcePleateCEPoint : public GDartCapSource {
  VEXA_DECLARE_CLASS(GSourcePleateCEPoint)
 public:
  static constexpr int kKind = 18;
  GSourcePleateCEPoint() = default;
  GSourcePleateCEPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1, GPoint* c2,
                       GPoint* neighbour, GPoint* anchor);
  GSourcePleateCEPoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* c1, GPoint* c2,
                       GCurve* neighbour);

  int GetKind() const override { return kKind; }

 protected:
  // The point of the seam beyond D, walking away from the dart, at the distance |C2 C1| from
  // C2 (as the F-side cap ends at |F C1| from F): the cap curve C3-C2-C1 is balanced.
  bool ComputePosition(double& x, double& y) override;
};
