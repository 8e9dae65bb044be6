// A closed polyline: a piece's contour, an outline half, a ply or a pleat outline.
#pragma once
#include "host/objects/GPolyline.h"

class GOutline : public GPolyline {
  VEXA_DECLARE_CLASS(GOutline)
 public:
  GOutline() = default;

  bool IsClosed() const override { return true; }
  // Nonzero when (x, y) lies inside the contour (even-odd rule).
  BOOL PtIsIn(double x, double y) const;
  // Nonzero when (x, y) lies on the contour, within GLine::kOnTolerance.
  BOOL PtInOutline(double x, double y) const;
  // Moves (x, y) to the crossing of the line (x1, y1)-(x2, y2) with the contour nearest to it;
  // FALSE, leaving (x, y), when the line crosses no segment.
  BOOL IntersectPoint(double* x, double* y, double x1, double y1, double x2, double y2, int mode) const;
  // The crossings of the line a-b with the contour nearest to a and nearest to b, with the
  // indexes of the segments they lie on; returns how many distinct crossings were found (0-2).
  int IntersectPoint(double* x1, double* y1, int* i1, double* x2, double* y2, int* i2, double ax, double ay,
                     double bx, double by) const;
  // As InterceptPolyline, but walking the contour backwards.
  void RevrseInterceptPolyline(double x1, double y1, double x2, double y2, std::vector<double>& xs,
                               std::vector<double>& ys) const;

  void Draw(GDC* gdc) override;

 private:
  struct Crossing {
    double x, y, along;
    int segment;
  };
  std::vector<Crossing> LineCrossings(double ax, double ay, double bx, double by) const;
};
