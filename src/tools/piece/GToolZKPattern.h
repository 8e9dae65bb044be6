// Placket edge: two points of the current piece's outline and a width (value dialog) give a
// flag line of the piece that a placket record (GZKSource) keeps at the width inside the
// outline stretch between the points. A right click on a placket line selects it for
// deletion and the next left click deletes it; a double click on one edits its width.
#pragma once
#include <vector>

#include "framework/GPickTool.h"

class GPolyline;

class GToolZKPattern : public GPickTool {
 public:
  GToolZKPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolZKPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  int IsIdeal() override { return m_picks.IsEmpty() && m_selection.empty() ? 1 : 0; }
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // Pick-list states: idle, the first point and the cursor point, then the second point before
  // the cursor (the dialog opens at once).
  static constexpr int kIdle = 0;
  static constexpr int kFirstPoint = 2;
  static constexpr int kBothPoints = 3;

  const std::vector<GPolyline*>& GetSelection() const { return m_selection; }

 private:
  // The current piece's placket line under the event point, or null.
  GPolyline* FindPlacketLine(const GPoint& gpt) const;
  void DeleteSelection(GPattern* piece);

  std::vector<GPolyline*> m_selection;  // placket lines chosen for deletion
  bool m_clickActed = false;            // the last left click picked a point or deleted lines
};
