#include "tools/grading/GToolNetPattern.h"

#include "framework/GFeedbackScope.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GNetDataArray.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/objects/GMath.h"

GToolNetPattern::GToolNetPattern(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}

GToolNetPattern::~GToolNetPattern() = default;

void GToolNetPattern::Enter() {
  if (!IsUsable()) return;
  ReleasePicks();
  m_deletion = nullptr;
}

void GToolNetPattern::Exit() {
  ReleasePicks();
  m_deletion = nullptr;
  Refresh(1);
}

GNetData* GToolNetPattern::Live(GNetData* net) const {
  GPattern* piece = CurrPattern();
  return net && piece && piece->GetNetData()->FindNetData(net) >= 0 ? net : nullptr;
}

void GToolNetPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginGradingClick(gpt, m_picks.IsEmpty());
  if (!piece) return;
  if (m_deletion) {
    DeleteMarked(piece);
    return;
  }
  if (m_picks.GetSize() == kBothPoints) {
    CompleteNet(piece);
    return;
  }
  GPoint* point = FindPiecePoint(gpt, false);
  if (m_picks.IsEmpty() && point) {
    m_picks.StartWith(point, ToPieceLocal(gpt));
  } else if (m_picks.IsEmpty()) {
    if (GNetData* net = piece->FindNetData(ViewGDC(), gpt.x, gpt.y)) EditSpacing(piece, net);
  } else if (point) {
    m_picks.InsertNextBeforeCursor(point);
  }
}

bool GToolNetPattern::AskSpacing(GPattern* piece, GData& spacing) {
  return GetDialogService().EditCheckedValue(piece, &spacing, GNetData::IsValidSpacing, kSpacingExpected) != 0;
}

void GToolNetPattern::CompleteNet(GPattern* piece) {
  GNetData net;
  GData spacing = net.GetSpaceData();
  if (AskSpacing(piece, spacing)) {
    const GPoint* p1 = m_picks.PointAt(0);
    const GPoint* p2 = m_picks.PointAt(1);
    const GPoint& c = m_picks.Cursor();
    net.SetPoint(m_picks.PointAt(0), m_picks.PointAt(1));
    net.SetDirect(GMath::Direct(p1->x, p1->y, p2->x, p2->y, c.x, c.y));
    net.SetSpaceData(spacing);
    GNetDataArray* nets = piece->GetNetData();
    nets->AddNetData(net);
    nets->GetAtNetData(nets->GetNetDataCount() - 1)->Create(piece);
    ReleasePicks();
    m_deletion = nullptr;
    RecordGradingChange();
  } else {
    ReleasePicks();
    m_deletion = nullptr;
  }
  Refresh(1);
}

void GToolNetPattern::EditSpacing(GPattern* piece, GNetData* net) {
  GData spacing = net->GetSpaceData();
  if (!AskSpacing(piece, spacing)) return;
  net->SetSpaceData(spacing);
  net->Create(piece);
  RecordGradingChange();
  Refresh(1);
}

void GToolNetPattern::DeleteMarked(GPattern* piece) {
  GNetDataArray* nets = piece->GetNetData();
  const int index = nets->FindNetData(m_deletion);
  ReleasePicks();
  m_deletion = nullptr;
  // A net the piece no longer holds only loses its mark; the other nets are not rebuilt.
  if (index >= 0) {
    nets->RemoveAtNetData(index);
    RecordGradingChange();
  }
  Refresh(1);
}

void GToolNetPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  TrackPointsAndRecords(gpt, kCursorNet, [&](GPattern* piece) { return piece->FindNetData(ViewGDC(), gpt.x, gpt.y); });
}

void GToolNetPattern::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (piece) CycleDeletionMark(m_deletion, piece->FindNetData(ViewGDC(), gpt.x, gpt.y));
}

void GToolNetPattern::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = CurrPattern();
  if (!piece) return;
  GNetDataArray* nets = piece->GetNetData();
  std::vector<std::vector<double>> before;
  for (int i = 0; i < nets->GetNetDataCount(); ++i) before.push_back(nets->GetAtNetData(i)->GetLines());
  nets->Create(piece);
  // Rebuilt over a piece that changed since, the nets are a change that undo takes back.
  for (int i = 0; i < nets->GetNetDataCount(); ++i) {
    if (nets->GetAtNetData(i)->GetLines() != before[static_cast<size_t>(i)]) {
      RecordGradingChange();
      break;
    }
  }
  Refresh(1);
}

void GToolNetPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kNetColor);
  piece->GetNetData()->Draw(gdc);
  const GPoint* p1 = m_picks.GetSize() >= kFirstPoint ? m_picks.PointAt(0) : nullptr;
  if (p1 && m_picks.GetSize() == kFirstPoint) {
    const GPoint& c = m_picks.Cursor();
    gdc->DrawLine(p1->x, p1->y, c.x, c.y, GDC::kLinePlain, GDC::kLineDotted);
  } else if (p1 && m_picks.GetSize() == kBothPoints) {
    const GPoint* p2 = m_picks.PointAt(1);
    const GPoint& c = m_picks.Cursor();
    gdc->DrawLine(p1->x, p1->y, p2->x, p2->y, GDC::kLinePlain, GDC::kLineDotted);
    gdc->DrawLine((p1->x + p2->x) * 0.5, (p1->y + p2->y) * 0.5, c.x, c.y, GDC::kLinePlain, GDC::kLineDotted);
  }
  if (const GNetData* doomed = Live(m_deletion)) doomed->DrawDelete(gdc);
}
