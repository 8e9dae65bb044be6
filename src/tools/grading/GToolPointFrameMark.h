// Point-frame grading: carries point rules from the current piece onto another piece of the
// top layer. A click on a rule of the current piece starts a pairing; each source is paired
// with a point on the outline of the target piece (released over it, or clicked next), further
// clicks on rules add sources, and a right click transfers: each source's rule onto its
// partner and, when asked, along both outlines from every pair (FrameMark). A click on a
// point without a rule creates one, a box highlights rules, a right click on a rule marks it
// for deletion, as in point grading.
#pragma once
#include "tools/grading/GToolPointMark.h"

class GToolPointFrameMark : public GToolPointMark {
 public:
  static constexpr int kPairing = kCopyToPoint;

  GToolPointFrameMark(GDocument* pDoc, GDesignView* pView);
  ~GToolPointFrameMark() override;

  void Enter() override;
  void Exit() override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;

  // The transfer, after asking whether to grade along the outlines (Yes, No, Cancel): pairs
  // is [source 1, target 1, source 2, target 2, ...]. Each source's rule is pasted onto its
  // partner (made when missing); with Yes, from every pair the further outline points of the
  // source pass their rules on to the corresponding outline points of the target, counted in
  // points, until the walk reaches another pair's source point or comes round to the pair.
  // True when a rule was written.
  static bool FrameMark(GPattern* source, GPattern* target, const CTypedPtrArray<CPtrArray, GPoint*>& pairs);

  GPattern* GetTargetPattern() const { return m_target; }

 private:
  // A source waits for its target point.
  bool AwaitsTarget() const { return m_highlighted.GetSize() % 2 == 1; }
  void AddSource(GPoint* point, const GPoint& local);
  // The target point under the global point: on the chosen target piece, or on the first
  // other piece of the top layer with a point of its outline there (which becomes the target).
  void TakeTarget(GPattern* piece, const GPoint& gpt);
  void Transfer(GPattern* piece);
  // The cancel also forgets the target piece.
  void Abandon() override;
  // The target piece while it is still a piece of the top layer, or null.
  GPattern* LiveTarget() const;

  GPattern* m_target = nullptr;
};
