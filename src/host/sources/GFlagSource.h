// Common base of the flag records: the result is a short polyline (a GComLine for flag
// points, a GPolyline for flag lines) that the subclass computes from its parents; the base
// stores it only when every coordinate is finite.
#pragma once
#include <vector>

#include "host/objects/GSource.h"

class GOutline;
class GPoint;
class GPolyline;

class GFlagSource : public GSource {
  VEXA_DECLARE_CLASS(GFlagSource)
 public:
  // Length of an outline notch and half the span of an inner drill mark, in centimetres.
  static constexpr double kNotchLength = 0.5;
  static constexpr double kMarkArm = 0.25;

  GFlagSource() = default;
  explicit GFlagSource(GPolyline* flag);

  GPolyline* GetFlag() const;
  // The unit normal of the contour at its point nearest to (x, y), pointing into the outline;
  // false when the outline has fewer than three samples.
  static bool InwardNormal(const GOutline& outline, double x, double y, double& nx, double& ny);

 protected:
  // Fills the samples and returns true, or sets the status (Fail) and returns false.
  virtual bool ComputeShape(std::vector<double>& xs, std::vector<double>& ys) = 0;
  void Compute() override;
  bool Fail(const char* why);
  const GPoint* PointAt(int i) const;
};
