// The curve model. A curve passes through its key points (the first and last always count).
// Between two consecutive key points:
//  - with free points between them, the segment is the Bezier curve whose control polygon is
//    the first key point, the free points in order and the second key point;
//  - without, it is the cubic Hermite segment whose tangent at each key point is half the
//    difference of that point's neighbours in the point list (one-sided at the ends), so that
//    a curve of two points is straight and a curve of key points alone is a smooth spline.
// Segments are flattened by de Casteljau subdivision until the control polygon lies within
// kChordTolerance of its chord, so sampling is deterministic and every key point is a sample.
#pragma once
#include <vector>

class GCurveModel {
 public:
  static constexpr double kChordTolerance = 0.001;  // centimetres

  static void Sample(const std::vector<double>& px, const std::vector<double>& py, const std::vector<bool>& isKey,
                     double tolerance, std::vector<double>& xs, std::vector<double>& ys);

 private:
  static void FlattenBezier(std::vector<double> cx, std::vector<double> cy, double tolerance, int depth,
                            std::vector<double>& xs, std::vector<double>& ys);
};
