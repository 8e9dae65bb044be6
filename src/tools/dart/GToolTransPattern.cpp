#include "tools/dart/GToolTransPattern.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"
#include "tools/dart/GDartTransferLayout.h"

GToolTransPattern::GToolTransPattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolTransPattern::~GToolTransPattern() = default;

void GToolTransPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  GPoint* hit = FindPiecePoint(gpt, false);
  const int size = m_picks.GetSize();
  if (!hit || size >= kNewPosition) return;
  if (size == kIdle) {
    m_picks.StartWith(hit, ToPieceLocal(gpt));
    Refresh(0);
    return;
  }
  if (!m_picks.InsertNextBeforeCursor(hit)) return;  // the same point as the pick before
  if (m_picks.GetSize() < kNewPosition) {
    Refresh(0);
    return;
  }
  AddToDocument();
  Exit();
}

void GToolTransPattern::OnMouseMove(UINT, CPoint, GPoint gpt) { TrackCursor(gpt, GKind::Point); }

void GToolTransPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kDartColor);
  const GPoint& a = *m_picks.PointAt(0);
  const GPoint& x = m_picks.Cursor();
  switch (m_picks.GetSize()) {
    case kApex: gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0); break;
    case kFirstLeg: DrawDartOpening(gdc, a, *m_picks.PointAt(1), x); break;
    case kSecondLeg:
      DrawDartOpening(gdc, a, *m_picks.PointAt(1), *m_picks.PointAt(2));
      gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0);
      break;
    default: break;
  }
}

void GToolTransPattern::DrawDartOpening(GDC* gdc, const GPoint& apex, const GPoint& leg1, const GPoint& leg2) {
  const double xs[] = {apex.x, leg1.x, leg2.x, apex.x};
  const double ys[] = {apex.y, leg1.y, leg2.y, apex.y};
  GFeedbackScope::FillHatched(gdc, xs, ys, 4, GFeedbackScope::kDartColor);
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
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  GPoint* c = m_picks.PointAt(2);
  GPoint* d = m_picks.PointAt(3);
  GDartTransferLayout layout;
  if (!layout.Locate(piece->GetOutlineSource(), a, b, c, d)) return 0;

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  const GImageMap turn = GImageMap::Rotation(a, b, c);
  GPoint* dTurned = made.AddPointImage(d, turn);
  std::vector<GObject*> moved = TurnStretch(layout, made, turn);
  CopySplitCurves(layout, made, moved);
  GOutlineList outline;
  GOutlineList reference;
  layout.Assemble(moved, {a, dTurned}, outline, reference);
  made.SetOutline(outline, reference);
  PlaceNewPattern(made, "转移省");
  return FinishCommand(GCommandPolicy::NewPiece());
}

std::vector<GObject*> GToolTransPattern::TurnStretch(const GDartTransferLayout& layout, GDerivedPiece& made,
                                                     const GImageMap& turn) {
  const int n = layout.GetSize();
  std::vector<GObject*> moved;
  for (int i = 0; i < n; ++i) moved.push_back(layout.At(i));
  for (int i = 0; i < n; ++i) {
    if (layout.IsInStretch(i) && layout.At(i)->Is<GPoint>()) {
      moved[static_cast<size_t>(i)] = made.AddPointImage(static_cast<GPoint*>(layout.At(i)), turn);
    }
  }
  for (int i = 0; i < n; ++i) {
    if (layout.IsInStretch(i) && layout.At(i)->Is<GCurve>()) {
      moved[static_cast<size_t>(i)] = made.AddCurveImage(static_cast<GCurve*>(layout.At(i)), turn);
    }
  }
  return moved;
}

void GToolTransPattern::CopySplitCurves(const GDartTransferLayout& layout, GDerivedPiece& made,
                                        std::vector<GObject*>& moved) {
  for (const int entry : {layout.GetSplitEntryOfC(), layout.GetSplitEntryOfD()}) {
    if (entry < 0 || !layout.At(entry)->Is<GCurve>()) continue;
    GObject*& slot = moved[static_cast<size_t>(entry)];
    if (slot != layout.At(entry)) continue;  // named by both C and D: copied once
    slot = made.AddKeyPointCopy(static_cast<GCurve*>(layout.At(entry)));
  }
}
