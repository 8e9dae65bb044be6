// The flags that mark a dart's or ply's points on a piece, each a flag of the piece with its
// record (adopted by the piece): a notch at an outline point, a drill mark at a point inside.
#pragma once

class GPattern;
class GPoint;

// A notch into the piece at the point, perpendicular to the outline (GOuterFlagSource).
void AddOutlineNotch(GPattern* piece, GPoint* at);
// A drill cross centred on the point (GInnerFlagSource).
void AddInnerMark(GPattern* piece, GPoint* at);
