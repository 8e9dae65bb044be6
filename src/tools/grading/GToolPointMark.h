// Point grading: a click on a point creates its grading rule, a click on a rule edits its
// increments, a drag from an axis handle turns the rule's axes, a click or a box highlights
// rules, a right click marks a rule for deletion and the next left click deletes it; Copy and
// Paste pass one rule onto the highlighted rules through the clipboard, and a Shift or Ctrl
// click on a rule followed by a click on a point of any piece copies the rule there. Every
// change regenerates the graded outlines; a double click regenerates them from scratch.
#pragma once
#include "tools/grading/GMarkBaseTool.h"

class GMarkData;
class MarkPointSut;

class GToolPointMark : public GMarkBaseTool {
 public:
  static constexpr int kIdle = -1;
  static constexpr int kRotating = 0;
  static constexpr int kDeletePending = 1;
  static constexpr int kBoxSelecting = 201;
  static constexpr int kCopyToPoint = 202;
  // A box less wide and less high than this (centimetres) selects nothing.
  static constexpr double kMinBoxSize = 1.0;

  GToolPointMark(GDocument* pDoc, GDesignView* pView);
  ~GToolPointMark() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override { return TRUE; }
  int IsIdeal() override;
  int CanCopy() override { return TRUE; }
  int CanPaste() override { return ClipBoardHoldsRules() ? TRUE : FALSE; }
  void Copy() override;
  void Paste() override;

  int GetState() const { return m_state; }
  // The pick list holds the press points of a drag (owned, in the piece's coordinates).
  int GetPressPointCount() const { return m_picks.GetSize(); }
  const CTypedPtrArray<CPtrArray, MarkPointSut*>& GetSelectedMarks() const { return m_selectedMarks; }
  const CTypedPtrArray<CPtrArray, GPoint*>& GetHighlighted() const { return m_highlighted; }

 protected:
  // Steps the point-frame tool shares: a new rule on a point, deleting the marked rules, the
  // box selection, a drag's two press points, the right-click cancel.
  void CreateRule(GPattern* piece, GPoint* point);
  void DeleteSelected(GPattern* piece);
  void EndBox(UINT flags, GPattern* piece);
  void StartDrag(const GPoint& local, int state);
  // Right click cancel: no selection, drag or highlight; idle.
  virtual void Abandon();
  GPoint* PressPoint(int i) const { return m_picks.PointAt(i); }

  int m_state = kIdle;
  CTypedPtrArray<CPtrArray, MarkPointSut*> m_selectedMarks;
  CTypedPtrArray<CPtrArray, GPoint*> m_highlighted;

  // The steps the automatic tool's point modes share.
  void ClickIdle(UINT flags, const GPoint& gpt, const GPoint& local, GPattern* piece);
  void EditRule(GPattern* piece, MarkPointSut* rule);
  void CopyToPoint(GPattern* piece, const GPoint& gpt);
  void EndRotation(GPattern* piece);
  // Copies the rule of each source point onto its target point (pairs: [source, target, ...]),
  // asking the copy dialog once per pair; a cancel stops the whole copy.
  void CopyMark(GPattern* source, GPattern* target, const CTypedPtrArray<CPtrArray, GPoint*>& pairs);
  // The first record, in index order, with an axis handle under the local point, or null.
  MarkPointSut* FindHandle(GPattern* piece, const GPoint& local) const;
  // A point of any piece of the top layer lies under the global point.
  bool AnyPieceHasPointAt(const GPoint& gpt) const;
  // The record being rotated, while the piece still holds it, or null.
  MarkPointSut* RotatedRecord(GPattern* piece) const;
  // The rotated record's angle with the drag so far.
  double LiveAngle(const MarkPointSut& rule) const;

  void HighlightOnly(GPoint* point);

  // The rules' axes, the highlighted ones red, and the feedback of the state, a rotation
  // under way in `rotationColor`.
  void DrawRules(GDC* gdc, GPattern* piece, COLORREF rotationColor) const;
  void DrawStateFeedback(GDC* gdc, GPattern* piece, COLORREF rotationColor) const;
};
