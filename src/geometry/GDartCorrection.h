// Truing a piece's outline across a dart whose legs run from D to E and from F to G (D and F
// on the outline): a cap is built at the mouth (crossing cap: two cap curves meeting at the
// cap point; parallel legs: mirrored curves or a single cap point), then spliced into the
// outline between the cap's ends.
#pragma once

class GLayer;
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
// The cap alone for given outer neighbours, M beyond D and L beyond F (each a point or a
// curve), built in `layer`; not built when one of them is missing.
GDartCap BuildDartCapBetween(GLayer* layer, GObject* m, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GObject* l);
// The second stage: the cap spliced into the piece's outline with E as the reference point.
// False, the outline unchanged, when the cap was not built or its ends are not on the outline.
bool SpliceDartCap(GPattern* piece, const GDartCap& cap, GPoint* e);
// Both stages: the cap, then the splice with E as the reference point.
void CorrectDart(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g);
// The second stage where it can only true the outline. Taken at a mouth it does not expect,
// the splice can cut away the rest of the piece instead: then the outline goes back to what
// it was (the cap's objects stay in the layer). True when the outline was trued.
bool SpliceDartCapKeepingOutline(GPattern* piece, const GDartCap& cap, GPoint* d, GPoint* e, GPoint* f);
// Both stages where they can only true the outline (as SpliceDartCapKeepingOutline). When the
// outline is not trued, the piece's layer goes back to what it was as well: no cap is left
// behind. Nothing is done when D and F coincide (no mouth). True when the outline was
// trued.
bool CorrectDartKeepingOutline(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g);
