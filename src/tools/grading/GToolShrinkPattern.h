// Shrinkage: records over the current piece, each a begin pair and an end pair of its points
// with a shrinkage ratio that the graded outlines take (docs/grading.md). Four clicks on points
// make a record, after its ratio is asked; a click on a record's side away from points edits
// its ratio, also while a record is half picked; a right click abandons the picks, else unmarks the record marked for
// deletion, else marks the record under the pointer, which the next left click deletes. Every
// change regenerates the graded outlines and is one undo step.
#pragma once
#include "tools/grading/GMarkBaseTool.h"

class GShrinkData;

class GToolShrinkPattern : public GMarkBaseTool {
 public:
  static constexpr COLORREF kShrinkColor = 0x64B464;
  // Pick-list sizes: nothing picked, then one, two and three points picked (with the cursor).
  static constexpr int kNoPick = 0;
  static constexpr int kBeginFirst = 2;
  static constexpr int kBeginPair = 3;
  static constexpr int kEndFirst = 4;
  // The reason a ratio outside the shrinkage range is refused.
  static constexpr const char* kRatioExpected =
      "a shrinkage strictly between -100 % and 100 % expected: at 100 % or more no fabric is left to cut";

  GToolShrinkPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolShrinkPattern() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT, CPoint, GPoint) override {}
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override { return TRUE; }
  int IsIdeal() override { return m_picks.IsEmpty() && !m_deletion ? TRUE : FALSE; }

  GShrinkData* GetDeletionRecord() const { return m_deletion; }

 private:
  // Asks the ratio of a record (a copy edited in place); true when confirmed.
  bool AskRatio(GPattern* piece, GData& ratio);
  void EditRatio(GPattern* piece, GShrinkData* record);
  // The fourth point: the record is asked for and, confirmed, added; the picks end either way.
  void CompleteRecord(GPattern* piece);
  void DeleteMarked(GPattern* piece);
  // The record while the current piece still holds it, or null.
  GShrinkData* Live(GShrinkData* record) const;
  void DrawConstruction(GDC* gdc) const;

  GShrinkData* m_deletion = nullptr;
};
