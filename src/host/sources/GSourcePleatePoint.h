// Record of a dart cap's peak C1 (parents D, E, F, G, then the seam beyond F: F and its point
// neighbour L, or the neighbouring curve L alone).
#pragma once
#include "host/sources/GDartCapSource.h"

class GCurve;

class GSourcePleatePoint : public GDartCapSource {
  VEXA_DECLARE_CLASS(GSourcePleatePoint)
 public:
  static constexpr int kKind = 16;
  GSourcePleatePoint() = default;
  GSourcePleatePoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GPoint* anchor, GPoint* neighbour);
  GSourcePleatePoint(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GCurve* neighbour);

  int GetKind() const override { return kKind; }

 protected:
  // Q = the crossing, nearest F, of the seam beyond F with the centre line mirrored in leg
  // F-G; C1 = Q mirrored in F-G, so C1 lies on the centre line and its mirror Q on the seam.
  bool ComputePosition(double& x, double& y) override;
};
