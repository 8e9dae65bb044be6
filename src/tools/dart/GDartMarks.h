// The marks a dart leaves on its piece: the dart kept as a pleat (its outline and record) and
// the notch where a leg meets the outline (drill marks: GPieceFlags). Shared by the tools that
// make or move darts.
#pragma once
#include <initializer_list>

class GData;
class GOutline;
class GPattern;
class GPleatSource;
class GPoint;

// A notch at the leg end `at` on the outline, pointing along the leg towards `inner`.
void AddLegNotch(GPattern* piece, GPoint* inner, GPoint* at);
// Hands the dart to the piece as a pleat: the record gets `members` as its parents in order
// and `values` as the values it reads, is evaluated, and its outline is added to the piece.
GOutline* AddPleatOutline(GPattern* piece, GOutline* outline, GPleatSource* record,
                          std::initializer_list<GPoint*> members, std::initializer_list<GData*> values = {});
// A straight dart with legs legEnd1-apex and legEnd2-apex: the pleat (GPleatSource), a notch
// at each leg end and a drill mark at the apex, in that order.
GOutline* AddStraightDart(GPattern* piece, GPoint* legEnd1, GPoint* apex, GPoint* legEnd2,
                          std::initializer_list<GData*> values = {});
