// One segment of a piece's outline as the seam-allowance construction takes it: its samples
// from its start to its end and the allowance asked at each end.
#pragma once
#include <vector>

struct GSeamEnd {
  double width = 0.0;  // allowance width at this end, cm
  long type = 0;       // PointSewTypeEum: treatment of the corner at this end
  double extra = 0.0;  // the treatment's length (the cut of a SEW_CUT corner), cm
};

struct GSeamSegment {
  std::vector<double> xs;
  std::vector<double> ys;
  GSeamEnd start;
  GSeamEnd end;
  bool straight = false;  // the cut line runs straight from the start's offset to the end's
};
