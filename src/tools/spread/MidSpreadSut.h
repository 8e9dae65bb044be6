// The cut points and strips of a middle spread. A cut point X of the outline is cut towards
// the middle line P0-P1 along the perpendicular to its foot F; its opening gets four corners
// once it is built. Between two neighbouring cuts lies a strip, laid along the bent middle
// curve about its anchor S, its feet landing at Y and Z.
#pragma once
#include <vector>

class GPoint;

struct MidSpreadPointSut {
  GPoint* point = nullptr;  // X, picked
  GPoint* foot = nullptr;   // F, on the line P0-P1
  int kind = 0;             // how X went into the outline list (1: on a curve it split)
  int index = 0;            // X's position in the outline list
  // The opening at X, as a ply runs round it: the two images of X and the two images of F.
  GPoint* corner[4] = {nullptr, nullptr, nullptr, nullptr};

  bool HasOpening() const { return corner[0] && corner[1] && corner[2] && corner[3]; }
};

struct MidSpreadStripSut {
  GPoint* firstFoot = nullptr;   // F(i)
  GPoint* secondFoot = nullptr;  // F(i+1)
  GPoint* anchor = nullptr;      // S(i), on the middle curve
  GPoint* firstSpread = nullptr;   // Y(i), where F(i) lands
  GPoint* secondSpread = nullptr;  // Z(i), where F(i+1) lands
  GPoint* firstPoint = nullptr;    // X(i)
  GPoint* secondPoint = nullptr;   // X(i+1)
  int firstIndex = 0;
  int secondIndex = 0;
};

using MidSpreadPointArray = std::vector<MidSpreadPointSut>;
using MidSpreadStripArray = std::vector<MidSpreadStripSut>;
