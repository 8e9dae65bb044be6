// Multi spread in equal parts: the user picks cut lines across the current piece, two outline
// points each, and closes with a right click; a new piece ("多展等份") opens every cut by the
// same pair of amounts, one at each end of the cut. The part before the first cut stays, each
// later strip moves with the cut before it, so the openings add up along the piece. A single
// cut is a translate ("平移"), whose moving side follows the last mouse position.
#pragma once
#include "tools/spread/GSpreadPatternTool.h"
#include "tools/spread/SpreadCutSut.h"

class GOutlineList;

class GToolMutiSpreadPattern : public GSpreadPatternTool {
 public:
  GToolMutiSpreadPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolMutiSpreadPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  // Spreads the complete cuts of the pick list into a new piece; 1 when one was added.
  int AddToDocument() override;
  int IsIdeal() override { return 0; }

  // The pick list holds the picked points in pick order, then the cursor point.
  static const char* const kSpreadName;

 protected:
  int AddToDocumentForOne();

 private:

  // Cut k from pick list entries 2k and 2k+1.
  SpreadCutArray CutsFromPicks(int count) const;
  // Puts every cut point into the outline list, turns the list to start at a vertex of the
  // fixed region and stores the positions; false when a point is off the outline or no such
  // vertex exists.
  static bool PlaceCuts(GOutlineList& list, SpreadCutArray& cuts);
  static bool StorePositions(const GOutlineList& list, SpreadCutArray& cuts);
  // Cut 0's amounts and opened points, confirmed in the amount editor and registered with the
  // new piece; false (and the new piece discarded) on cancel.
  bool OpenFirstCut(GPattern* piece, GPattern* spread, SpreadCutArray& cuts);
  // Every later cut: its points carried with the strip before it, its own amounts (equal to
  // cut 0's) and its opened points.
  static void OpenLaterCuts(GPattern* spread, SpreadCutArray& cuts);
  // Every member of a strip or beyond the last cut, replaced by its carried copy.
  static void MoveStrips(GDerivedPiece& spread, GOutlineList& work, const SpreadCutArray& cuts);
  // The fixed parts of curves that cut 0 splits, as key-point copies.
  static void KeepCurvesSplitByFirstCut(GDerivedPiece& spread, GOutlineList& work, const SpreadCutArray& cuts);
  // Each cut point doubled into its carried and its opened image, so that every opening is a
  // straight edge; inserted at the same place in both lists.
  static void InsertOpenings(GOutlineList& work, GOutlineList& reference, const SpreadCutArray& cuts);
  // Both edges of every opening as lines.
  static void AddCutLines(GPattern* spread, const SpreadCutArray& cuts);
  static void AddPliesAndFlags(GPattern* spread, const SpreadCutArray& cuts);
  static void CorrectOpenings(GPattern* spread, const SpreadCutArray& cuts);
};
