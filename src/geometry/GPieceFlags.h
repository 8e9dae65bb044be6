// The flags that mark a dart's or ply's points on a piece, each a flag of the piece with its
// record (adopted by the piece): a notch at an outline point, a drill mark at a point inside.
#pragma once

class GComLine;
class GPattern;
class GPoint;

// A notch into the piece at the point, perpendicular to the outline (GOuterFlagSource).
GComLine* AddOutlineNotch(GPattern* piece, GPoint* at);
// A drill cross centred on the point (GInnerFlagSource).
GComLine* AddInnerMark(GPattern* piece, GPoint* at);
