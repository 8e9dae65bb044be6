/*
 * Builds shrink records on the current piece from four outline points, a beginning pair and an end
 * pair, and a ratio asked for at the end. The number of entries in m_picks tells how far the
 * construction has come, and both the clicks and DrawConstruction go by it. A right click sets
 * m_deletion, and while it is set the next left click deletes instead of picking. Changes to
 * records are followed by CreateMark and Refresh.
 */
#include "tools/grading/GToolShrinkPattern.h"

#include "framework/GFeedbackScope.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GPattern.h"
#include "host/document/GShrinkDataArray.h"
#include "host/objects/GDC.h"

GToolShrinkPattern::GToolShrinkPattern(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}

GToolShrinkPattern::~GToolShrinkPattern() = default;

void GToolShrinkPattern::Enter() {
  if (!IsUsable()) return;
  m_pView->SetMarking(1);
  ReleasePicks();
  m_deletion = nullptr;
  Refresh(1);
}

void GToolShrinkPattern::Exit() {
  ReleasePicks();
  m_deletion = nullptr;
  if (m_pView) m_pView->SetMarking(0);
  Refresh(1);
}

// Guards against a mark that outlived its record: the pointer is returned only while the current
// piece still holds the record.
GShrinkData* GToolShrinkPattern::Live(GShrinkData* record) const {
  GPattern* piece = CurrPattern();
  return record && piece && piece->GetShrinkData()->FindShrinkData(record) >= 0 ? record : nullptr;
}

void GToolShrinkPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginGradingClick(gpt, m_picks.IsEmpty());
  if (!piece) return;
  // Comes before any hit test, so with a mark set the click deletes wherever on the piece it
  // lands.
  if (m_deletion) {
    DeleteMarked(piece);
    return;
  }
  // A point wins over the sides of a record, which run through its points: a point of one
  // record can begin another.
  GPoint* found = FindPiecePoint(gpt, false);
  if (!found) {
    // This can happen in the middle of a construction; the points picked so far are kept.
    if (GShrinkData* record = piece->FindShrinkData(ViewGDC(), gpt.x, gpt.y)) EditRatio(piece, record);
    return;
  }
  if (m_picks.IsEmpty()) {
    m_picks.StartWith(found, ToPieceLocal(gpt));
    return;
  }
  m_picks.InsertBeforeCursor(found);
  // The moving end stays last in the list, so beyond kEndFirst entries 0 to 3 are all picked
  // outline points.
  if (m_picks.GetSize() > kEndFirst) CompleteRecord(piece);
}

bool GToolShrinkPattern::AskRatio(GPattern* piece, GData& ratio) {
  return GetDialogService().EditCheckedValue(piece, &ratio, GShrinkData::IsValidRatio, kRatioExpected) != 0;
}

void GToolShrinkPattern::EditRatio(GPattern* piece, GShrinkData* record) {
  // The dialog edits a copy, so a cancel leaves the record's ratio unchanged.
  GData ratio = record->GetShrinkRatioData();
  if (!AskRatio(piece, ratio)) return;
  record->SetShrinkRatioData(ratio);
  CreateMark(piece);
  Refresh(1);
}

void GToolShrinkPattern::CompleteRecord(GPattern* piece) {
  GShrinkData record;
  GData ratio = record.GetShrinkRatioData();
  if (AskRatio(piece, ratio)) {
    // The points must be read before ReleasePicks empties the list. Picks 0 and 1 form the
    // beginning, 2 and 3 the end.
    record.SetBPoint(m_picks.PointAt(0), m_picks.PointAt(1));
    record.SetEPoint(m_picks.PointAt(2), m_picks.PointAt(3));
    record.SetShrinkRatioData(ratio);
    piece->GetShrinkData()->AddShrinkData(record);
    ReleasePicks();
    m_deletion = nullptr;
    CreateMark(piece);
  } else {
    // A cancelled ratio discards all four picks, and the construction starts over.
    ReleasePicks();
    m_deletion = nullptr;
  }
  Refresh(1);
}

void GToolShrinkPattern::DeleteMarked(GPattern* piece) {
  GShrinkDataArray* records = piece->GetShrinkData();
  // The index is looked up before m_deletion is cleared, as the pointer is the only link to the
  // record.
  const int index = records->FindShrinkData(m_deletion);
  ReleasePicks();
  m_deletion = nullptr;
  // A record the piece no longer holds only loses its mark.
  if (index >= 0) {
    records->RemoveAtShrinkData(index);
    CreateMark(piece);
  }
  Refresh(1);
}

void GToolShrinkPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  TrackPointsAndRecords(gpt, kCursorShrink, [&](GPattern* piece) { return piece->FindShrinkData(ViewGDC(), gpt.x, gpt.y); });
}

void GToolShrinkPattern::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (piece) CycleDeletionMark(m_deletion, piece->FindShrinkData(ViewGDC(), gpt.x, gpt.y));
}

void GToolShrinkPattern::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  Regenerate(piece, false);
  Refresh(1);
}

void GToolShrinkPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kShrinkColor);
  DrawNest(gdc, piece);
  piece->GetShrinkData()->Draw(gdc);
  DrawConstruction(gdc);
  if (const GShrinkData* doomed = Live(m_deletion)) doomed->DrawDelete(gdc);
}

void GToolShrinkPattern::DrawConstruction(GDC* gdc) const {
  auto line = [&](int from, int to, int style) {
    const GPoint* a = m_picks.PointAt(from);
    const GPoint* b = m_picks.PointAt(to);
    if (a && b) gdc->DrawLine(a->x, a->y, b->x, b->y, GDC::kLinePlain, style);
  };
  // The last entry is the moving end. Plain lines are the sides, from 0 to 2 and from 1 to 3, and
  // dotted lines join the points of a pair; with three entries, the dotted line from 2 to 1 closes
  // the figure for now.
  switch (m_picks.GetSize()) {
    case kBeginFirst:
      line(0, 1, GDC::kLineDotted);
      break;
    case kBeginPair:
      line(0, 2, GDC::kLinePlain);
      line(0, 1, GDC::kLineDotted);
      line(2, 1, GDC::kLineDotted);
      break;
    case kEndFirst:
      line(0, 2, GDC::kLinePlain);
      line(1, 3, GDC::kLinePlain);
      line(0, 1, GDC::kLineDotted);
      line(2, 3, GDC::kLineDotted);
      break;
    default:
      break;
  }
}
