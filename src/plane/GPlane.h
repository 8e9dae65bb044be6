// Plane geometry on values: distances, angles, turns, and the point maps (rotation, mirror,
// similarity, displacement) with their degenerate cases. GMath is the legacy door to these;
// both give bit-identical results, so records evaluate the same through either.
//
// Angles are radians, counter-clockwise positive; "left of a->b" is the positive side.
#pragma once
#include "plane/GVec2.h"

namespace GPlane {

double Distance(GVec2 a, GVec2 b);
// Angle at the apex from the direction apex->a to apex->b, in (-pi, pi]; 0 when a or b is the apex.
double Angle(GVec2 apex, GVec2 a, GVec2 b);
// +1 for a left turn a->b->c, -1 for a right turn, 0 when collinear (relative tolerance).
int Direct(GVec2 a, GVec2 b, GVec2 c);

// p turned about the centre by the angle.
GVec2 Rotate(GVec2 p, GVec2 centre, double angle);
// Foot of the perpendicular from p on the line a-b; false (and a) when a and b coincide.
bool Foot(GVec2 p, GVec2 a, GVec2 b, GVec2& foot);
// Mirror of p in the line a-b; p itself when a and b coincide.
GVec2 Reflect(GVec2 p, GVec2 a, GVec2 b);
// The point that stands to to1-to2 as p stands to from1-from2 (the similarity carrying from1
// onto to1 and from2 onto to2); a translation by to1 - from1 when from1 and from2 coincide.
GVec2 Similar(GVec2 p, GVec2 from1, GVec2 from2, GVec2 to1, GVec2 to2);
// p moved by `along` in the direction a->b and by `across` to its left; false (p unchanged)
// when a and b coincide.
bool Displace(GVec2 p, GVec2 a, GVec2 b, double along, double across, GVec2& moved);
// Crossing of the lines a1-a2 and b1-b2; false when they are parallel or either is degenerate.
bool Intersect(GVec2 a1, GVec2 a2, GVec2 b1, GVec2 b2, GVec2& crossing);
// Position of p's projection along a->b as a ratio (0 at a, 1 at b); 0 when a and b coincide.
double Scale(GVec2 p, GVec2 a, GVec2 b);

}  // namespace GPlane
