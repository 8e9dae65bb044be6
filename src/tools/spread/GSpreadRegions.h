// The regions of an outline list cut by the lines of a slash-and-spread command: the strips
// between consecutive cuts (each moving with the cut at its start), the region beyond the
// last cut (moving with it) and the fixed region. Positions are outline list indexes, taken
// as a circle; every test is strict, so the cut points themselves are fixed.
#pragma once
#include "tools/spread/SpreadCutSut.h"

class GOutlineList;
class GPoint;

class GSpreadRegions {
 public:
  // Strip k, side 1: strictly inside the arc from a(k) to a(k+1) that avoids b(k); side 2:
  // the arc from b(k) to b(k+1) that avoids a(k); the first k that applies decides. Beyond
  // the last cut: strip n-1, side 0. Fixed: both -1.
  static void ClassifyOutlineIndex(int& strip, int& side, const SpreadCutArray& cuts, int position);
  // The four positions a(0), a(n-1), b(n-1), b(0) are distinct and stand in this circular
  // order (either way round), and the position lies strictly inside the arc from a(n-1) to
  // b(n-1) that holds neither a(0) nor b(0).
  static bool IsBeyondLastCut(const SpreadCutArray& cuts, int position);
  // Makes the closed list start (and end) at its first point of the fixed region that is no
  // cut point, dropping the doubled closing member on the way; false when there is none.
  // The cuts' positions must be current; they are stale afterwards.
  static bool RotateOutlineToFixedVertex(GOutlineList& list, const SpreadCutArray& cuts);
  // Makes the closed list start (and end) at its member `start`: the members from there to the
  // end, those before it and the start once more, each member that repeats the one before it
  // dropped (the doubled closing member).
  static void RotateOutlineToStart(GOutlineList& list, int start);
  // The first cut whose first point (end 1) or second point (end 2) is the point, the first
  // point compared before the second; -1 and -1 when no cut has it.
  static void FindCutOfPoint(int& cut, int& end, const SpreadCutArray& cuts, const GPoint* point);

 private:
  // Strictly inside the circular arc from `from` to `to` that does not hold `avoided`.
  static bool InsideArc(int position, int from, int to, int avoided);
  // a, b, c stand in increasing circular order.
  static bool InCircularOrder(int a, int b, int c);
  static bool IsCutPoint(const SpreadCutArray& cuts, const GPoint* point);
};
