#include "tools/grading/GToolLineMark.h"

#include <cmath>

#include "framework/GFeedbackScope.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GMarkData.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"

namespace {
constexpr COLORREF kLineColor = 0x808080;

bool IsLineGradingMode() { return GPattern::GetMarkMode() == MARK_MODE_LINE; }
}  // namespace

GToolLineMark::GToolLineMark(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}

GToolLineMark::~GToolLineMark() = default;

void GToolLineMark::Enter() {
  if (!IsUsable()) return;
  m_pView->SetMarking(1);
  ResetState();
  Refresh(1);
}

void GToolLineMark::Exit() {
  ResetState();
  if (m_pView) m_pView->SetMarking(0);
}

void GToolLineMark::ResetState() {
  m_state = kIdle;
  ReleasePicks();
  m_selectedMarks.RemoveAll();
  m_currentLine = nullptr;
}

void GToolLineMark::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  NoteShift(nFlags);
  if (SelectOtherPattern(true, gpt)) return;
  GPattern* piece = CurrPattern();
  if (!piece || !piece->GetPatternSew() || !piece->GetPatternMark() || !IsLineGradingMode()) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_state) {
    case kIdle: ClickIdle(piece, gpt, local); break;
    case kDrawing:
      if (m_picks.GetSize() == 2) FinishLine(piece, local, nFlags);
      break;
    case kDeletePending:
      if (!m_selectedMarks.IsEmpty()) DeleteSelected(piece);
      break;
    default: break;  // a move ends at the button up
  }
}

void GToolLineMark::ClickIdle(GPattern* piece, const GPoint& gpt, const GPoint& local) {
  if (MarkLineSut* line = FindLine(piece, gpt)) {
    m_currentLine = line;
    StartDrag(local, kMoving);
  } else if (m_picks.IsEmpty()) {
    StartDrag(local, kDrawing);
  }
}

// The line ends where the second click is, even when no mouse move reached it there.
void GToolLineMark::FinishLine(GPattern* piece, const GPoint& local, UINT flags) {
  MakeLine(piece, *PressPoint(0), local, flags);
  ReleasePicks();
  m_state = kIdle;
  Refresh(1);
}

void GToolLineMark::DeleteSelected(GPattern* piece) {
  DeleteLines(*piece->GetMakData(), m_selectedMarks);
  m_state = kIdle;
  CreateMark(piece);
  Refresh(1);
}

void GToolLineMark::OnLButtonUp(UINT nFlags, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  NoteShift(nFlags);
  if (!piece || m_state != kMoving || !m_currentLine || m_picks.GetSize() != 2) return;
  EndMove(piece);
}

// A drag of less than the threshold in both directions is a click: it opens the increments.
void GToolLineMark::EndMove(GPattern* piece) {
  MarkLineSut* line = piece->GetMakData()->IndexOfLine(m_currentLine) >= 0 ? m_currentLine : nullptr;
  const double dx = PressPoint(1)->x - PressPoint(0)->x;
  const double dy = PressPoint(1)->y - PressPoint(0)->y;
  if (!line) {
    // the line went while it was held (an undo under the tool): nothing to move
  } else if (std::fabs(dx) >= kMinLineMove || std::fabs(dy) >= kMinLineMove) {
    const GPoint p1 = line->GetPoint1(), p2 = line->GetPoint2();
    line->SetPoint1(GPoint(p1.x + dx, p1.y + dy));
    line->SetPoint2(GPoint(p2.x + dx, p2.y + dy));
    RecordGradingChange();  // the nest waits for the next regeneration
  } else if (EditMarkData(line->GetData1(), line->GetData2(), 1)) {
    CreateMark(piece);
  }
  ReleasePicks();
  m_currentLine = nullptr;
  m_state = kIdle;
  Refresh(1);
}

void GToolLineMark::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  ResetState();
  RebuildGrading(piece);
  Refresh(1);
}

void GToolLineMark::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece || !IsLineGradingMode()) return;
  if (m_state == kIdle) {
    if (MarkLineSut* line = FindLine(piece, gpt)) {
      m_selectedMarks.Add(line);
      m_state = kDeletePending;
      Refresh(0);
    }
  } else if (m_state == kDrawing || m_state == kDeletePending) {
    ReleasePicks();
    m_selectedMarks.RemoveAll();
    m_state = kIdle;
    Refresh(1);
  }
}

void GToolLineMark::OnMouseMove(UINT nFlags, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece || !m_pView) {
    SetIconCursor(kCursorArrow);
    return;
  }
  if (!IsLineGradingMode()) return;
  NoteShift(nFlags);
  SetIconCursor(FindLine(piece, gpt) ? kCursorLine : kCursorArrow);
  if ((m_state != kDrawing && m_state != kMoving) || m_picks.IsEmpty()) return;
  const GPoint local = ToPieceLocal(gpt);
  PressPoint(1)->x = local.x;
  PressPoint(1)->y = local.y;
  Refresh(0);
}

void GToolLineMark::OnKeyDown(UINT nChar, UINT, UINT) {
  if (NoteShiftKey(nChar, true) && m_state == kDrawing) Refresh(0);
}

void GToolLineMark::OnKeyUp(UINT nChar, UINT, UINT) {
  if (NoteShiftKey(nChar, false) && m_state == kDrawing) Refresh(0);
}

void GToolLineMark::StartDrag(const GPoint& local, int state) {
  ReleasePicks();
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_state = state;
}

void GToolLineMark::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kLineColor);
  DrawNest(gdc, piece);
  if (!IsLineGradingMode()) return;
  const GMarkData& data = *piece->GetMakData();
  const int oldMode = gdc->SetDrawMode(0);
  DrawMarkLines(gdc, data);
  if (m_state == kDrawing && m_picks.GetSize() == 2) {
    DrawRubberLine(gdc, piece->GetCoordinate(), *PressPoint(0), *PressPoint(1), m_shiftHeld);
  } else if (m_state == kDeletePending) {
    DrawDeleteLines(gdc, data, m_selectedMarks);
  } else if (m_state == kMoving && m_picks.GetSize() == 2 && data.IndexOfLine(m_currentLine) >= 0) {
    DrawMarkLine(gdc, *m_currentLine, PressPoint(1)->x - PressPoint(0)->x, PressPoint(1)->y - PressPoint(0)->y);
  }
  gdc->SetDrawMode(oldMode);
}
