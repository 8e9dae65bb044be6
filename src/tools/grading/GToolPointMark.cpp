/*
 * Runs interactive point grading on the current piece as a state machine kept in m_state. An idle
 * left press edits or creates a rule at once, or calls StartDrag, which stores two press points in
 * m_picks and sets the state; mouse moves shift the second point, and the button release or a
 * later click finishes the step. m_highlighted holds outline points, which copying and pasting
 * work from, while m_selectedMarks holds rule records, which deletion and rotation work from.
 * Steps that change rules call CreateMark and then Refresh, and a finished or cancelled step
 * returns to kIdle.
 */
#include "tools/grading/GToolPointMark.h"

#include <cmath>
#include <utility>

#include "framework/GFeedbackScope.h"
#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GPattern.h"
#include "host/objects/GClipBoard.h"
#include "host/objects/GDC.h"
#include "host/objects/GMath.h"

namespace {
// COLORREF keeps red in the lowest byte (0x00BBGGRR), so 0x0000FF is red, 0x000080 dark red and
// 0xFF0000 blue.
constexpr COLORREF kAxisColor = 0x808080;
constexpr COLORREF kHighlightColor = 0x0000FF;
constexpr COLORREF kRotationColor = 0x000080;
constexpr COLORREF kCopyLineColor = 0xFF0000;

bool IsPointGradingMode() {
  const MarkModeEnum mode = GPattern::GetMarkMode();
  return mode == MARK_MODE_POINT || mode == MARK_MODE_POINT_ALT;
}

// Compares addresses, not positions: two different points at the same place count as two.
bool Contains(const CTypedPtrArray<CPtrArray, GPoint*>& points, const GPoint* point) {
  for (int i = 0; i < points.GetSize(); ++i) {
    if (points.GetAt(i) == point) return true;
  }
  return false;
}
}  // namespace

GToolPointMark::GToolPointMark(GDocument* pDoc, GDesignView* pView) : GMarkBaseTool(pDoc, pView) {}

GToolPointMark::~GToolPointMark() = default;

void GToolPointMark::Enter() {
  if (!IsUsable()) return;
  m_pView->SetMarking(1);
  ReleasePicks();
  m_selectedMarks.RemoveAll();
  EmptyClipBoard(m_highlighted);
  Refresh(1);
  m_state = kIdle;
}

// Does not depend on IsUsable, so the lists and the state are reset even when there is no view
// left to switch marking off on.
void GToolPointMark::Exit() {
  ReleasePicks();
  if (m_pView) m_pView->SetMarking(0);
  m_selectedMarks.RemoveAll();
  EmptyClipBoard(m_highlighted);
  m_state = kIdle;
}

// Looks at the lists and not at m_state: a highlight left by an edit or a box gives FALSE although
// the state is already kIdle.
int GToolPointMark::IsIdeal() {
  return m_picks.IsEmpty() && m_selectedMarks.IsEmpty() && m_highlighted.IsEmpty() ? TRUE : FALSE;
}

void GToolPointMark::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  // Only an idle click may switch pieces. While a copy or a deletion is pending, the current piece
  // must stay the one that holds the source rule or the marked rule.
  if (m_state == kIdle && SelectOtherPattern(m_picks.IsEmpty(), gpt)) return;
  GPattern* piece = CurrPattern();
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  if (!piece->GetPatternSew() || !piece->GetPatternMark()) return;
  switch (m_state) {
    case kIdle: ClickIdle(nFlags, gpt, local, piece); break;
    case kDeletePending:
      // The position of the click is ignored: any left click that gets this far confirms the
      // deletion.
      if (!m_selectedMarks.IsEmpty()) DeleteSelected(piece);
      break;
    case kCopyToPoint:
      // The source must be the only entry, because CopyToPoint appends the target and passes the
      // list on as one [source, target] pair.
      if (m_highlighted.GetSize() == 1) CopyToPoint(piece, gpt);
      break;
    default: break;
  }
}

// A rule under the pointer comes first, then a point, then an axis handle, then empty space.
void GToolPointMark::ClickIdle(UINT flags, const GPoint& gpt, const GPoint& local, GPattern* piece) {
  GMarkData* data = piece->GetMakData();
  const int i = data->FindMarkPoint(ViewGDC(), piece, gpt.x, gpt.y);
  if (i >= 0) {
    MarkPointSut* rule = data->GetAtMarkPoint(i);
    if (flags & (MK_SHIFT | MK_CONTROL)) {
      HighlightOnly(rule->GetPoint());
      // OnLButtonUp has no branch for this state, so the copy outlives the button release and
      // waits for the next click.
      StartDrag(local, kCopyToPoint);
      Refresh(0);
    } else {
      EditRule(piece, rule);
    }
    return;
  }
  GObject* found = FindPieceObject(gpt, GKind::Point);
  if (found && found->Is<GPoint>()) {
    CreateRule(piece, static_cast<GPoint*>(found));
    return;
  }
  if (MarkPointSut* rule = FindHandle(piece, local)) {
    StartDrag(local, kRotating);
    // RotatedRecord takes the rule to turn from entry 0, so the list is emptied before the rule
    // goes in.
    m_selectedMarks.RemoveAll();
    m_selectedMarks.Add(rule);
    HighlightOnly(rule->GetPoint());
    return;
  }
  StartDrag(local, kBoxSelecting);
}

void GToolPointMark::EditRule(GPattern* piece, MarkPointSut* rule) {
  // The dialog works on the rule's own data. A cancel skips the regeneration, but the highlight
  // still moves to this rule.
  if (EditMarkData(rule->GetDataX(), rule->GetDataY(), 0)) CreateMark(piece);
  HighlightOnly(rule->GetPoint());
  Refresh(1);
}

void GToolPointMark::CreateRule(GPattern* piece, GPoint* point) {
  GMarkData* data = piece->GetMakData();
  MarkPointSut fresh;
  fresh.SetPoint(point);
  data->AddMarkPoint(fresh);
  // The record is added before the dialog opens, so the dialog edits the stored record, found as
  // the last one. A cancel deletes it again and leaves outlines and highlight as they were.
  MarkPointSut* rule = data->GetAtMarkPoint(data->GetMarkPointCount() - 1);
  if (!EditMarkData(rule->GetDataX(), rule->GetDataY(), 0)) {
    data->DeleteMarkPoint(rule);
    return;
  }
  CreateMark(piece);
  HighlightOnly(point);
  Refresh(1);
}

void GToolPointMark::DeleteSelected(GPattern* piece) {
  GMarkData* data = piece->GetMakData();
  for (int i = 0; i < m_selectedMarks.GetSize(); ++i) data->DeleteMarkPoint(m_selectedMarks.GetAt(i));
  // Emptied before the outlines are regenerated, since its pointers name records just taken out of
  // the piece.
  m_selectedMarks.RemoveAll();
  CreateMark(piece);
  m_state = kIdle;
  EmptyClipBoard(m_highlighted);
  Refresh(1);
}

void GToolPointMark::CopyToPoint(GPattern* piece, const GPoint& gpt) {
  // The first piece with a point under the pointer wins, and it may be the source piece itself.
  // When no piece has one, nothing changes and the copy goes on waiting for a click.
  for (GPattern* target : m_pDoc->GetTopLayer()->GetPatterns()) {
    GPoint* hit = target->FindLayerPoint(ViewGDC(), gpt.x, gpt.y);
    if (!hit) continue;
    m_highlighted.Add(hit);
    CopyMark(piece, target, m_highlighted);
    CreateMark(target);
    m_selectedMarks.RemoveAll();
    ReleasePicks();
    m_highlighted.RemoveAll();
    m_state = kIdle;
    Refresh(1);
    return;
  }
}

void GToolPointMark::CopyMark(GPattern* source, GPattern* target, const CTypedPtrArray<CPtrArray, GPoint*>& pairs) {
  GMarkData* from = source->GetMakData();
  GMarkData* to = target->GetMakData();
  // Entries are read in twos and an unpaired last source is ignored: with [a, b, c] only a to b is
  // copied.
  for (int k = 0; k + 1 < pairs.GetSize(); k += 2) {
    // A source point without a rule gives a negative index and then a null record, so its pair is
    // skipped before the dialog is shown.
    MarkPointSut* rule = from->GetAtMarkPoint(from->FindMarkPoint(pairs.GetAt(k)));
    if (!rule) continue;
    unsigned long options = MarkPointSut::kPasteBoth;
    double factor = 0.0;
    // Pairs handled before the cancel keep the rules they received.
    if (GetDialogService().SewOutPCpyDlg(options, factor) != IDOK) return;
    GPoint* point = pairs.GetAt(k + 1);
    if (to->FindMarkPoint(point) < 0) {
      MarkPointSut fresh;
      fresh.SetPoint(point);
      to->AddMarkPoint(fresh);
    }
    to->GetAtMarkPoint(to->FindMarkPoint(point))->Paste(rule, options, factor);
  }
}

void GToolPointMark::OnLButtonUp(UINT nFlags, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  // Idle is the only negative state. A pending deletion or copy passes this test but matches no
  // branch below, so a release leaves it untouched.
  if (!piece || m_state < 0 || m_picks.GetSize() != 2) return;
  if (m_state == kRotating) {
    EndRotation(piece);
  } else if (m_state == kBoxSelecting) {
    EndBox(nFlags, piece);
  }
}

void GToolPointMark::EndRotation(GPattern* piece) {
  // The angle must be stored before ReleasePicks, because LiveAngle measures it from the two press
  // points.
  if (MarkPointSut* rule = RotatedRecord(piece)) rule->SetAngle(LiveAngle(*rule));
  ReleasePicks();
  m_selectedMarks.RemoveAll();
  CreateMark(piece);
  m_state = kIdle;
  Refresh(1);
}

// Records are walked from the last to the first, so the highlighted points list the rules in
// the box from the highest index down. The selected marks stay empty: a box feeds no deletion.
void GToolPointMark::EndBox(UINT flags, GPattern* piece) {
  // Copies, so that sorting the corners below leaves the press points alone.
  GPoint p0 = *PressPoint(0);
  GPoint p1 = *PressPoint(1);
  // One side of sufficient length is enough: a box of 0.4 by 3 cm selects, while one of 0.4 by 0.9
  // cm keeps the previous highlight, with or without Shift.
  if (std::fabs(p0.x - p1.x) >= kMinBoxSize || std::fabs(p0.y - p1.y) >= kMinBoxSize) {
    if (!(flags & MK_SHIFT)) m_highlighted.RemoveAll();
    // PtInRect gets the lower corner first whichever way the box was drawn: a drag from (8, 2) to
    // (3, 6) becomes (3, 2) to (8, 6).
    if (p0.x > p1.x) std::swap(p0.x, p1.x);
    if (p0.y > p1.y) std::swap(p0.y, p1.y);
    GMarkData* data = piece->GetMakData();
    for (int i = data->GetMarkPointCount() - 1; i >= 0; --i) {
      GPoint* point = data->GetAtMarkPoint(i)->GetPoint();
      if (point && point->PtInRect(p0.x, p0.y, p1.x, p1.y) && !Contains(m_highlighted, point)) m_highlighted.Add(point);
    }
  }
  ReleasePicks();
  m_state = kIdle;
  Refresh(0);
}

void GToolPointMark::OnLButtonDblClk(UINT, CPoint, GPoint) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  ReleasePicks();
  m_selectedMarks.RemoveAll();
  // The button release that follows a double click then finds the idle state and does nothing.
  m_state = kIdle;
  EmptyClipBoard(m_highlighted);
  RebuildGrading(piece);
  Refresh(1);
}

void GToolPointMark::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  if (m_state == kIdle) {
    GMarkData* data = piece->GetMakData();
    // Only an idle right click marks a rule. With a deletion already pending, a second right click
    // falls through to Abandon and takes the mark back.
    if (MarkPointSut* rule = data->GetAtMarkPoint(data->FindMarkPoint(ViewGDC(), piece, gpt.x, gpt.y))) {
      m_selectedMarks.Add(rule);
      m_state = kDeletePending;
      Refresh(0);
      return;
    }
  }
  Abandon();
  Refresh(0);
}

void GToolPointMark::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece || !m_pView) {
    SetIconCursor(kCursorArrow);
    return;
  }
  const GPoint local = ToPieceLocal(gpt);
  if (FindHandle(piece, local)) {
    SetIconCursor(kCursorRotate);
  } else if (FindPieceObject(gpt, GKind::Point) || AnyPieceHasPointAt(gpt)) {
    SetIconCursor(kCursorTakePoint);
  } else {
    SetIconCursor(kCursorArrow);
  }
  // Without a drag there is no feedback to move, so plain hovering only changes the cursor and
  // causes no redraw.
  if (m_picks.IsEmpty()) return;
  // Only the last press point follows the pointer; the first stays where the drag began.
  GPoint* last = PressPoint(m_picks.GetSize() - 1);
  last->x = local.x;
  last->y = local.y;
  Refresh(0);
}

void GToolPointMark::Copy() {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible() || !IsPointGradingMode() || m_highlighted.IsEmpty()) return;
  GClipBoard& clipboard = GetClipBoard();
  clipboard.OpenClipBoard();
  clipboard.EmptyData();
  clipboard.SetFormat(kClipFormat);
  GMarkData* data = piece->GetMakData();
  // Just the first highlighted point is copied. After a box around records 2, 5 and 7 that is the
  // point of record 7. If it has no rule, the clipboard stays emptied.
  if (MarkPointSut* rule = data->GetAtMarkPoint(data->FindMarkPoint(m_highlighted.GetAt(0)))) {
    auto* entry = new GPARAMTYPE();
    entry->SetValue(kPointRuleEntry, rule, 1);
    clipboard.GetData()->Add(entry);
  }
  clipboard.CloseClipBoard();
}

// The clipboard's entry is a live record: records tell the clipboard before they are
// destroyed, so an entry always names a record that exists.
void GToolPointMark::Paste() {
  GPattern* piece = UsablePattern();
  if (!piece || !ClipBoardHoldsRules()) return;
  GClipBoard& clipboard = GetClipBoard();
  clipboard.OpenClipBoard();
  unsigned long options = MarkPointSut::kPasteBoth;
  double factor = 0.0;
  const GPARAMTYPE* entry = clipboard.GetData()->GetAt(0);
  // The entry type is tested before the cast below, which checks nothing itself. The dialog is
  // asked once, and its answer applies to all targets.
  if (entry && entry->GetPARANTYPE().type == kPointRuleEntry && GetDialogService().SewOutPCpyDlg(options, factor) == IDOK) {
    const auto* source = static_cast<const MarkPointSut*>(entry->GetPARANTYPE().data);
    GMarkData* data = piece->GetMakData();
    for (int i = 0; i < m_highlighted.GetSize(); ++i) {
      // Highlighted points without a rule are passed over; pasting creates no records.
      MarkPointSut* target = data->GetAtMarkPoint(data->FindMarkPoint(m_highlighted.GetAt(i)));
      if (target) target->Paste(source, options, factor);
    }
    CreateMark(piece);  // one undo step for the whole paste
    Refresh(1);
  }
  clipboard.CloseClipBoard();
}

MarkPointSut* GToolPointMark::FindHandle(GPattern* piece, const GPoint& local) const {
  const double tolerance = ViewGDC()->HitTolerance();
  GMarkData* data = piece->GetMakData();
  for (int i = 0; i < data->GetMarkPointCount(); ++i) {
    MarkPointSut* rule = data->GetAtMarkPoint(i);
    if (!rule->GetPoint()) continue;
    double xx, xy, yx, yy;
    rule->GetAxisHandles(xx, xy, yx, yy);
    if (GMath::Distance(xx, xy, local.x, local.y) <= tolerance || GMath::Distance(yx, yy, local.x, local.y) <= tolerance) {
      return rule;
    }
  }
  return nullptr;
}

bool GToolPointMark::AnyPieceHasPointAt(const GPoint& gpt) const {
  GLayer* top = m_pDoc->GetTopLayer();
  if (!top) return false;
  for (GPattern* p : top->GetPatterns()) {
    if (p->FindLayerPoint(ViewGDC(), gpt.x, gpt.y)) return true;
  }
  return false;
}

MarkPointSut* GToolPointMark::RotatedRecord(GPattern* piece) const {
  if (m_selectedMarks.IsEmpty()) return nullptr;
  MarkPointSut* rule = m_selectedMarks.GetAt(0);
  // Membership is tested by address first, so a record that has left the piece is never
  // dereferenced.
  return piece->GetMakData()->IndexOf(rule) >= 0 && rule->GetPoint() ? rule : nullptr;
}

double GToolPointMark::LiveAngle(const MarkPointSut& rule) const {
  const GPoint* p = rule.GetPoint();
  if (!p || m_picks.GetSize() != 2) return rule.GetAngle();
  // Adds the turn between the press points, seen from the rule's point, to the stored angle: a
  // rule at 10 dragged by 25 is shown at 35. The record itself changes only in EndRotation.
  return rule.GetAngle() + GMath::Angle(*p, *PressPoint(0), *PressPoint(1));
}

void GToolPointMark::StartDrag(const GPoint& local, int state) {
  ReleasePicks();
  // Both points start at the same place, so the drag has no extent until the mouse moves.
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_state = state;
}

void GToolPointMark::HighlightOnly(GPoint* point) {
  m_highlighted.RemoveAll();
  m_highlighted.Add(point);
}

void GToolPointMark::Abandon() {
  m_selectedMarks.RemoveAll();
  ReleasePicks();
  m_highlighted.RemoveAll();
  m_state = kIdle;
}

void GToolPointMark::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !piece->GetVisible()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kAxisColor);
  DrawNest(gdc, piece);
  DrawRules(gdc, piece, kRotationColor);
}

void GToolPointMark::DrawRules(GDC* gdc, GPattern* piece, COLORREF rotationColor) const {
  GMarkData* data = piece->GetMakData();
  // All axes are drawn first and the highlighted ones again on top. The inner block ends the red
  // scope before the state feedback, so the selection box keeps the axis colour.
  for (int i = 0; i < data->GetMarkPointCount(); ++i) DrawAxes(gdc, *data->GetAtMarkPoint(i), data->GetAtMarkPoint(i)->GetAngle());
  {
    GFeedbackScope red(gdc, piece->GetCoordinate(), kHighlightColor);
    for (int i = 0; i < m_highlighted.GetSize(); ++i) {
      if (const MarkPointSut* rule = data->GetAtMarkPoint(data->FindMarkPoint(m_highlighted.GetAt(i)))) {
        DrawAxes(gdc, *rule, rule->GetAngle());
      }
    }
  }
  DrawStateFeedback(gdc, piece, rotationColor);
}

void GToolPointMark::DrawStateFeedback(GDC* gdc, GPattern* piece, COLORREF rotationColor) const {
  const GCoordinate frame = piece->GetCoordinate();
  GMarkData* data = piece->GetMakData();
  if (m_state == kRotating) {
    GFeedbackScope rotation(gdc, frame, rotationColor);
    // Drawn in addition to the axes at the stored angle, so old and new directions show together.
    if (const MarkPointSut* rule = RotatedRecord(piece)) DrawAxes(gdc, *rule, LiveAngle(*rule));
  } else if (m_state == kDeletePending) {
    for (int i = 0; i < m_selectedMarks.GetSize(); ++i) {
      MarkPointSut* rule = m_selectedMarks.GetAt(i);
      if (data->IndexOf(rule) >= 0 && rule->GetPoint()) rule->GetPoint()->DrawDelete(gdc);
    }
  } else if (m_state == kBoxSelecting && m_picks.GetSize() == 2) {
    const GPoint& a = *PressPoint(0);
    const GPoint& b = *PressPoint(1);
    gdc->DrawLine(a.x, a.y, b.x, a.y, 0, 0);
    gdc->DrawLine(b.x, a.y, b.x, b.y, 0, 0);
    gdc->DrawLine(b.x, b.y, a.x, b.y, 0, 0);
    gdc->DrawLine(a.x, b.y, a.x, a.y, 0, 0);
  } else if (m_state == kCopyToPoint && m_picks.GetSize() % 2 == 0) {
    GFeedbackScope dotted(gdc, frame, kCopyLineColor, PS_DOT);
    // Draws one dotted line per pair, however many pairs the pick list holds.
    for (int k = 0; k + 1 < m_picks.GetSize(); k += 2) {
      const GPoint& a = *PressPoint(k);
      const GPoint& b = *PressPoint(k + 1);
      gdc->DrawLine(a.x, a.y, b.x, b.y, 0, 2);
    }
  }
}
