// Truing a piece's outline across a dart whose legs run from D to E and from F to G (D and F
// on the outline): a cap is built at the mouth (crossing cap: two cap curves meeting at the
// cap point; parallel legs: mirrored curves or a single cap point), then spliced into the
// outline between the cap's ends.
#pragma once

class GObject;
class GPattern;
class GPoint;

// The cap of the first stage, named by what the splice does with it: `inserted` replaces the
// outline between `from` and `to`, with `before` and `after` beside it, which stand for
// `beforeBase` and `afterBase` of the old outline when those are given.
struct GDartCap {
  bool built = false;
  GObject* inserted = nullptr;    // the cap point
  GPoint* from = nullptr;         // crossing cap: the end of cap curve 1; parallel legs: D
  GPoint* to = nullptr;           // crossing cap: the mirrored cap point; parallel legs: F
  GObject* before = nullptr;      // cap curve 1, or the mid-mirrored curve (null for a point L)
  GObject* after = nullptr;       // cap curve 2, or the mirrored curve (null for a point L)
  GObject* beforeBase = nullptr;  // parallel legs with a curve L: the mirrored curve
  GObject* afterBase = nullptr;   // parallel legs with a curve L: L
};

// The first stage: builds the cap's points and curves in the piece's layer; not built (and
// nothing made) when D or F is not on the outline or an outer neighbour is missing.
GDartCap BuildDartCap(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g);
// Both stages: the cap, then the splice with E as the reference point.
void CorrectDart(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g);
// Both stages where they can only true the outline. Taken at a mouth they do not expect, the
// builders can splice away the rest of the piece instead: then the outline and the piece's
// layer go back to what they were. Nothing is done when D and F coincide (no mouth). True
// when the outline was trued.
bool CorrectDartKeepingOutline(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g);
