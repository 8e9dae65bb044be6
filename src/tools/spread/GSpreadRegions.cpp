/*
 * Sorts the positions of an outline list into the regions that a row of cuts makes, and turns the
 * list to a new start. Classification reads the positions stored in the cuts, not the list, and
 * rests on two strict index tests, InsideArc and InCircularOrder. RotateOutlineToFixedVertex
 * combines both halves: it classifies members until one is fixed, then rotates to it.
 */
#include "tools/spread/GSpreadRegions.h"

#include <algorithm>
#include <vector>

#include "geometry/GOutlineList.h"
#include "host/objects/GPoint.h"

// With cuts 2-12 and 4-10, position 3 is strip 0 side 1, position 11 strip 0 side 2, position 7
// lies beyond the last cut (strip 1, side 0) and position 0 is fixed.
void GSpreadRegions::ClassifyOutlineIndex(int& strip, int& side, const SpreadCutArray& cuts, int position) {
  strip = -1;
  side = -1;
  const int n = static_cast<int>(cuts.size());
  for (int k = 0; k + 1 < n; ++k) {
    const SpreadCutSut& cut = cuts[static_cast<size_t>(k)];
    const SpreadCutSut& next = cuts[static_cast<size_t>(k + 1)];
    if (InsideArc(position, cut.firstIndex, next.firstIndex, cut.secondIndex)) {
      strip = k;
      side = 1;
      return;
    }
    if (InsideArc(position, cut.secondIndex, next.secondIndex, cut.firstIndex)) {
      strip = k;
      side = 2;
      return;
    }
  }
  if (IsBeyondLastCut(cuts, position)) {
    strip = n - 1;
    side = 0;
  }
}

bool GSpreadRegions::IsBeyondLastCut(const SpreadCutArray& cuts, int position) {
  if (cuts.empty()) return false;
  const int p = cuts.front().firstIndex, q = cuts.front().secondIndex;
  const int r = cuts.back().firstIndex, s = cuts.back().secondIndex;
  // With a single cut the first and last cut coincide, the strict order tests fail both ways and
  // no position counts as beyond it.
  const bool forward = InCircularOrder(p, r, s) && InCircularOrder(p, s, q);
  const bool backward = InCircularOrder(q, s, r) && InCircularOrder(q, r, p);
  return (forward || backward) && InsideArc(position, r, s, p);
}

bool GSpreadRegions::RotateOutlineToFixedVertex(GOutlineList& list, const SpreadCutArray& cuts) {
  const int n = list.GetSize();
  int start = -1;
  for (int i = 0; i < n && start < 0; ++i) {
    GObject* member = list.At(i);
    if (!member || !member->Is<GPoint>() || IsCutPoint(cuts, static_cast<GPoint*>(member))) continue;
    int strip, side;
    ClassifyOutlineIndex(strip, side, cuts, i);
    if (strip == -1) start = i;
  }
  if (start < 0) return false;
  RotateOutlineToStart(list, start);
  return true;
}

void GSpreadRegions::RotateOutlineToStart(GOutlineList& list, int start) {
  const int n = list.GetSize();
  if (start <= 0 || start >= n) return;
  // For A B C D A and start 2 the sequence is C D A A B C; dropping the repeated A gives C D A B
  // C, closed again.
  std::vector<void*> sequence;
  for (int i = start; i < n; ++i) sequence.push_back(list.items.GetAt(i));
  for (int i = 0; i < start; ++i) sequence.push_back(list.items.GetAt(i));
  sequence.push_back(list.items.GetAt(start));
  list.items.RemoveAll();
  for (void* member : sequence) {
    if (list.GetSize() > 0 && list.items.GetAt(list.GetSize() - 1) == member) continue;
    list.items.Add(member);
  }
}

void GSpreadRegions::FindCutOfPoint(int& cut, int& end, const SpreadCutArray& cuts, const GPoint* point) {
  cut = -1;
  end = -1;
  for (size_t k = 0; k < cuts.size(); ++k) {
    if (cuts[k].first == point || cuts[k].second == point) {
      cut = static_cast<int>(k);
      end = cuts[k].first == point ? 1 : 2;
      return;
    }
  }
}

bool GSpreadRegions::InsideArc(int position, int from, int to, int avoided) {
  if (from == to) return false;
  const int low = std::min(from, to), high = std::max(from, to);
  // When the avoided position lies between the two ends, the arc wanted is the one across the
  // list's end: from 2 to 10 avoiding 5, positions 11 and 1 are inside and 7 is not.
  if (low < avoided && avoided < high) return position > high || position < low;
  return low < position && position < high;
}

bool GSpreadRegions::InCircularOrder(int a, int b, int c) {
  // One test for each rotation of the order: 7, 9, 2 passes by the third, as 2 < 7 and 7 < 9.
  // Equal positions fail all three.
  return (a < b && b < c) || (b < c && c < a) || (c < a && a < b);
}

bool GSpreadRegions::IsCutPoint(const SpreadCutArray& cuts, const GPoint* point) {
  int cut, end;
  FindCutOfPoint(cut, end, cuts, point);
  return cut >= 0;
}
