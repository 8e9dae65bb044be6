#include "tools/dart/GToolTransPattern.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GCurveCopy.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceRotateTransPoint.h"
#include "tools/dart/GDartTransferLayout.h"

GToolTransPattern::GToolTransPattern(GDocument* pDoc, GDesignView* pView) : GPatBaseTool(pDoc, pView) {}

// A tool deleted in the middle of a pick sequence still frees its cursor point.
GToolTransPattern::~GToolTransPattern() { DropPicks(); }

void GToolTransPattern::DropPicks() {
  if (!m_picks.IsEmpty()) delete Cursor();
  m_picks.SetSize(0, -1);
}

void GToolTransPattern::Enter() { DropPicks(); }

void GToolTransPattern::Exit() {
  DropPicks();
  if (IsUsable()) Refresh(1);
}

void GToolTransPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  if (SelectOtherPattern(m_picks, gpt)) return;
  if (!CurrPattern()) return;
  GPoint* hit = FindPiecePoint(gpt, false);
  const int size = m_picks.GetSize();
  if (!hit || size >= kNewPosition) return;
  if (size == kIdle) {
    const GPoint local = ToPieceLocal(gpt);
    m_picks.Add(hit);
    m_picks.Add(new GPoint(local.x, local.y));
    Refresh(0);
    return;
  }
  if (hit == m_picks.GetAt(size - 2)) return;  // the same point as the pick before
  m_picks.InsertAt(size - 1, hit);
  if (m_picks.GetSize() < kNewPosition) {
    Refresh(0);
    return;
  }
  AddToDocument();
  Exit();
}

void GToolTransPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point) || m_picks.IsEmpty()) return;
  const GPoint local = ToPieceLocal(gpt);
  Cursor()->x = local.x;
  Cursor()->y = local.y;
  Refresh(0);
}

void GToolTransPattern::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!m_picks.IsEmpty()) Exit();
}

void GToolTransPattern::OnDraw(GDC* gdc) {
  GPattern* piece = CurrPattern();
  if (m_picks.IsEmpty() || !IsUsable() || !piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kDartColor);
  const GPoint& a = *PickAt(0);
  const GPoint& x = *Cursor();
  switch (m_picks.GetSize()) {
    case kApex: gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0); break;
    case kFirstLeg: DrawDartOpening(gdc, a, *PickAt(1), x); break;
    case kSecondLeg:
      DrawDartOpening(gdc, a, *PickAt(1), *PickAt(2));
      gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0);
      break;
    default: break;
  }
}

void GToolTransPattern::DrawDartOpening(GDC* gdc, const GPoint& apex, const GPoint& leg1, const GPoint& leg2) {
  const double xs[] = {apex.x, leg1.x, leg2.x, apex.x};
  const double ys[] = {apex.y, leg1.y, leg2.y, apex.y};
  CBrush hatch(HS_BDIAGONAL, GFeedbackScope::kDartColor);
  CBrush* oldBrush = gdc->SelectObject(&hatch);
  gdc->FillPolygon(xs, ys, 4);
  gdc->SelectObject(oldBrush);
  gdc->DrawLine(apex.x, apex.y, leg1.x, leg1.y, 0, 0);
  gdc->DrawLine(apex.x, apex.y, leg2.x, leg2.y, 0, 0);
  CPen dotted(PS_DOT, 1, GFeedbackScope::kDartColor);
  CPen* oldPen = gdc->SelectObject(&dotted);
  gdc->DrawLine(leg1.x, leg1.y, leg2.x, leg2.y, 0, 0);
  gdc->SelectObject(oldPen);
}

int GToolTransPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kNewPosition) return 0;
  GPoint* a = PickAt(0);
  GPoint* b = PickAt(1);
  GPoint* c = PickAt(2);
  GPoint* d = PickAt(3);
  GDartTransferLayout layout;
  if (!layout.Locate(piece->GetOutlineSource(), a, b, c, d)) return 0;

  GLayer* top = m_pDoc->GetTopLayer();
  auto* made = new GPattern(top, piece);
  auto* record = new GOutlineSource(made);
  GPoint* dTurned = AddTurnedPoint(made, d, a, b, c);
  std::vector<GObject*> moved = TurnStretch(layout, top, made, a, b, c);
  CopySplitCurves(layout, top, made, moved);
  GOutlineList outline;
  GOutlineList reference;
  layout.Assemble(moved, {a, dTurned}, outline, reference);
  RelinkChangedCurves(outline, reference);
  for (int k = 0; k < outline.GetSize(); ++k) record->Add(outline.At(k));
  FinishOutlineRecord(record, made);
  return FinishNewPattern(piece, made, record, "转移省");
}

GPoint* GToolTransPattern::AddTurnedPoint(GPattern* piece, GPoint* base, GPoint* apex, GPoint* from, GPoint* to) {
  auto* point = new GPoint(base->x, base->y);
  auto* turn = new GSourceRotateTransPoint(point, base, apex, from, to);
  piece->AddPoint(point);
  piece->AddSource(turn);
  return point;
}

void GToolTransPattern::AddCurveWithRecord(GPattern* piece, GCurve* curve) {
  piece->AddCurve(curve);
  piece->AddSource(curve->GetSource());
}

std::vector<GObject*> GToolTransPattern::TurnStretch(const GDartTransferLayout& layout, GLayer* top,
                                                     GPattern* piece, GPoint* apex, GPoint* from, GPoint* to) {
  const int n = layout.GetSize();
  std::vector<GObject*> moved;
  for (int i = 0; i < n; ++i) moved.push_back(layout.At(i));
  for (int i = 0; i < n; ++i) {
    if (layout.IsInStretch(i) && layout.At(i)->Is<GPoint>()) {
      moved[static_cast<size_t>(i)] = AddTurnedPoint(piece, static_cast<GPoint*>(layout.At(i)), apex, from, to);
    }
  }
  for (int i = 0; i < n; ++i) {
    if (!layout.IsInStretch(i) || !layout.At(i)->Is<GCurve>()) continue;
    GCurve* copy = CopyCurveRotated(top, piece, static_cast<GCurve*>(layout.At(i)), apex, from, to);
    AddCurveWithRecord(piece, copy);
    moved[static_cast<size_t>(i)] = copy;
  }
  return moved;
}

void GToolTransPattern::CopySplitCurves(const GDartTransferLayout& layout, GLayer* top, GPattern* piece,
                                        std::vector<GObject*>& moved) {
  for (const int entry : {layout.GetSplitEntryOfC(), layout.GetSplitEntryOfD()}) {
    if (entry < 0 || !layout.At(entry)->Is<GCurve>()) continue;
    GObject*& slot = moved[static_cast<size_t>(entry)];
    if (slot != layout.At(entry)) continue;  // named by both C and D: copied once
    GCurve* copy = CopyCurveOnKeyPoints(top, piece, static_cast<GCurve*>(layout.At(entry)));
    AddCurveWithRecord(piece, copy);
    slot = copy;
  }
}

