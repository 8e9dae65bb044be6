/*
 * Drags the grain line, sets it parallel to a line of the piece, and opens the piece's information
 * dialog. A press grabs a part and stores its mode with two pick points; mouse moves then shift
 * that part and set m_moved. Releasing the button ends an end or head drag, while a grabbed body
 * stays in hand so that later clicks can align it. ReturnToIdle lets go and records movement still
 * pending, so the pick list and m_grabMode are set and cleared together.
 */
#include "tools/annotate/GToolSiLiuLine.h"

#include "framework/GFeedbackScope.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/document/GSiLiuLine.h"
#include "host/objects/GDC.h"
#include "host/objects/GLine.h"
#include "host/sources/GLineSource.h"
#include "tools/annotate/GGrainLineFeedback.h"

GToolSiLiuLine::GToolSiLiuLine(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) { Enter(); }

GToolSiLiuLine::~GToolSiLiuLine() = default;

void GToolSiLiuLine::Enter() {
  ReleasePicks();
  m_grabMode = kIdle;
  m_moved = false;
}

void GToolSiLiuLine::Exit() {
  if (IsUsable()) ReturnToIdle();
}

long GToolSiLiuLine::PartOfMode(int mode) {
  switch (mode) {
    case kEnd: return SILIU_END;
    case kHead: return SILIU_HEAD;
    case kBody: return SILIU_BODY;
    default: return SILIU_NONE;
  }
}

void GToolSiLiuLine::ReturnToIdle() {
  ReleasePicks();
  m_grabMode = kIdle;
  // RecordChange clears m_moved, so movement already recorded by an alignment is not recorded
  // again here.
  if (m_moved) RecordChange();
  Refresh(1);
}

void GToolSiLiuLine::RecordChange() {
  FinishCommand(GCommandPolicy::RecordedEdit());
  m_moved = false;
}

void GToolSiLiuLine::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    Grab(gpt, local);
  } else if (m_grabMode == kBody) {
    AlignWithLine(gpt, local);
  } else {
    // An end or head is still held at a new press, so the press lets it go and does not grab
    // again.
    ReturnToIdle();
  }
}

void GToolSiLiuLine::Grab(const GPoint& gpt, const GPoint& local) {
  const long part = CurrPattern()->FindSiLiuLne(ViewGDC(), gpt.x, gpt.y);
  const int mode = part == SILIU_END ? kEnd : part == SILIU_HEAD ? kHead : part == SILIU_BODY ? kBody : kIdle;
  if (mode == kIdle) return;
  // The first point follows the mouse from move to move; the second keeps the press position.
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_grabMode = mode;
}

void GToolSiLiuLine::AlignWithLine(const GPoint& gpt, const GPoint& local) {
  GObject* found = FindPieceObject(gpt, GKind::Line);
  if (!found) {
    ReturnToIdle();
    return;
  }
  GSource* record = found->GetSource();
  if (record && record->Is<GLineSource>()) {
    auto* line = static_cast<GLineSource*>(record);
    // One undo step covers the turn and any body movement before it. If the call reports no
    // change, m_moved stays set and the movement is recorded when the body is let go.
    if (CurrPattern()->ParallelSiLiuLine(line->GetHeadPoint(), line->GetTailPoint(), local.x, local.y)) RecordChange();
  }
  Refresh(1);
}

void GToolSiLiuLine::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.IsEmpty()) {
    SetIconCursor(GGrainLineFeedback::CursorOf(piece->FindSiLiuLne(ViewGDC(), gpt.x, gpt.y)));
    return;
  }
  SetIconCursor(ViewGDC(), piece, gpt, GKind::Line);
  const long part = PartOfMode(m_grabMode);
  if (part == SILIU_NONE) return;
  GPoint* previous = m_picks.PointAt(0);
  // The shift is the step since the last event, which is why the previous point is overwritten
  // below.
  piece->MoveSiLiuLine(local.x - previous->x, local.y - previous->y, part);
  previous->x = local.x;
  previous->y = local.y;
  m_moved = true;
  Refresh(1);
}

void GToolSiLiuLine::OnLButtonUp(UINT, CPoint, GPoint) {
  // The body is left out on purpose: letting it go here would leave no grab for the aligning
  // click.
  if (!m_picks.IsEmpty() && (m_grabMode == kEnd || m_grabMode == kHead)) ReturnToIdle();
}

void GToolSiLiuLine::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  // Name and angle are read before the dialog can change the piece, for the exact comparison after
  // it.
  const CString name = piece->GetName();
  const double grain = piece->GetSiLiu().GetAngle(*piece);
  if (GetDialogService().PatternInfo(piece) != IDOK) return;
  piece->UpdatePattern();
  // Confirmed without a change, the dialog records no undo step.
  if (piece->GetName() != name || piece->GetSiLiu().GetAngle(*piece) != grain) RecordChange();
  GLayer::MsgPatternAdd();
  Refresh(1);
}

void GToolSiLiuLine::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  // Attaches the piece's frame, in which DrawTurnAngle expects to draw.
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (m_grabMode == kHead) GGrainLineFeedback::DrawTurnAngle(gdc, *piece);
}
