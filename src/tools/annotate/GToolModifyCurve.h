// Curve modify: draws a new curve from a point of the current piece through clicked points to
// another point of it, which then replaces the outline stretch between the two on the side the
// user chooses; on a selected curve it drags free points, slides slip points along it, inserts
// a free point into a segment, toggles a point between key and free (Shift) and makes a slip
// point by a drag along the curve.
#pragma once
#include <memory>
#include <vector>

#include "host/objects/GPoint.h"
#include "host/toolbase/GBaseTool.h"

class GCurve;
class GPattern;

class GToolModifyCurve : public GBaseTool {
 public:
  static constexpr COLORREF kColor = 0xFF6464;
  // Device units a press on a curve must move before the release makes a slip point.
  static constexpr double kSlipDistance = 8.0;
  enum Mode {
    kIdle = -1,
    kDrawing = 1,
    kSlipNew = 2,
    kSegmentArmed = 3,
    kDragFree = 4,
    kSlide = 5,
    kDragInserted = 6,
    kChoosingSide = 1001,
  };

  GToolModifyCurve(GDocument* pDoc, GDesignView* pView);

  void Enter() override;
  void Exit() override;
  int IsIdeal() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  int GetMode() const { return m_mode; }
  GObject* GetSelected() const { return m_pSelected; }
  const std::vector<GPoint*>& GetItems() const { return m_items; }

 private:
  GPattern* Piece() const;
  GPoint Local(const GPoint& gpt) const;
  GCurve* SelectedCurve() const;
  // A point the tool makes (a chain point, a press position); freed by Exit.
  GPoint* Make(double x, double y);
  void Forget(GPoint* made);
  void ClearItems();
  void StartChain(GPoint* start, const GPoint& local);
  void ContinueChain(const GPoint& gpt, const GPoint& local);
  void PressOnSelectedCurve(UINT flags, const GPoint& gpt, const GPoint& local);
  // A press on a curve: it becomes the selected curve, and a drag along it may make a slip point.
  void SelectCurve(GCurve* curve, const GPoint& local);
  void MoveEdit(const GPoint& local);
  void ReleaseSlipPoint();
  void FinishChainOrUndoLastPoint(const GPoint& local);
  // Splices the new curve into the outline record of the piece; false when an end is missing.
  bool SpliceIntoOutline(GPattern* piece, GCurve* curve, bool& reversed);
  // The curve's record over the chain, with records for the points the tool placed.
  void FillChainCurve(GPattern* piece, GCurve* curve);
  double DeviceDistance(const GPoint& a, const GPoint& b) const;
  static void MoveTo(GPoint* point, const GPoint& to);

  int m_mode = kIdle;
  GObject* m_pSelected = nullptr;  // the chain's start point or the selected curve
  std::vector<GPoint*> m_items;
  std::vector<double> m_types;
  std::unique_ptr<GPoint> m_sidePoint;
  std::vector<std::unique_ptr<GPoint>> m_made;
  bool m_changed = false;  // an edit of the selected curve moved something
};
