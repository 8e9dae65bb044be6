/*
 * Gathers a dart's picks in m_picks, where the last entry is the moving cursor point, and previews
 * them. PickPoint adds a clicked point ahead of the cursor entry; OnDraw sets up the piece's frame
 * and colour and hands over to DrawPicks, which chooses the figure by the list's size. Derived
 * tools decide what a click leads to and may replace DrawPicks.
 */
#include "tools/dart/GDartTransferTool.h"

#include "framework/GFeedbackScope.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"

GDartTransferTool::~GDartTransferTool() = default;

void GDartTransferTool::OnMouseMove(UINT, CPoint, GPoint gpt) { TrackCursor(gpt, GKind::Point); }

bool GDartTransferTool::PickPoint(const GPoint& gpt, int full) {
  if (!BeginClick(gpt)) return false;
  GPoint* hit = FindPiecePoint(gpt, false);
  // The size includes the cursor entry: with full at 5 the fourth pick brings the list to 5 and a
  // further click is refused.
  if (!hit || m_picks.GetSize() >= full) return false;
  if (m_picks.IsEmpty()) {
    m_picks.StartWith(hit, ToPieceLocal(gpt));
    return true;
  }
  return m_picks.InsertNextBeforeCursor(hit);
}

void GDartTransferTool::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !m_picks.HasCursor()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kDartColor);
  DrawPicks(gdc);
}

void GDartTransferTool::DrawPicks(GDC* gdc) {
  const GPoint& a = *m_picks.PointAt(0);
  const GPoint& x = m_picks.Cursor();
  switch (m_picks.GetSize()) {
    case kApex: gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0); break;
    case kFirstLeg: DrawOpening(gdc, a, *m_picks.PointAt(1), x); break;
    case kSecondLeg:
      DrawOpening(gdc, a, *m_picks.PointAt(1), *m_picks.PointAt(2));
      gdc->DrawLine(a.x, a.y, x.x, x.y, 0, 0);
      break;
    default: break;
  }
}

void GDartTransferTool::DrawOpening(GDC* gdc, const GPoint& apex, const GPoint& leg1, const GPoint& leg2) {
  // The apex is repeated as the fourth corner to close the triangle.
  const double xs[] = {apex.x, leg1.x, leg2.x, apex.x};
  const double ys[] = {apex.y, leg1.y, leg2.y, apex.y};
  GFeedbackScope::FillHatched(gdc, xs, ys, 4, GFeedbackScope::kDartColor);
  gdc->DrawLine(apex.x, apex.y, leg1.x, leg1.y, 0, 0);
  gdc->DrawLine(apex.x, apex.y, leg2.x, leg2.y, 0, 0);
  DrawDottedLine(gdc, leg1, leg2);
}

void GDartTransferTool::DrawDottedLine(GDC* gdc, const GPoint& from, const GPoint& to) {
  CPen dotted(PS_DOT, 1, GFeedbackScope::kDartColor);
  CPen* oldPen = gdc->SelectObject(&dotted);
  gdc->DrawLine(from.x, from.y, to.x, to.y, 0, 0);
  // The old pen goes back before the local one is destroyed, since GDI must not lose a pen that is
  // still selected.
  gdc->SelectObject(oldPen);
}
