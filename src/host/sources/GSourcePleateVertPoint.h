// Record of a leg end of a diamond dart on a straight outline edge: the point of the line a-b
// at a half width across the dart. Parents a, b (the edge), c, d (the side: left of c->d is
// positive) and e, f (the dart's direction); value: the half width.
#pragma once
#include "host/sources/GPointSource.h"

class GData;

class GSourcePleateVertPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourcePleateVertPoint)
 public:
  static constexpr int kKind = 19;
  GSourcePleateVertPoint() = default;
  GSourcePleateVertPoint(GPoint* result, GPoint* a, GPoint* b, GPoint* c, GPoint* d, GPoint* e, GPoint* f,
                         GData* width);

  int GetKind() const override { return kKind; }
  // The line parallel to e->f through the point at `width` across c->d standing at c, as two
  // points, and the foot of e on it (where the dart's side meets the outline); false when
  // c = d or e = f.
  static bool SideLine(const GPoint& c, const GPoint& d, const GPoint& e, const GPoint& f, double width,
                       double line[4], double& footX, double& footY);

 protected:
  // The crossing of the line a-b with the side line.
  bool ComputePosition(double& x, double& y) override;
};
