// Hem: a new piece ("镜像") that is the current piece extended beyond one of its straight
// edges by the mirror image, in the edge's line, of the strip between a path and the edge.
// Point mode: the first click on an outline point starts the path; points and curves of the
// piece follow until a point on the outline ends it; a click on a straight edge then makes
// the piece, its mirrored points and curves derived from the strip. Line mode: the first
// click on a straight edge starts a drag that previews the hem at the dragged depth; the next
// click ends it without a result.
#pragma once
#include "framework/GPickTool.h"

class GLine;
class GOutlineList;

class GToolHemPattern : public GPickTool {
 public:
  GToolHemPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolHemPattern() override;

  int IsUsable() override { return IsPieceToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // Line mode's pick list: the edge line, its ends E1 and E2, the click point and the cursor.
  static constexpr int kLineMode = 5;
  bool IsLineMode() const;
  // Point mode while the path is picked (it ends in the cursor point).
  bool IsTracing() const;

 private:
  void Start(const GPoint& gpt, const GPoint& local);
  void ContinuePath(const GPoint& gpt, const GPoint& local);
  void PickEdge(const GPoint& local);
  // The straight edge of the current piece's outline under the local point.
  bool FindEdge(const GPoint& local, GPoint** e1, GPoint** e2) const;
  void DrawLinePreview(GDC* gdc, GPattern* piece);
  void DrawPath(GDC* gdc) const;
  // The strip between the path and the edge, walking the outline list backwards from beside
  // the edge's first end `lo`: the outline to the nearer path end, the path, the outline from
  // its other end back to the edge's second end `hi`. Empty when an edge end is a path end.
  GOutlineList Strip(const GOutlineList& list, int lo, int hi) const;
};
