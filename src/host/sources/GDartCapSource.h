// Common base of the dart-cap point records. Their first four parents are the dart's legs
// D-E and F-G (D and F on the outline). The cap is built as if the dart were folded along its
// centre line (from the midpoint of D and F to the midpoint of E and G) and pressed onto the
// F side: the seam beyond F, mirrored in leg F-G, meets the centre line at the cap's peak.
#pragma once
#include "host/sources/GPointSource.h"

class GSeamPath;

class GDartCapSource : public GPointSource {
  VEXA_DECLARE_CLASS(GDartCapSource)
 public:
  GDartCapSource() = default;
  GDartCapSource(GPoint* result, GPoint* d, GPoint* e, GPoint* f, GPoint* g);

 protected:
  // The four leg points, or null when one is missing.
  bool Legs(const GPoint*& d, const GPoint*& e, const GPoint*& f, const GPoint*& g) const;
  // Two points of the centre line; false when they coincide.
  bool CentreLine(double& ax, double& ay, double& bx, double& by) const;
  // The seam along parent `neighbour`. In the point form (the record has `pointFormCount`
  // parents) it starts at the parent after the neighbour, in the curve form at the leg end
  // `leg`; `other` is the far leg end.
  bool Seam(int neighbour, int pointFormCount, const GPoint& leg, const GPoint& other, GSeamPath& seam) const;
};
