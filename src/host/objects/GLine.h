// A straight segment of a layer, usually an outline edge kept by a GLineSource.
#pragma once
#include "host/objects/GObject.h"

class GLine : public GObject {
  VEXA_DECLARE_CLASS(GLine)
 public:
  GLine() = default;
  GLine(double ax, double ay, double bx, double by) : x1(ax), y1(ay), x2(bx), y2(by) {}

  // Nonzero when (x, y) lies on the segment, within kOnTolerance.
  BOOL PtInLine(double x, double y) const;
  double Length() const;

  void Move(double dx, double dy) override;
  void Rotate(double cx, double cy, double angle) override;
  void Draw(GDC* gdc) override;
  BOOL PtInRect(double ax, double ay, double bx, double by) const override;
  double HitDistance(double x, double y) const override;
  bool IsFinite() const override;
  void Serialize(GFieldExchange& fx) override;

  // Positions closer than this (centimetres) to a contour count as lying on it.
  static constexpr double kOnTolerance = 1e-6;

  double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
};
