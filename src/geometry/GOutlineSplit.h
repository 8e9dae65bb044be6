// Cutting a piece's contour into two closed halves, along a chord between two picked points
// or along a drawn path. The picked coordinates are the caller's copies: the points keep
// their positions.
#pragma once

class GOutline;
class GPolyline;

// half1 runs from A forwards along the contour to B and back along the chord; half2 is the
// rest. 0 (both halves empty) when an end does not meet the contour, both ends lie on one
// contour segment, or the chord runs along the contour, leaving a half without area (two
// points of one straight outline edge).
int SplitOutlineByChord(GOutline* half1, GOutline* half2, GOutline* outline, double* ax, double* ay, double* bx,
                        double* by);
// As SplitOutlineByChord, closing each half along the path; a path drawn against the
// contour's running direction is reversed in place first.
int SplitOutlineByPolyline(GOutline* half1, GOutline* half2, GOutline* outline, GPolyline* polyline);
