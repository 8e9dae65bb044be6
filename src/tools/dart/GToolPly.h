// Ply: a mark of the current piece kept in its list of plies, chosen by the second click.
// A band: between two outline points P1 and P2, reaching into the piece to the depth of a
// third click inside it; its outline runs P1, R1, R2, P2 with R1 and R2 at that depth across
// P1-P2 at P1 and at P2 (the depth a value of the piece), notched at P1 and P2 and marked at
// R1 and R2. A path: from P1 along points and curves of the piece to another outline point,
// notched at its ends and marked at its other points, its curves linked copies of the picked
// ones. The outline does not change; no dialog opens.
#pragma once
#include "framework/GPickTool.h"

class GCurve;

class GToolPly : public GPickTool {
 public:
  GToolPly(GDocument* pDoc, GDesignView* pView);
  ~GToolPly() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnDraw(GDC* gdc) override;
  // Builds the band or the path of the picks; 0, and nothing made, before they are complete.
  int AddToDocument() override;

  // Modes: P1 at most picked; a band (P1, P2, cursor); a path (P1, E2, ..., cursor).
  static constexpr int kUndecided = 0;
  static constexpr int kBand = 1;
  static constexpr int kPath = 2;
  int GetMode() const { return m_mode; }

  // The band's depth value.
  static const char* const kDepthName;

 private:
  // The second pick decides the mode: an outline point P2 a band, a point off the outline or a
  // curve through P1 a path.
  void PickSecond(GObject* hit);
  // A further pick of a path: points off the outline and curves through the point before go
  // on, a point on the outline (on the curve before, if one) completes it.
  void ContinuePath(GObject* hit);
  int AddBand(GPattern* piece);
  int AddPath(GPattern* piece);
  // Ends a command that added the ply: selected, evaluated, one undo step.
  int FinishPly(GPattern* piece, GOutline* ply);
  // The band at the cursor's depth, hatched, with its sides across P1-P2.
  void DrawBand(GDC* gdc) const;

  int m_mode = kUndecided;
};
