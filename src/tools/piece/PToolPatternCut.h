// Cut: the user clicks points of the work layer, and curves that run between them, one after
// the other, and closes the path on its first point; a new piece ("剪切", " 剪切" in the
// drafting view) follows that path and stays built on its points. The static CopyPattern and
// MirrorPattern are the host's commands on a selected piece: an associated copy ("复制") that
// shares the piece's points, and a mirror-image copy ("对称") in the vertical line through a
// centre point; both are placed directly beside the piece.
#pragma once
#include "framework/GPickTool.h"

class GLayer;
class GPattern;
class GPoint;

class PToolPatternCut : public GPickTool {
 public:
  static constexpr COLORREF kPathColor = 0x0000FF;

  PToolPatternCut(GDocument* pDoc, GDesignView* pView);

  int IsUsable() override { return IsLayerToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // A new piece of `pLayer` whose outline shares the piece's points (its curves are
  // key-point copies bounded by the same neighbours); null without a piece or outline.
  static GPattern* CopyPattern(GDocument* pDoc, GLayer* pLayer, GPattern* pPiece);
  // A new piece of `pLayer` whose every point mirrors the piece's in the vertical line through
  // the centre (the outline's first point when null); null without a piece, outline or centre.
  static GPattern* MirrorPattern(GDocument* pDoc, GLayer* pLayer, GPattern* pPiece, GPoint* pCentre);

 private:
  void StartPath(const GPoint& gpt);
  void ContinuePath(const GPoint& gpt);
  // True when the path closes on `hit` (its first point) and would enclose an area.
  bool ClosesOn(const GObject* hit) const;
  // True when `hit` may follow the last entry of the path.
  bool Continues(const GObject* hit) const;
  // The path's entries before the cursor point, with repeats in a row counted once.
  int DistinctEntries() const;
  // The event point in the work layer's coordinates.
  GPoint LocalPoint(const GPoint& gpt) const;
};
