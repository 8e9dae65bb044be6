/*
 * Turns positions in an outline record into segments with explicit ends, and samples them. List
 * asks At for a curve segment first and then for an edge; a point followed by a curve yields
 * nothing, since the curve's own segment starts at that point.
 */
#include "host/sources/GOutlineSegments.h"

#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/sources/GMemberPath.h"
#include "host/sources/GOutlineSource.h"

std::vector<GOutlineSegment> GOutlineSegments::List(const GOutlineSource& record) {
  std::vector<GOutlineSegment> segments;
  const int count = record.GetMemberCount();
  for (int k = 0; k < count; ++k) {
    GOutlineSegment segment;
    if (At(record, k, 1, segment) || At(record, k, 0, segment)) segments.push_back(segment);
  }
  return segments;
}

bool GOutlineSegments::At(const GOutlineSource& record, int index, int flag, GOutlineSegment& segment) {
  const int count = record.GetMemberCount();
  if (index < 0 || index >= count || count < 2) return false;
  GObject* element = record.GetAtSrc(index);
  GObject* next = record.GetAtSrc((index + 1) % count);
  if (!element || !next) return false;
  if (flag == 0) {
    if (!element->Is<GPoint>() || !next->Is<GPoint>()) return false;
    segment = GOutlineSegment{element, next, 0, nullptr};
    return true;
  }
  // Adding count before the modulo keeps the index from going negative: with 5 members, the one
  // before index 0 is (0 - 1 + 5) % 5 = 4.
  GObject* before = record.GetAtSrc((index - 1 + count) % count);
  if (!element->Is<GCurve>() || !before) return false;
  segment = GOutlineSegment{before, next, 1, element};
  return true;
}

void GOutlineSegments::Sample(const GOutlineSegment& segment, std::vector<double>& xs, std::vector<double>& ys) {
  xs.clear();
  ys.clear();
  if (segment.curve) {
    // In the middle of an open chain the curve is bounded by both neighbours, and no edge leads
    // back from end to start.
    GMemberPath::Sample({segment.start, segment.curve, segment.end}, false, xs, ys);
  } else {
    GMemberPath::Sample({segment.start, segment.end}, false, xs, ys);
  }
}
