// Frame grading: the grading frames of the current piece. Two clicks on points of the piece
// define a frame (a frame already starting at the first point is redefined instead), a right
// click on a frame marks it for deletion and the next left click deletes it; the frame of the
// point under the mouse is drawn, every frame while Ctrl is held. Every change regenerates the
// graded outlines (docs/grading.md says what a frame does to them) and is one undo step.
#pragma once
#include "tools/grading/GMarkBaseTool.h"

class GFrameData;

class GToolFrameMark : public GMarkBaseTool {
 public:
  static constexpr COLORREF kFrameColor = 0x64B464;

  GToolFrameMark(GDocument* pDoc, GDesignView* pView);
  ~GToolFrameMark() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT, CPoint, GPoint) override {}
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override { return TRUE; }
  int IsIdeal() override { return m_picks.IsEmpty() && !m_deletion ? TRUE : FALSE; }

  bool ShowsAllFrames() const { return m_showAll; }
  // The first point of a frame being defined, or null.
  GPoint* GetFirstPoint() const;
  GFrameData* GetHotFrame() const { return m_hot; }
  GFrameData* GetDeletionFrame() const { return m_deletion; }

 private:
  void DefineFrame(GPattern* piece, GPoint* second);
  // After a change: no pick, nothing marked, the nest regenerated (one undo step).
  void EndChange(GPattern* piece);
  GPoint* PointUnder(const GPoint& gpt) const;
  // The frame while the current piece still holds it, or null.
  GFrameData* Live(GFrameData* frame) const;

  bool m_showAll = false;
  GFrameData* m_hot = nullptr;
  GFrameData* m_deletion = nullptr;
};
