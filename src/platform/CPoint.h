// Integer device point of mouse events.
#pragma once

class CPoint {
 public:
  CPoint() = default;
  CPoint(int px, int py) : x(px), y(py) {}
  friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
  int x = 0;
  int y = 0;
};
