// Full pleat: a dart whose two sides are lines drawn point by point from the apex S. Each line
// runs through points of the current piece and through free positions clicked between them;
// the first line ends on the outline at E1 or, by a right click, at a point inside the piece.
// The second line starts at S again and ends either on the outline at E2 (an open dart opening
// between E1 and E2, notched at both and marked at S) or at the first line's end E (a closed
// dart inside the piece, marked at S and E). The lines become curves of the piece, the dart a
// selected pleat of the piece with its flags; the outline does not change.
#pragma once
#include "framework/GPickTool.h"

class GCurve;

class GToolFullPleate : public GPickTool {
 public:
  GToolFullPleate(GDocument* pDoc, GDesignView* pView);
  ~GToolFullPleate() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void Enter() override;
  void Exit() override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnDraw(GDC* gdc) override;
  // Builds the dart from two finished lines; 0, and nothing made, otherwise.
  int AddToDocument() override;

  // The curve point type of every entry of a line: a point the curve passes through.
  static constexpr double kLinePointType = -1.0;

  // The first line is the pick list (GetPicks); while it is under way its last entry is the
  // cursor point. Once finished it has no cursor and the second line is drawn.
  const GPickList& GetSecondLine() const { return m_second; }
  bool IsFirstLineFinished() const { return !m_picks.IsEmpty() && !m_picks.HasCursor(); }

 private:
  GPickList& ActiveLine() { return IsFirstLineFinished() ? m_second : m_picks; }
  // A click on a point of the piece with the active line under way.
  void ContinueLine(GPickList& line, GPoint* hit, const GPoint& local);
  // The curve of the piece through a finished line's entries: its own points where the piece
  // holds them, new points tied to their neighbouring picked points where the tool made them.
  GCurve* BuildLineCurve(GPattern* piece, const GPickList& line);
  // The piece's point of `line` nearest before (step -1) or after (step +1) entry i, or null.
  static GPoint* NearestPiecePoint(GPattern* piece, const GPickList& line, int i, int step);

  GPickList m_second;
};
