// A path picked through a piece's objects, as the cut, separate and parallel tools take it:
// two points in a row are joined by a straight edge, and a curve stands between two of its own
// points.
#pragma once
#include <vector>

class GObject;
class GPickList;

// True when `next` may follow `last` on such a path (`beforeLast` is the entry before `last`,
// or null): a point after a point, or after a curve that holds it, other than the point the
// curve was entered from; a curve after a point that it holds.
bool ContinuesPath(const GObject* beforeLast, const GObject* last, const GObject* next);
// Appends the samples of the path's first `count` entries: a point adds its position, a curve
// its stretch between the entries on either side of it (skipped without both).
void SamplePath(const GPickList& entries, int count, std::vector<double>& xs, std::vector<double>& ys);
