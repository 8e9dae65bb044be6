/*
 * Runs one grading tool in several modes, chosen by a setting in GPattern: setting the base point,
 * editing the scale record, drawing line rules, or grading points through GToolPointMark. The
 * mouse handlers call FollowMode before acting, which drops unfinished work when the mode has
 * changed. m_state, m_picks and the two selection lists are shared by the modes, so a state such
 * as kDeletePending is read together with the list of the current mode. Changes to the data end in
 * CreateMark or Regenerate, which rebuild the nest and record the undo step.
 */
#include "tools/grading/GToolAutoMark.h"

#include "framework/GFeedbackScope.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"

namespace {
constexpr COLORREF kFeedbackColor = 0x808080;

bool IsPointMode(MarkModeEnum mode) { return mode == MARK_MODE_POINT || mode == MARK_MODE_POINT_ALT; }
}  // namespace

GToolAutoMark::GToolAutoMark(GDocument* pDoc, GDesignView* pView)
    : GToolPointMark(pDoc, pView), m_mode(GPattern::GetMarkMode()) {}

GToolAutoMark::~GToolAutoMark() = default;

void GToolAutoMark::Enter() {
  m_selectedLines.RemoveAll();
  // Read again on entry, so a mode changed while the tool was out of use does not count as a
  // change in FollowMode.
  m_mode = GPattern::GetMarkMode();
  GToolPointMark::Enter();
}

void GToolAutoMark::Exit() {
  m_selectedLines.RemoveAll();
  GToolPointMark::Exit();
}

int GToolAutoMark::IsIdeal() {
  return m_picks.IsEmpty() && m_selectedMarks.IsEmpty() && m_selectedLines.IsEmpty() ? TRUE : FALSE;
}

// The mode is shared and can change without a call to this tool, so it is compared with the last
// one seen. Going from MARK_MODE_POINT to MARK_MODE_POINT_ALT keeps the selection; going from
// MARK_MODE_LINE to MARK_MODE_SCALE drops a half-drawn line.
MarkModeEnum GToolAutoMark::FollowMode() {
  const MarkModeEnum mode = GPattern::GetMarkMode();
  // The point modes share their states; every other change of mode ends what was under way.
  if (mode != m_mode && !(IsPointMode(mode) && IsPointMode(m_mode))) DropState();
  m_mode = mode;
  return mode;
}

// The state goes back to kIdle along with the lists; a kDeletePending or kDrawingLine left over
// would be taken up by the new mode.
void GToolAutoMark::DropState() {
  ReleasePicks();
  m_selectedMarks.RemoveAll();
  m_selectedLines.RemoveAll();
  m_state = kIdle;
}

void GToolAutoMark::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  const MarkModeEnum mode = FollowMode();
  NoteShift(nFlags);
  // Selecting another piece is allowed even with work under way, and that click does nothing else.
  if (SelectOtherPattern(true, gpt)) return;
  GPattern* piece = CurrPattern();
  if (!piece) return;
  // Converted after the selection test, because the result depends on which piece is current.
  const GPoint local = ToPieceLocal(gpt);
  if (!piece->GetPatternSew() || !piece->GetPatternMark()) return;
  if (mode == MARK_MODE_BASE_POINT) {
    SetBasePoint(piece, gpt);
  } else if (mode == MARK_MODE_SCALE) {
    EditScale(piece, gpt);
  } else if (mode == MARK_MODE_LINE) {
    LineModeDown(nFlags, gpt, local, piece);
  } else if (IsPointMode(mode)) {
    PointModeDown(nFlags, gpt, local, piece);
  }
}

void GToolAutoMark::SetBasePoint(GPattern* piece, const GPoint& gpt) {
  GObject* found = FindPieceObject(gpt, GKind::Point);
  // The type is checked before the static_cast, which would not notice a different object.
  if (!found || !found->Is<GPoint>()) return;
  piece->GetPatternMark()->SetBasePoint(static_cast<GPoint*>(found));
  CreateMark(piece);
  Refresh(1);
}

// A click on the scale record's own point edits its value; on any other point the record
// starts again there, with the default value. Either way the nest is regenerated.
void GToolAutoMark::EditScale(GPattern* piece, const GPoint& gpt) {
  GMarkData* data = piece->GetMakData();
  bool replaced = false;
  if (!data->FindMarkScale(ViewGDC(), piece, gpt.x, gpt.y)) {
    GObject* found = FindPieceObject(gpt, GKind::Point);
    if (!found || !found->Is<GPoint>()) return;
    MarkScaleSut fresh;
    fresh.SetPoint(static_cast<GPoint*>(found));
    data->SetMarkScale(fresh);
    // Remembers that the record moved, so that cancelling the editor below still leaves a recorded
    // change.
    replaced = true;
  }
  const bool edited = EditData(piece, data->GetMarkScale()->GetValue(), nullptr) != 0;
  // With the same point and a cancelled editor, a step is recorded only if the nest itself comes
  // out different.
  Regenerate(piece, replaced || edited);
  Refresh(1);
}

// Point grading without the copy to a point: Shift and Ctrl make no difference.
void GToolAutoMark::PointModeDown(UINT flags, const GPoint& gpt, const GPoint& local, GPattern* piece) {
  if (m_state == kIdle) {
    // Clearing the two bits leaves the others alone: left button with Shift, 0x0005, is passed on
    // as 0x0001.
    ClickIdle(flags & ~(MK_SHIFT | MK_CONTROL), gpt, local, piece);
  } else if (m_state == kDeletePending && !m_selectedMarks.IsEmpty()) {
    DeleteSelected(piece);
  }
}

// The first click starts a line, the second makes it; a click on a line edits it; any click
// confirms the deletion of the selected lines.
void GToolAutoMark::LineModeDown(UINT flags, const GPoint& gpt, const GPoint& local, GPattern* piece) {
  // Tested before the search for a line, so a click that lands on another line confirms the
  // deletion and does not open the editor.
  if (m_state == kDeletePending && !m_selectedLines.IsEmpty()) {
    DeleteLines(*piece->GetMakData(), m_selectedLines);
    m_state = kIdle;
    CreateMark(piece);
    Refresh(1);
    return;
  }
  if (m_state == kIdle) {
    // Searched in kIdle only: while a line is being drawn, a click on an existing rule sets the
    // end of the new one.
    if (MarkLineSut* line = FindLine(piece, gpt)) {
      if (EditMarkData(line->GetData1(), line->GetData2(), 1)) {
        CreateMark(piece);
        Refresh(1);
      }
      // Returns after a cancelled edit too; otherwise the same click would start a new line on top
      // of the rule.
      return;
    }
  }
  if (m_state != kIdle && m_state != kDrawingLine) return;
  if (m_picks.IsEmpty()) {
    StartDrag(local, kDrawingLine);
    return;
  }
  // Copied by value, because ReleasePicks empties the list that holds the start point.
  const GPoint start = *PressPoint(0);
  ReleasePicks();
  // Back to kIdle before MakeLine opens its editor, so a repaint behind the dialog no longer shows
  // the line being drawn.
  m_state = kIdle;
  Refresh(MakeLine(piece, start, local, flags) ? 1 : 0);
}

void GToolAutoMark::OnLButtonUp(UINT nFlags, CPoint point, GPoint gpt) {
  // A line is made by two clicks, so the button release between them must not reach the point
  // tool's handling.
  if (!IsUsable() || !IsPointMode(FollowMode())) return;
  GToolPointMark::OnLButtonUp(nFlags, point, gpt);
}

void GToolAutoMark::OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) {
  if (!IsUsable()) return;
  // Called for its effect alone: work left from another mode is dropped before the base handles
  // the double click.
  FollowMode();
  m_selectedLines.RemoveAll();
  GToolPointMark::OnLButtonDblClk(nFlags, point, gpt);
}

// The base point and scale modes have nothing to cancel or mark, so a right click does nothing
// there.
void GToolAutoMark::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  const MarkModeEnum mode = FollowMode();
  if (mode == MARK_MODE_LINE) {
    LineModeRightClick(piece, gpt);
  } else if (IsPointMode(mode)) {
    PointModeRightClick(piece, gpt);
  }
}

// The same button marks a rule and unmarks it: from kIdle it selects the rule under the pointer,
// and from kDeletePending it clears the selection. The deletion itself waits for a left click in
// PointModeDown.
void GToolAutoMark::PointModeRightClick(GPattern* piece, const GPoint& gpt) {
  GMarkData* data = piece->GetMakData();
  switch (m_state) {
    case kIdle:
      if (MarkPointSut* rule = data->GetAtMarkPoint(data->FindMarkPoint(ViewGDC(), piece, gpt.x, gpt.y))) {
        m_selectedMarks.Add(rule);
        m_state = kDeletePending;
        Refresh(0);
      }
      break;
    case kDeletePending:
      m_selectedMarks.RemoveAll();
      m_state = kIdle;
      Refresh(0);
      break;
    case kBoxSelecting:
      ReleasePicks();
      m_state = kIdle;
      Refresh(0);
      break;
    default:  // rotating: only the highlight goes
      m_highlighted.RemoveAll();
      break;
  }
}

// Gives up the line being drawn, else unmarks, else marks. As a line is added from kIdle alone,
// one is marked at a time.
void GToolAutoMark::LineModeRightClick(GPattern* piece, const GPoint& gpt) {
  if (m_state == kDrawingLine && !m_picks.IsEmpty()) {
    ReleasePicks();
    m_state = kIdle;
    Refresh(0);
  } else if (m_state == kDeletePending) {
    m_selectedLines.RemoveAll();
    m_state = kIdle;
    Refresh(0);
  } else if (m_state == kIdle) {
    if (MarkLineSut* line = FindLine(piece, gpt)) {
      m_selectedLines.Add(line);
      m_state = kDeletePending;
      Refresh(0);
    }
  }
}

void GToolAutoMark::OnMouseMove(UINT nFlags, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece || !m_pView) {
    SetIconCursor(kCursorArrow);
    return;
  }
  const MarkModeEnum mode = FollowMode();
  NoteShift(nFlags);
  const GPoint local = ToPieceLocal(gpt);
  const bool overPoint = FindPieceObject(gpt, GKind::Point) != nullptr;
  if (mode == MARK_MODE_BASE_POINT) {
    SetIconCursor(overPoint ? kCursorTakePoint : kCursorArrow);
  } else if (mode == MARK_MODE_SCALE) {
    SetIconCursor(OverScaleTarget(piece, gpt) ? kCursorTakePoint : kCursorArrow);
  } else if (mode == MARK_MODE_LINE) {
    SetIconCursor(FindLine(piece, gpt) ? kCursorLine : kCursorArrow);
  } else if (IsPointMode(mode) && m_state != kBoxSelecting) {
    SetIconCursor(FindHandle(piece, local) ? kCursorRotate : overPoint ? kCursorTakePoint : kCursorArrow);
  }
  const bool follows = IsPointMode(mode) || (mode == MARK_MODE_LINE && m_state == kDrawingLine);
  // Exactly two picks means a fixed start at index 0 and a moving end at index 1; with another
  // count there is no end to move.
  if (!follows || m_picks.GetSize() != 2) return;
  PressPoint(1)->x = local.x;
  PressPoint(1)->y = local.y;
  Refresh(0);
}

// Tries the same two targets as EditScale, the record's own point and then a point of the piece,
// so the cursor announces what a click would find.
bool GToolAutoMark::OverScaleTarget(GPattern* piece, const GPoint& gpt) const {
  return piece->GetMakData()->FindMarkScale(ViewGDC(), piece, gpt.x, gpt.y) ||
         FindPieceObject(gpt, GKind::Point) != nullptr;
}

void GToolAutoMark::OnKeyDown(UINT nChar, UINT, UINT) {
  // NoteShiftKey stands first so that the held state is kept up to date in every mode; the repaint
  // is needed only while the guide can be showing.
  if (NoteShiftKey(nChar, true) && m_mode == MARK_MODE_LINE && m_state == kDrawingLine) Refresh(0);
}

void GToolAutoMark::OnKeyUp(UINT nChar, UINT, UINT) {
  if (NoteShiftKey(nChar, false) && m_mode == MARK_MODE_LINE && m_state == kDrawingLine) Refresh(0);
}

void GToolAutoMark::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible()) return;
  // Read directly and not through FollowMode, so that painting changes no state.
  const MarkModeEnum mode = GPattern::GetMarkMode();
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kFeedbackColor);
  DrawNest(gdc, piece, mode == MARK_MODE_BASE_POINT);
  const GMarkData& data = *piece->GetMakData();
  if (mode == MARK_MODE_SCALE) {
    // No icon appears until the scale record has a point.
    if (const GPoint* centre = data.GetMarkScale()->GetPoint()) gdc->DrawIcon(centre->x, centre->y, kIconMarkedPoint);
  } else if (mode == MARK_MODE_LINE) {
    const int oldMode = gdc->SetDrawMode(0);
    DrawMarkLines(gdc, data);
    // Until the next mouse event m_mode may lag behind the setting, and the picks then belong to
    // the earlier mode; comparing the two keeps them from being drawn as a line.
    if (m_mode == mode && m_state == kDrawingLine && m_picks.GetSize() == 2) {
      DrawRubberLine(gdc, piece->GetCoordinate(), *PressPoint(0), *PressPoint(1), m_shiftHeld);
    } else if (m_mode == mode && m_state == kDeletePending) {
      DrawDeleteLines(gdc, data, m_selectedLines);
    }
    // Puts back the draw mode saved above, so later drawing is unaffected.
    gdc->SetDrawMode(oldMode);
  } else if (IsPointMode(mode)) {
    DrawRules(gdc, piece, kRotationColor);
  }
}
