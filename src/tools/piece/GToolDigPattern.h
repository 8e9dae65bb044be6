// Dig-out: four picks A, B, C, D on the current piece's outline, lying around it in the cyclic
// order A, C, D, B, make a new piece ("挖掉") of the kept stretch B->D followed by the carried
// stretch C->A under the similarity taking A to B and C to D; the stretches between them are
// left out. The carried points and curves stay derived from their sources and the four picks.
#pragma once
#include <vector>

#include "framework/GPickTool.h"

class GOutlineList;

class GToolDigPattern : public GPickTool {
 public:
  GToolDigPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolDigPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // Pick-list states: idle, A and the cursor point, then B, C and D before the cursor (the
  // command runs as D is picked).
  static constexpr int kIdle = 0;
  static constexpr int kFirst = 2;
  static constexpr int kSecond = 3;
  static constexpr int kThird = 4;
  static constexpr int kComplete = 5;

 private:
  // What becomes of an outline entry in the new piece.
  enum class Role { Removed, Kept, Carried };
  // The roles of the entries of the opened outline list, given the indexes of A, B, C and D;
  // empty when the picks are not distinct or not in the cyclic order A, C, D, B.
  static std::vector<Role> Roles(int n, int a, int b, int c, int d);
};
