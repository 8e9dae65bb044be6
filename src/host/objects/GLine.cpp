/*
 * Keeps a segment as two end points and works out moves, turns, hit tests and drawing from those
 * four numbers. Nothing derived from them is cached, so they can be changed directly without a
 * follow-up call.
 */
#include "host/objects/GLine.h"

#include <algorithm>
#include <cmath>

#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GMath.h"
#include "host/objects/GSegment.h"

VEXA_IMPLEMENT_CLASS(GLine, GObject)

BOOL GLine::PtInLine(double x, double y) const { return HitDistance(x, y) <= kOnTolerance ? TRUE : FALSE; }

double GLine::Length() const { return GMath::Distance(x1, y1, x2, y2); }

void GLine::Move(double dx, double dy) {
  x1 += dx;
  y1 += dy;
  x2 += dx;
  y2 += dy;
}

void GLine::Rotate(double cx, double cy, double angle) {
  // The same variables serve as input and output. This works because the inputs are passed by
  // value.
  GMath::Rotate(x1, y1, x1, y1, cx, cy, angle);
  GMath::Rotate(x2, y2, x2, y2, cx, cy, angle);
}

void GLine::Draw(GDC* gdc) { gdc->DrawLine(x1, y1, x2, y2, 0, 0); }

BOOL GLine::PtInRect(double ax, double ay, double bx, double by) const {
  const double lx = std::min(ax, bx), hx = std::max(ax, bx), ly = std::min(ay, by), hy = std::max(ay, by);
  // Both ends inside the box put the whole segment inside; one that merely crosses the box does
  // not count.
  return std::min(x1, x2) >= lx && std::max(x1, x2) <= hx && std::min(y1, y2) >= ly && std::max(y1, y2) <= hy;
}

double GLine::HitDistance(double x, double y) const { return GSegment::Distance(x, y, x1, y1, x2, y2); }

bool GLine::IsFinite() const {
  return std::isfinite(x1) && std::isfinite(y1) && std::isfinite(x2) && std::isfinite(y2);
}

void GLine::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  // A free line has no record to recompute its ends, so it must store them.
  const bool computed = GetSource() != nullptr;
  fx.ComputedNumber("x1", x1, computed);
  fx.ComputedNumber("y1", y1, computed);
  fx.ComputedNumber("x2", x2, computed);
  fx.ComputedNumber("y2", y2, computed);
}
