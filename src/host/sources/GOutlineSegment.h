// A segment of an outline record as the seam tools name it: a straight edge from a point to
// the next one (flag 0), or a curve with the members before and after it (flag 1).
#pragma once

class GObject;

struct GOutlineSegment {
  GObject* start = nullptr;
  GObject* end = nullptr;
  int flag = 0;
  GObject* curve = nullptr;  // the curve of a flag-1 segment
};
