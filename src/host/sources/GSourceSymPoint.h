// Record of a mirrored point, in three forms chosen by the constructor: mirror of the base
// point in the line axis1-axis2, in the vertical line through a centre point, or in the line
// from the midpoint of p1 and p3 to the midpoint of p2 and p4.
#pragma once
#include "host/sources/GPointSource.h"

class GSourceSymPoint : public GPointSource {
  VEXA_DECLARE_CLASS(GSourceSymPoint)
 public:
  static constexpr int kKind = 2;
  GSourceSymPoint() = default;
  GSourceSymPoint(GPoint* result, GPoint* base, GPoint* axis1, GPoint* axis2);
  GSourceSymPoint(GPoint* result, GPoint* base, GPoint* centre);
  GSourceSymPoint(GPoint* result, GPoint* base, GPoint* p1, GPoint* p2, GPoint* p3, GPoint* p4);

  int GetKind() const override { return kKind; }

 protected:
  // The base point (parent 0) mirrored in the axis its form names: parents 1-2 (line form),
  // the vertical through parent 1 (centre form), or mid(1, 3) to mid(2, 4) (two-midpoint form).
  bool ComputePosition(double& x, double& y) override;

 private:
  bool Axis(double& ax, double& ay, double& bx, double& by) const;
};
