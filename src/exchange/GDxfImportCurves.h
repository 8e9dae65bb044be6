// The curved stretches of an imported outline. A file gives a curve as its samples, with its
// curve points marked among them: a stretch whose curve through its corners and curve points
// alone gives back every sample keeps those points only (the curve as it was drawn); any
// other keeps every sample as a curve point, so that the curve still passes through them.
// Graded sizes correspond point for point through their turn and curve points.
#pragma once
#include <vector>

#include "exchange/GDxfImportPieces.h"

namespace GDxfImportCurves {

// Gives a closed chain two corners at least: a piece curved all round is broken at two of its
// curve points, as far apart in the chain as they can be.
void EnsureTwoCorners(GImportedChain& chain);

// Grades the base size's outline by the outlines of all sizes (`sizes`, the base size among
// them): their turn and curve points correspond in turn, and every size's samples between two
// of them are taken into the base size at the same share of the arc between the two, so that
// each size's own samples come back. Fills, for each vertex of the new base outline, its shift
// to every size; false when the sizes do not have the same number of turn and curve points.
bool GradeBySizes(GImportedChain& base, const std::vector<GImportedChain>& sizes, std::vector<std::vector<GVec2>>& shifts);

// Drops the samples that the curves through the remaining points give back anyway (within
// GDxfImportPieces::kSamePlace), from the outline (its notches and shifts kept on their
// vertices) and from the internal lines; the samples left are points of their curves.
void DropRedundantSamples(GImportedPiece& piece);

}  // namespace GDxfImportCurves
