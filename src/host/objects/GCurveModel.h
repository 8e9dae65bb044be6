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
#include <cstddef>
#include <vector>

class GCurveModel {
 public:
  static constexpr double kChordTolerance = 0.001;  // centimetres

  static void Sample(const std::vector<double>& px, const std::vector<double>& py, const std::vector<bool>& isKey,
                     double tolerance, std::vector<double>& xs, std::vector<double>& ys);

 private:
  static constexpr int kMaxDepth = 18;
  // Doubles of scratch space one level of subdivision takes per control point: the left and
  // right halves and the working copy, x and y each.
  static constexpr size_t kScratchPerLevel = 6;
  // The flatness test's shortcut: a relative margin around the tolerance, coordinates up to
  // kModerateExtent tolerances (where their rounding stays below a hundredth of the margin),
  // chords of at least 1e-10 tolerances, and a control point's foot at least kInsideChord of
  // the chord from either end.
  static constexpr double kDecisiveMargin = 1e-4;
  static constexpr double kModerateExtent = 4e7;
  static constexpr double kShortestChord = 1e-20;
  static constexpr double kSmallestTolerance = 1e-100;
  static constexpr double kInsideChord = 0.01;

  // Whether every inner control point lies within `tolerance` of the chord. N is the number
  // of control points where the caller knows it, 0 where `count` gives it.
  template <size_t N>
  static bool IsFlat(const double* cx, const double* cy, size_t count, double tolerance);
  // Appends the samples of the Bezier curve with the control points cx, cy (its start
  // excluded). scratch holds kScratchPerLevel doubles per control point for each level below
  // `depth`.
  template <size_t N>
  static void FlattenBezier(const double* cx, const double* cy, size_t count, double tolerance, int depth,
                            double* scratch, std::vector<double>& xs, std::vector<double>& ys);
};
