// Swing: the user draws a cut path across the current piece, from an outline point (the pivot)
// through points and along curves of the piece to another outline point; the path splits the
// outline into two halves, the user chooses the half that moves and sees it turned about the
// pivot with the mouse, and the final click adds a new piece ("平移") in which that half turns
// about the pivot by the angle "旋转角度", opening a wedge at the path's end point. Only the
// path's two ends shape the result; its inner points and curves serve the split and preview.
#pragma once
#include "tools/spread/GSpreadPatternTool.h"

class GPolyline;

class GToolSwingPattern : public GSpreadPatternTool {
 public:
  GToolSwingPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolSwingPattern() override;

  void Enter() override;
  void Exit() override;
  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  // Turns the chosen half about the pivot into a new piece; 1 when one was added.
  int AddToDocument() override;

  // Idle (no picks); Path: the pivot, the path entries and the cursor point; HalfChoice: then
  // the path (its cursor frozen), the path polyline and the two halves; Swing: then the chosen
  // half, the reference point at the click that chose it and the cursor point.
  enum class Stage { Idle, Path, HalfChoice, Swing };
  Stage GetStage() const { return m_stage; }

  static const char* const kAngleName;

 private:
  void PickPivot(const GPoint& gpt, const GPoint& local);
  void ExtendPath(const GPoint& gpt, const GPoint& local);
  // Splits the outline along the closed path; abandons the command when it does not split.
  void ClosePath();
  void ChooseHalf(const GPoint& local);
  // The polyline through the entries from 0 to `count` - 1: points give their position, curves
  // their stretch between the entries beside them.
  std::unique_ptr<GPolyline> PathPolyline(int count) const;
  // The angle from the pivot's ray through the reference point to its ray through the cursor.
  double SwingAngle() const;

  GPoint* Pivot() const { return m_picks.PointAt(0); }
  // Entries counted back from the end of the half-choice stage.
  GPoint* EndPoint() const { return m_picks.PointAt(m_halfChoiceSize - 5); }
  GPolyline* Path() const;
  GOutline* FirstHalf() const { return m_picks.OutlineAt(m_halfChoiceSize - 2); }
  GOutline* SecondHalf() const { return m_picks.OutlineAt(m_halfChoiceSize - 1); }
  GOutline* ChosenHalf() const { return m_picks.OutlineAt(m_halfChoiceSize); }
  GPoint* ReferencePoint() const { return m_picks.PointAt(m_halfChoiceSize + 1); }

  Stage m_stage = Stage::Idle;
  int m_halfChoiceSize = 0;  // the pick list's size in the half-choice stage
};
