// Dart transfer: picks a dart's apex A, its leg ends B and C and a new position D on the
// current piece's outline, and makes a new piece ("转移省") in which the stretch of outline from
// D to B turns about A by the dart angle (B onto the ray A-C): the old dart closes and a dart
// of the same angle opens at D, with legs D-A and A-D′. The new piece stays derived from the
// picked one.
#pragma once
#include <vector>

#include "framework/GPatBaseTool.h"

class GCurve;
class GDartTransferLayout;
class GOutlineList;

class GToolTransPattern : public GPatBaseTool {
 public:
  GToolTransPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolTransPattern() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;
  int IsIdeal() override { return m_picks.IsEmpty() ? 1 : 0; }

  // Pick-list states: the picks made so far followed by the cursor point.
  static constexpr int kIdle = 0;
  static constexpr int kApex = 2;
  static constexpr int kFirstLeg = 3;
  static constexpr int kSecondLeg = 4;
  static constexpr int kNewPosition = 5;
  const CPtrArray& GetPicks() const { return m_picks; }

 private:
  GPoint* PickAt(int i) const { return static_cast<GPoint*>(m_picks.GetAt(i)); }
  GPoint* Cursor() const { return PickAt(m_picks.GetSize() - 1); }
  // Deletes the cursor point and empties the pick list.
  void DropPicks();
  // The dart triangle A, B, X hatched, its legs and the dotted line B-X across its opening.
  static void DrawDartOpening(GDC* gdc, const GPoint& apex, const GPoint& leg1, const GPoint& leg2);

  // A new point of `piece` at `base` turned about the apex from B towards C, with its record.
  static GPoint* AddTurnedPoint(GPattern* piece, GPoint* base, GPoint* apex, GPoint* from, GPoint* to);
  // The replacement of every member: turned images over the stretch, the members elsewhere.
  static std::vector<GObject*> TurnStretch(const GDartTransferLayout& layout, GLayer* top, GPattern* piece,
                                           GPoint* apex, GPoint* from, GPoint* to);
  // The pieces of curves split by C or D on the fixed side become key-point copies (once each).
  static void CopySplitCurves(const GDartTransferLayout& layout, GLayer* top, GPattern* piece,
                              std::vector<GObject*>& moved);
  static void AddCurveWithRecord(GPattern* piece, GCurve* curve);

  CPtrArray m_picks;
};
