// Delete: the first click picks an object of the work layer (or a ply, pleat or flag of the
// current piece) and shows, in the deletion colour, everything its deletion takes along; the
// second click asks "是否确定需要删除?" and deletes on yes. A click on a curve selects it; a
// free shaping point of the selected curve is then removed from it without a question.
#pragma once
#include "host/toolbase/GBaseTool.h"
#include "platform/CPtrArray.h"
#include "platform/CTypedPtrArray.h"

class GLayer;

class GToolDelete : public GBaseTool {
 public:
  static constexpr COLORREF kSelectColor = 0x64B464;
  static constexpr COLORREF kDeleteColor = 0x3232C8;
  // The piece's parts a click in the piece view picks before its layer's objects: plies,
  // pleats and flag points.
  static constexpr long kPieceParts = 0xD00000;

  GToolDelete(GDocument* pDoc, GDesignView* pView);

  int IsIdeal() override;
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;

  GObject* GetOwner() const { return m_pOwner; }
  GObject* GetTarget() const { return m_pTarget; }
  long GetPart() const { return m_part; }
  const CTypedPtrArray<CPtrArray, GObject*>& GetVictims() const { return m_victims; }

 private:
  // True when another piece under the click was made current (the click is used up).
  bool SelectOtherPattern(const GPoint& gpt);
  void Pick(const GPoint& gpt);
  // Prepares the deletion of `object`: every victim listed for the preview.
  void PrepareDeletion(GObject* object);
  // A free point of the selected curve that nothing else depends on.
  bool IsLoneFreePointOfSelection(GObject* object);
  void Delete();
  // The object of the layer's kinds (points, lines, curves) or, in the piece view, the
  // current piece's part under the event point; `fromPiece` tells which one answered.
  GObject* FindUnder(const GPoint& gpt, long* part, bool* fromPiece);

  GObject* m_pOwner = nullptr;
  long m_part = 0;
  GObject* m_pTarget = nullptr;
  CTypedPtrArray<CPtrArray, GObject*> m_victims;
};
