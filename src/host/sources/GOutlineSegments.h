// Cuts an outline record into the segments the seam tools work on (GOutlineSegment), taking
// its elements cyclically: every straight edge between two points, and every curve from the
// element before it to the element after it.
#pragma once
#include <vector>

#include "host/sources/GOutlineSegment.h"

class GOutlineSource;

class GOutlineSegments {
 public:
  // Every segment in outline order; each one ends where the next one starts.
  static std::vector<GOutlineSegment> List(const GOutlineSource& record);
  // The segment that GOutlineSource::PtIsOnSegment names by its index and flag; false when
  // they name none.
  static bool At(const GOutlineSource& record, int index, int flag, GOutlineSegment& segment);
  // The segment's samples from its start to its end.
  static void Sample(const GOutlineSegment& segment, std::vector<double>& xs, std::vector<double>& ys);
};
