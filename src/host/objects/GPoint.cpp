/*
 * Gives a single coordinate pair the object operations: moving, turning, drawing, hit testing and
 * storage. Move and Rotate write the coordinates directly, while DragBy first asks whether a
 * derivation record governs the point and, if so, leaves the move and its outcome to that record.
 */
#include "host/objects/GPoint.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GMath.h"
#include "host/objects/GSource.h"

VEXA_IMPLEMENT_CLASS(GPoint, GObject)

BOOL GPoint::PtIsOn(GDC* gdc, double px, double py) const {
  return HitDistance(px, py) <= gdc->HitTolerance() ? TRUE : FALSE;
}

void GPoint::Move(double dx, double dy) {
  x += dx;
  y += dy;
}

BOOL GPoint::DragBy(double dx, double dy) {
  GSource* record = GetSource();
  if (!record) {
    x += dx;
    y += dy;
    return TRUE;
  }
  return record->MoveBy(dx, dy);
}

// GMath::Rotate takes the source point by value, so x and y can be both input and output.
void GPoint::Rotate(double cx, double cy, double angle) { GMath::Rotate(x, y, x, y, cx, cy, angle); }

void GPoint::Draw(GDC* gdc) { gdc->DrawPointMark(x, y); }

// Points on the edge count as inside; a NaN coordinate fails the comparisons.
BOOL GPoint::PtInRect(double x1, double y1, double x2, double y2) const {
  return x >= std::min(x1, x2) && x <= std::max(x1, x2) && y >= std::min(y1, y2) && y <= std::max(y1, y2);
}

double GPoint::HitDistance(double px, double py) const { return GMath::Distance(x, y, px, py); }

bool GPoint::IsFinite() const { return std::isfinite(x) && std::isfinite(y); }

void GPoint::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  fx.Number("x", x);
  fx.Number("y", y);
}
