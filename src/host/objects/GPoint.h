// A point of a layer, in the layer's coordinates.
#pragma once
#include "host/objects/GObject.h"

class GPoint : public GObject {
  VEXA_DECLARE_CLASS(GPoint)
 public:
  GPoint() = default;
  GPoint(double px, double py) : x(px), y(py) {}
  GPoint(const GPoint& other) = default;
  GPoint& operator=(const GPoint& other) = default;

  // Nonzero when (px, py), in layer coordinates, lies within the hit tolerance of the point.
  BOOL PtIsOn(GDC* gdc, double px, double py) const;

  void Move(double dx, double dy) override;
  // Moves the point as a drag of it does: a point without a derivation record moves itself, a
  // point with one moves through the record (a free or slip point keeps its new place relative
  // to its parents). FALSE, and nothing moves, when the record computes the point.
  BOOL DragBy(double dx, double dy);
  void Rotate(double cx, double cy, double angle) override;
  void Draw(GDC* gdc) override;
  BOOL PtInRect(double x1, double y1, double x2, double y2) const override;
  double HitDistance(double px, double py) const override;
  bool IsFinite() const override;
  void Serialize(GFieldExchange& fx) override;

  double x = 0.0;
  double y = 0.0;
};
