// Truing a piece's outline across a dart whose legs run from D to E and from F to G (D and F
// on the outline): a cap is built at the mouth (crossing cap: two cap curves meeting at the
// cap point; parallel legs: mirrored curves or a single cap point), then spliced into the
// outline between the cap's ends.
#pragma once

class GObject;
class GPattern;
class GPoint;

// The first stage: builds the cap's points and curves in the piece's layer and reports them
// in the outputs (any may be null); 1 when built, 0 when D or F is not on the outline.
int BuildDartCap(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g, GObject** out1, GObject** out2,
                 GObject** out3, GObject** out4, GObject** out5, GObject** out6, GObject** out7);
// Both stages: the cap, then the splice with E as the reference point.
void CorrectDart(GPattern* piece, GPoint* d, GPoint* e, GPoint* f, GPoint* g);
