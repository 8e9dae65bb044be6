// Corner treatments of a seam allowance: how the allowance of a segment meets that of its
// neighbour at a convex corner (docs/seam-allowance.md shows each one).
#pragma once

enum PointSewTypeEum {
  SEW_PLAIN = 0,   // the two cut lines extended to their crossing
  SEW_SQUARE = 1,  // cut square to this segment through the corner point
  SEW_FOLD = 2,    // this segment's cut line mirrored in the neighbour's line (a hem folded back)
  SEW_CUT = 3,     // as SEW_PLAIN, with the tip cut off straight, the extra length back from it
};

constexpr long kSewTypeCount = 4;
