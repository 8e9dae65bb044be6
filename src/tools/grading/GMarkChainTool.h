// Base of the grading tools that grade a chain of points: a left click on a graded point of
// any piece of the top layer starts the chain, each further left click on a point of any
// piece (graded or not, the same point again included) extends it, and a right click ends it,
// writing the rules of the chain when the tool accepts it (WriteChain). The points under the
// mouse are searched over every piece, graded points first. Writing the rules is one undo
// step; the graded outlines are left as they were (a double click of the point-grading tool,
// or any edit of the document, regenerates them).
#pragma once
#include <functional>

#include "tools/grading/GMarkBaseTool.h"

class GLayer;
class MarkPointSut;

class GMarkChainTool : public GMarkBaseTool {
 public:
  GMarkChainTool(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}
  ~GMarkChainTool() override;

  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  // Writes the rules of the chain; TRUE when it wrote them (one undo step), FALSE when the
  // chain was refused or a dialog cancelled (nothing changed).
  int AddToDocument() override;
  int IsIdeal() override { return m_picks.IsEmpty() ? TRUE : FALSE; }

  // The point under the global point `gpt` over the pieces of `top` in list order: the first
  // piece holding a rule there gives its rule's point (graded 1); else the first piece with a
  // point there (graded 0). FALSE, with null outputs and graded 0, when there is none.
  static BOOL HitHotMarkPoint(GPattern** pattern, GPoint** point, int* graded, GDC* gdc, GLayer* top, GPoint gpt);

  // The picked points in click order, each with the piece it belongs to.
  int GetChainLength() const { return m_pickedPoints.GetSize(); }
  GPoint* GetChainPoint(int i) const { return m_pickedPoints.GetAt(i); }
  GPattern* GetChainPattern(int i) const { return m_pickedPatterns.GetAt(i); }
  // The press points (owned, global): one per picked point and the one following the mouse.
  int GetPressPointCount() const { return m_picks.GetSize(); }
  GPattern* GetHotPattern() const { return m_hotPattern; }
  GPoint* GetHotPoint() const { return m_hotPoint; }

 protected:
  // The chain is complete enough for the right click to write it.
  virtual bool CanEndChain() const = 0;
  // Writes the rules of the chain (the dialogs it needs included); false when nothing was
  // written.
  virtual bool WriteChain() = 0;

  // The rule of chain point i in its own piece, or null.
  MarkPointSut* ChainRule(int i) const;
  // The rule of chain point i, made (a default rule of that point, appended to its piece's
  // grading data) when the point has none.
  MarkPointSut* ChainTarget(int i) const;
  // Sets every entry k of the target's per-size table to entry(k) = (X, Y), each kept within
  // what an increment holds.
  static void SetTableEntries(MarkPointSut& target, const std::function<void(int k, double& x, double& y)>& entry);
  // The X and Y increments become plain numbers, kept within what an increment holds.
  static void SetIncrements(MarkPointSut& target, double x, double y);

 private:
  // The pieces' points and rules are searched on the top layer; false without one.
  bool FindHot(const GPoint& gpt, GPattern** pattern, GPoint** point, int* graded) const;
  void StartChain(GPattern* pattern, GPoint* point, const GPoint& gpt);
  void ExtendChain(GPattern* pattern, GPoint* point, const GPoint& gpt);
  // No chain, no hot point.
  void Abandon();
  GPoint* PressPoint(int i) const { return m_picks.PointAt(i); }

  GPattern* m_hotPattern = nullptr;
  GPoint* m_hotPoint = nullptr;
  CTypedPtrArray<CPtrArray, GPoint*> m_pickedPoints;
  CTypedPtrArray<CPtrArray, GPattern*> m_pickedPatterns;
};
