#include "tools/grading/GToolFrameMark.h"

#include "framework/GFeedbackScope.h"
#include "host/document/GDesignView.h"
#include "host/document/GKinds.h"
#include "host/document/GLayerMessages.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"

GToolFrameMark::GToolFrameMark(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}

GToolFrameMark::~GToolFrameMark() = default;

void GToolFrameMark::Enter() {
  if (!IsUsable()) return;
  m_pView->SetMarking(1);
  ReleasePicks();
  m_hot = nullptr;
  m_deletion = nullptr;
  m_showAll = false;
  Refresh(1);
}

void GToolFrameMark::Exit() {
  ReleasePicks();
  m_hot = nullptr;
  m_deletion = nullptr;
  if (m_pView) m_pView->SetMarking(0);
  Refresh(1);
}

GPoint* GToolFrameMark::GetFirstPoint() const { return m_picks.GetSize() == 2 ? m_picks.PointAt(0) : nullptr; }

GFrameData* GToolFrameMark::Live(GFrameData* frame) const {
  GPattern* piece = CurrPattern();
  if (!frame || !piece) return nullptr;
  GMarkData* data = piece->GetMakData();
  for (int i = 0; i < data->GetMarkFrameCount(); ++i) {
    if (data->GetAtFrameData(i) == frame) return frame;
  }
  return nullptr;
}

void GToolFrameMark::OnKeyDown(UINT nChar, UINT, UINT) {
  if (nChar != VK_CONTROL) return;
  m_showAll = true;
  Refresh(1);
}

void GToolFrameMark::OnKeyUp(UINT nChar, UINT, UINT) {
  if (nChar != VK_CONTROL) return;
  m_showAll = false;
  Refresh(1);
}

GPoint* GToolFrameMark::PointUnder(const GPoint& gpt) const {
  GObject* found = FindPieceObject(gpt, GKind::Point);
  return found && found->Is<GPoint>() ? static_cast<GPoint*>(found) : nullptr;
}

void GToolFrameMark::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginGradingClick(gpt, m_picks.IsEmpty());
  if (!piece) return;
  if (GFrameData* doomed = Live(m_deletion)) {
    piece->GetMakData()->DeleteMarkFrame(doomed);
    ReleasePicks();
    EndChange(piece);
    return;
  }
  GPoint* point = PointUnder(gpt);
  if (!point) return;
  if (m_picks.IsEmpty()) {
    m_picks.StartWith(point, ToPieceLocal(gpt));
  } else {
    DefineFrame(piece, point);
  }
}

void GToolFrameMark::DefineFrame(GPattern* piece, GPoint* second) {
  GPoint* first = GetFirstPoint();
  if (!first) return;
  GMarkData* data = piece->GetMakData();
  if (GFrameData* frame = data->GetAtFrameData(data->FindMarkFrame(first))) {
    frame->SetPoint(first, second);
  } else {
    GFrameData fresh;
    fresh.SetPoint(first, second);
    data->AddMarkFrame(fresh);
  }
  ReleasePicks();
  EndChange(piece);
}

void GToolFrameMark::EndChange(GPattern* piece) {
  m_deletion = nullptr;
  m_hot = nullptr;
  CreateMark(piece);
  Refresh(1);
}

void GToolFrameMark::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece || !m_pView) {
    SetIconCursor(kCursorArrow);
    return;
  }
  SetIconCursor(ViewGDC(), piece, gpt, GKind::Point);
  GPoint* point = PointUnder(gpt);
  GMarkData* data = piece->GetMakData();
  GFrameData* hot = point ? data->GetAtFrameData(data->FindMarkFrame(point)) : nullptr;
  const bool changed = hot != m_hot;
  m_hot = hot;
  if (!m_picks.IsEmpty()) {
    MoveCursorTo(ToPieceLocal(gpt));
  } else if (changed) {
    Refresh(0);
  }
}

void GToolFrameMark::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  if (!m_picks.IsEmpty()) {
    ReleasePicks();
    Refresh(1);
  } else if (m_deletion) {
    m_deletion = nullptr;
    Refresh(0);
  } else {
    GMarkData* data = piece->GetMakData();
    if (GFrameData* frame = data->GetAtFrameData(data->FindMarkFrame(ViewGDC(), piece, gpt.x, gpt.y))) {
      m_deletion = frame;
      Refresh(0);
    }
  }
}

void GToolFrameMark::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  ReleasePicks();
  m_deletion = nullptr;
  RebuildGrading(piece);
  Refresh(1);
}

void GToolFrameMark::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kFrameColor);
  DrawNest(gdc, piece);
  const int oldMode = gdc->SetDrawMode(0);
  GMarkData* data = piece->GetMakData();
  if (m_showAll) {
    for (int i = 0; i < data->GetMarkFrameCount(); ++i) data->GetAtFrameData(i)->Draw(gdc);
  } else if (const GFrameData* hot = Live(m_hot)) {
    hot->Draw(gdc);
  }
  if (const GPoint* first = GetFirstPoint()) {
    const GPoint& cursor = *m_picks.PointAt(1);
    gdc->DrawLine(first->x, first->y, cursor.x, cursor.y, 0, 2);
  }
  if (const GFrameData* doomed = Live(m_deletion)) {
    doomed->Draw(gdc);
    doomed->DrawDelete(gdc);
  }
  gdc->SetDrawMode(oldMode);
}
