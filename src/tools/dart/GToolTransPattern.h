// Dart transfer: picks a dart's apex A, its leg ends B and C and a new position D on the
// current piece's outline, and makes a new piece ("转移省") in which the stretch of outline from
// D to B turns about A by the dart angle (B onto the ray A-C): the old dart closes and a dart
// of the same angle opens at D, with legs D-A and A-D′. The new piece stays derived from the
// picked one.
#pragma once
#include <vector>

#include "framework/GPickTool.h"

class GDartTransferLayout;
class GDerivedPiece;
class GImageMap;

class GToolTransPattern : public GPickTool {
 public:
  GToolTransPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolTransPattern() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // Pick-list states: the picks made so far followed by the cursor point.
  static constexpr int kIdle = 0;
  static constexpr int kApex = 2;
  static constexpr int kFirstLeg = 3;
  static constexpr int kSecondLeg = 4;
  static constexpr int kNewPosition = 5;

 private:
  // The dart triangle A, B, X hatched, its legs and the dotted line B-X across its opening.
  static void DrawDartOpening(GDC* gdc, const GPoint& apex, const GPoint& leg1, const GPoint& leg2);

  // The replacement of every member: turned images over the stretch (points first, then
  // curves), the members elsewhere.
  static std::vector<GObject*> TurnStretch(const GDartTransferLayout& layout, GDerivedPiece& made,
                                           const GImageMap& turn);
  // The pieces of curves split by C or D on the fixed side become key-point copies (once each).
  static void CopySplitCurves(const GDartTransferLayout& layout, GDerivedPiece& made, std::vector<GObject*>& moved);
};
