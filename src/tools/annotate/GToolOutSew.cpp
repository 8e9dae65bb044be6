/*
 * Edits seam information segment by segment and drags the grain line, both on the current piece. A
 * press on the grain line puts three points in the pick list, and that count tells the other
 * handlers a drag is on; a press on an outline segment opens the seam dialog at once. Mouse moves
 * shift the grain line and set m_moved, which the end of the drag turns into one undo step. A
 * piece without a seam structure needs the double click first, since presses do neither of these
 * before.
 */
#include "tools/annotate/GToolOutSew.h"

#include "framework/GFeedbackScope.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/document/GSewOutline.h"
#include "host/document/GSiLiuLine.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSegments.h"
#include "host/sources/GOutlineSource.h"
#include "tools/annotate/GGrainLineFeedback.h"

GToolOutSew::GToolOutSew(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolOutSew::~GToolOutSew() = default;

void GToolOutSew::Enter() {
  ReleasePicks();
  m_moved = false;
}

// Leaving the tool in mid-drag still records the movement made so far.
void GToolOutSew::Exit() {
  EndDrag();
  Refresh(1);
}

// m_draggedPart keeps its old value after a drag, so the pick count decides whether it counts.
long GToolOutSew::DraggedPart() const { return m_picks.GetSize() == kDragging ? m_draggedPart : SILIU_NONE; }

void GToolOutSew::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record) return;
  const GPoint local = ToPieceLocal(gpt);
  GSewOutline* sew = piece->GetPatternSew();
  if (!sew || !m_picks.IsEmpty()) return;
  // Tested before the outline, so the grain line wins where both lie under the mouse. It takes the
  // view position, the outline test the piece-local one.
  const long part = piece->FindSiLiuLne(ViewGDC(), gpt.x, gpt.y);
  if (part != SILIU_NONE) {
    // Three separate points: moves overwrite the first two, while the third stays at the press
    // position.
    for (int k = 0; k < kDragging; ++k) m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
    m_draggedPart = part;
    return;
  }
  int flag = 0;
  const int index = record->PtIsOnSegment(ViewGDC(), local.x, local.y, &flag);
  if (index >= 0) EditSegment(piece, sew, record, index, flag);
}

void GToolOutSew::EditSegment(GPattern* piece, GSewOutline* sew, GOutlineSource* record, int index, int flag) {
  GOutlineSegment segment;
  if (!GOutlineSegments::At(*record, index, flag, segment)) return;
  ReleasePicks();
  // The stored information, turned to run the way the segment runs now.
  const bool stored = sew->Find(segment.start, segment.end, segment.flag) != nullptr;
  const SewInfoSut current = sew->InfoFor(segment);
  SewInfoSut answer;
  // A segment with nothing stored is passed as null, so the dialog can tell it from one with
  // stored values. Any answer but OK returns before the seam is touched.
  if (GetDialogService().LineSew(sew, stored ? &current : nullptr, flag == 0 ? 1 : 0, answer) != IDOK) return;
  sew->Add(segment.start, segment.end, segment.flag, answer.GetType(false), answer.GetWidth(false),
           answer.GetExtra(false), answer.GetType(true), answer.GetWidth(true), answer.GetExtra(true),
           answer.GetOption());
  // Has to follow Add, because the cut line is built from the stored seam information.
  piece->CreateSewOutline();
  CreateMark(piece);
  Refresh(1);
  RecordChange();
}

void GToolOutSew::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  GOutlineSource* record = piece->GetOutlineSource();
  if (!record) return;
  const GPoint local = ToPieceLocal(gpt);
  const long part = piece->FindSiLiuLne(ViewGDC(), gpt.x, gpt.y);
  int flag = 0;
  if (part != SILIU_NONE) {
    SetIconCursor(GGrainLineFeedback::CursorOf(part));
  } else {
    SetIconCursor(record->PtIsOnSegment(ViewGDC(), local.x, local.y, &flag) >= 0 ? kCursorSeam : kCursorArrow);
  }
  if (m_picks.GetSize() != kDragging) return;
  GPoint* previous = m_picks.PointAt(0);
  GPoint* current = m_picks.PointAt(1);
  current->x = local.x;
  current->y = local.y;
  // Moves by the step since the last event, so previous must catch up afterwards. With x going 10,
  // 12, 15 the steps are 2 and 3, together 5; measured from the press each time they would add up
  // to 7.
  piece->MoveSiLiuLine(current->x - previous->x, current->y - previous->y, DraggedPart());
  previous->x = current->x;
  previous->y = current->y;
  m_moved = true;
  Refresh(1);
}

void GToolOutSew::OnLButtonUp(UINT, CPoint, GPoint) {
  if (m_picks.GetSize() != kDragging) return;
  EndDrag();
  Refresh(1);
}

// A press and release without a move leaves m_moved false and adds no undo step.
void GToolOutSew::EndDrag() {
  ReleasePicks();
  if (m_moved) RecordChange();
}

void GToolOutSew::RecordChange() {
  FinishCommand(GCommandPolicy::RecordedEdit());
  m_moved = false;
}

bool GToolOutSew::InFabricGroup(const GPattern* piece) const {
  GLayer* top = m_pDoc->GetTopLayer();
  for (int i = 0; i < top->GetGroupCount(); ++i) {
    if (top->GetGroup(i)->FindPattern(piece)) return true;
  }
  return false;
}

// An undo step is recorded only when the piece joined a group or got its seam structure, so
// that a double click on a piece that has both changes nothing undo could tell.
void GToolOutSew::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  bool changed = false;
  if (!InFabricGroup(piece)) {
    GPatternGroup* selected = m_pDoc->GetTopLayer()->GetSelPatternGroup();
    if (!selected) {
      GetDialogService().MessageBox(kNoFabricGroup, CString(), MB_OK);
      // Returns before the seam structure is created, so a refused piece stays unchanged.
      return;
    }
    selected->AddPattern(piece);
    changed = true;
  }
  if (!piece->GetPatternSew()) {
    piece->CreateSewStruct();
    changed = true;
  }
  CreateMark(piece);
  GLayer::MsgPatternChanged();
  Refresh(1);
  if (changed) RecordChange();
}

void GToolOutSew::CreateMark(GPattern* piece) { piece->CreateMark(); }

void GToolOutSew::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  // The angle is drawn in piece coordinates, so the piece's frame must be attached first.
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (DraggedPart() == SILIU_HEAD) GGrainLineFeedback::DrawTurnAngle(gdc, *piece);
}
