// The preview contour of a hem: a piece's contour extended beyond one of its straight edges by
// the mirror image, in the edge's line, of the strip between the edge and a chord across the
// piece.
#pragma once

class GOutline;
class GPoint;
class GPolyline;

// Fills the empty `out` with the contour of `piece` up to the edge's first end e1 (running the
// contour so that e1 is followed by e2), then the mirror images of the contour from e1 back to
// the chord's far end, of the chord and of the contour from its near end back to e2. The chord
// may be given in either direction. 0, leaving `out` empty, when an argument is missing, e1-e2
// is no segment of the contour, or a chord end does not lie on the contour.
int BuildHemOutline(GOutline* out, const GOutline* piece, const GPolyline* chord, const GPoint* e1, const GPoint* e2);
