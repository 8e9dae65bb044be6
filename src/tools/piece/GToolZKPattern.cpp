/*
 * Turns mouse clicks on the current piece into placket lines and lets the user edit or delete
 * those already there. Two states steer the clicks: the inherited pick list, which left clicks
 * fill until the second point leads to AddToDocument, and m_selection, which a right click fills.
 * A left click looks at the selection first, so a pending deletion wins over picking a point.
 * OnDraw shows whichever state is under way, and Exit clears the selection.
 */
#include "tools/piece/GToolZKPattern.h"

#include <memory>

#include "framework/GFeedbackScope.h"
#include "framework/GPiecePartPick.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GPolyline.h"
#include "host/sources/GZKSource.h"

GToolZKPattern::GToolZKPattern(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolZKPattern::~GToolZKPattern() = default;

void GToolZKPattern::Enter() {
  m_selection.clear();
  GPickTool::Enter();
}

void GToolZKPattern::Exit() {
  // The selection names lines of the document as it is now: a tool started again (after an
  // undo, say) must not keep them.
  m_selection.clear();
  GPickTool::Exit();
}

GPolyline* GToolZKPattern::FindPlacketLine(const GPoint& gpt) const {
  GPattern* piece = CurrPattern();
  if (!piece) return nullptr;
  const GPoint local = ToPieceLocal(gpt);
  GObject* found = piece->FindPart(ViewGDC(), local.x, local.y, GKind::FlagLine, nullptr);
  // The hit test accepts any flag line of the piece; only the kind of its source tells a placket
  // line from the others, and a line without a source is passed over.
  if (!found || !found->GetSource() || found->GetSource()->GetKind() != GZKSource::kKind) return nullptr;
  return static_cast<GPolyline*>(found);
}

void GToolZKPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  // Reset on each press, so that a first click that hits nothing leaves the double click after it
  // free to edit a width.
  m_clickActed = false;
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  if (!m_selection.empty()) {
    m_clickActed = true;
    DeleteSelection(piece);
    return;
  }
  GPoint* point = FindPiecePoint(gpt, true);
  if (!point) return;
  m_clickActed = true;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    m_picks.StartWith(point, local);
    Refresh(0);
    return;
  }
  // A refused point ends the click here, so the width dialog opens only once a second point has
  // been accepted.
  if (!m_picks.InsertNextBeforeCursor(point)) return;
  AddToDocument();
  // Runs whatever AddToDocument returned: cancelling the width dialog also drops both picks.
  Exit();
}

void GToolZKPattern::DeleteSelection(GPattern* piece) {
  for (GPolyline* line : m_selection) piece->DeleteFlagLine(line);
  // Must happen before Refresh, since OnDraw draws through these pointers and would still reach
  // the deleted lines.
  m_selection.clear();
  piece->SetSelectObject(nullptr, 2);
  FinishCommand(GCommandPolicy::PieceEdit());
  GLayer::MsgObjectDel();
  GLayer::MsgObjectSelected();
  Refresh(1);
}

void GToolZKPattern::OnLButtonDblClk(UINT, CPoint, GPoint gpt) {
  // A double click whose first click picked a point or deleted lines edits nothing.
  if (!IsUsable() || m_clickActed || !m_picks.IsEmpty()) return;
  GPolyline* line = FindPlacketLine(gpt);
  if (!line) return;
  GData* width = line->GetSource()->GetAtData(0);
  if (!width || EditData(CurrPattern(), width, nullptr) != IDOK) return;
  FinishCommand(GCommandPolicy::PieceEdit());
  Refresh(1);
}

void GToolZKPattern::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  // Picks in progress are abandoned first. Without picks the click toggles: an empty selection
  // takes the line under the pointer, a filled one is cleared wherever the click lands.
  if (!m_picks.IsEmpty()) {
    Exit();
    return;
  }
  if (m_selection.empty()) {
    if (GPolyline* line = FindPlacketLine(gpt)) m_selection.push_back(line);
  } else {
    m_selection.clear();
  }
  Refresh(1);
}

void GToolZKPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  ShowPartCursor(piece, ViewGDC(), gpt, local, GKind::FlagLine, GKind::Point);
  if (m_picks.HasCursor()) MoveCursorTo(local);
}

void GToolZKPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (m_picks.GetSize() == kFirstPoint) {
    // The stretch the placket line will follow.
    const GPoint* first = m_picks.PointAt(0);
    const GPoint& cursor = m_picks.Cursor();
    std::vector<double> xs, ys;
    GZKSource::ShorterStretch(*piece, first->x, first->y, cursor.x, cursor.y, xs, ys);
    GPolyline stretch;
    stretch.SetPoints(std::move(xs), std::move(ys));
    stretch.Draw(gdc);
  }
  for (GPolyline* line : m_selection) line->DrawDelete(gdc);
}

int GToolZKPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kBothPoints) return 0;
  // Held by the unique_ptr until the dialog is confirmed, so the cancel return frees it. The line
  // and its record are made only after that, which leaves a cancel nothing else to undo.
  auto width = std::make_unique<GData>("止口宽度", DATA_LENGTH);
  if (EditData(piece, width.get(), nullptr) != IDOK) return 0;
  auto* line = new GPolyline();
  // The record becomes the line's source; the piece adopts both.
  new GZKSource(line, piece, m_picks.PointAt(0), m_picks.PointAt(1), width.get());
  piece->AddData(width.release());
  piece->AddFlagLine(line);
  return FinishCommand(GCommandPolicy::PieceEdit());
}
