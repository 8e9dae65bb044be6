// One cut line of a slash-and-spread command: its two picked points, where they are carried by
// the strip before the cut and where they land once the cut is opened, how they sit in the
// outline list, and the two amounts that open it. The cuts of a command form a SpreadCutArray
// in pick order.
#pragma once
#include <vector>

class GData;
class GPoint;

struct SpreadCutSut {
  GPoint* first = nullptr;   // a(k), picked
  GPoint* second = nullptr;  // b(k), picked
  // a(k) and b(k) carried by the strip before the cut (cuts 1 and later), not yet opened.
  GPoint* carriedFirst = nullptr;
  GPoint* carriedSecond = nullptr;
  // a(k) and b(k) after the cut is opened.
  GPoint* openedFirst = nullptr;
  GPoint* openedSecond = nullptr;
  // InsertIntoOutline results: 0 on a vertex or straight edge (or already a member), 1 on a
  // curve, which then stands on both sides of the point.
  int firstKind = -1;
  int secondKind = -1;
  // Positions in the outline list.
  int firstIndex = -1;
  int secondIndex = -1;
  GData* firstAmount = nullptr;   // opening at a(k)
  GData* secondAmount = nullptr;  // opening at b(k)

  // The cut's ends before it opens: the picked points for cut 0, the carried ones after.
  GPoint* StartFirst() const { return carriedFirst ? carriedFirst : first; }
  GPoint* StartSecond() const { return carriedSecond ? carriedSecond : second; }
};

using SpreadCutArray = std::vector<SpreadCutSut>;
