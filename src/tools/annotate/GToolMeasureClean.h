// Net measurement: the straight distance between two points of the current piece, or the
// length of a curve between two of its points (first point, the curve, then the second
// point), each a row of the measurement table, which opens with the rows measured so far. A
// first point picked with Shift held keeps its row for the next measurement made without
// Shift, so that several rows show together. A right click drops the rows and the picks, or
// with neither clears the piece's selected object.
#pragma once
#include <vector>

#include "framework/GPickTool.h"
#include "host/dialogs/MeasureSut.h"

class GToolMeasureClean : public GPickTool {
 public:
  GToolMeasureClean(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GToolMeasureClean() override;

  int IsUsable() override { return IsLayerToolUsable(); }
  int IsIdeal() override;
  void Enter() override;
  void Exit() override;
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;

  // The picks by state: the first point and the cursor point; with a curve between them.
  static constexpr int kFirstPoint = 2;
  static constexpr int kAlongCurve = 3;
  const std::vector<MeasureSut>& GetRows() const { return m_rows; }
  bool IsAccumulating() const { return m_accumulate; }

 private:
  void PickFirst(UINT nFlags, const GPoint& gpt, const GPoint& local);
  void PickSecondOrCurve(GPattern* piece, const GPoint& gpt, const GPoint& local);
  void PickEndOnCurve(GPattern* piece, const GPoint& gpt);
  // Adds the row from the first pick to `end` (along `curve` when given), shows the table
  // unless rows are being collected, and ends the measurement.
  void Measure(GPattern* piece, GPoint* end, GCurve* curve);
  void ShowTable();
  void DrawRow(GDC* gdc, const GPoint& from, const GPoint& to, const GCurve* curve) const;

  bool m_accumulate = false;
  std::vector<MeasureSut> m_rows;
};
