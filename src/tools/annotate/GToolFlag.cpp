/*
 * Places, selects and deletes flags on the current piece, with m_picks deciding what a press
 * means. While a flag is marked, a left press deletes it wherever on the piece the press lands,
 * and a right press only unmarks it. With nothing marked, a left press looks for an existing flag
 * before it places a new one. Placement and deletion both call FinishCommand once the piece is
 * changed, and send their messages after it.
 */
#include "tools/annotate/GToolFlag.h"

#include "framework/GFeedbackScope.h"
#include "framework/GPiecePartPick.h"
#include "geometry/GPieceFlags.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GLine.h"
#include "host/objects/GPolyline.h"
#include "host/sources/GFlagLineSource.h"
#include "host/sources/GLineSource.h"

GToolFlag::~GToolFlag() = default;

void GToolFlag::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  if (!m_picks.IsEmpty()) {
    DeleteMarked(piece);
    return;
  }
  // Tested before placement, so a click on an existing flag selects it instead of putting a second
  // one there.
  if (SelectPiecePart(piece, ViewGDC(), ToPieceLocal(gpt), kFlagParts)) {
    Refresh(1);
    return;
  }
  GObject* flag = PlaceFlag(piece, gpt);
  // Nothing was added to the piece, so there is no command to finish and no message to send.
  if (!flag) return;
  piece->SetSelectObject(flag, 2);
  FinishCommand(GCommandPolicy::PieceEdit());
  GLayer::MsgObjectAdd();
  GLayer::MsgObjectSelected();
  Refresh(1);
}

// Flag points and flag lines are removed by different calls, chosen by the object's type: GComLine
// for a point's flag, GPolyline otherwise.
void GToolFlag::DeleteMarked(GPattern* piece) {
  for (int i = 0; i < m_picks.GetSize(); ++i) {
    GObject* flag = m_picks.GetAt(i);
    if (flag->Is<GComLine>()) {
      piece->DeleteFlagPoint(static_cast<GComLine*>(flag));
    } else {
      piece->DeleteFlagLine(static_cast<GPolyline*>(flag));
    }
  }
  // The marks and the selection are cleared because they may still refer to flags that have just
  // left the piece; OnDraw would go on drawing the marks.
  ReleasePicks();
  piece->SetSelectObject(nullptr, 2);
  FinishCommand(GCommandPolicy::PieceEdit());
  GLayer::MsgObjectDel();
  GLayer::MsgObjectSelected();
  Refresh(1);
}

// The first object under the click that takes a flag: a point (an outline point only on a
// piece with a seam structure, which the notch marks), a line with a record, a curve.
GObject* GToolFlag::PlaceFlag(GPattern* piece, const GPoint& gpt) {
  // A point under the click ends the search. An outline point on a piece without a seam structure
  // gives null, even if a line or curve also lies there.
  if (auto* point = static_cast<GPoint*>(FindPieceObject(gpt, GKind::Point))) {
    if (!IsOnOutline(*point)) return AddInnerMark(piece, point);
    return piece->GetPatternSew() ? AddOutlineNotch(piece, point) : nullptr;
  }
  auto* line = static_cast<GLine*>(FindPieceObject(gpt, GKind::Line));
  GSource* record = line ? line->GetSource() : nullptr;
  auto* lineRecord = record && record->Is<GLineSource>() ? static_cast<GLineSource*>(record) : nullptr;
  // Searched only when no line with a GLineSource record was hit, so such a line wins over a
  // curve. A line with another kind of record counts as no line here.
  GObject* curve = lineRecord ? nullptr : FindPieceObject(gpt, GKind::Curve);
  // Checked before the allocation, so a click that hits nothing usable creates no object.
  if (!lineRecord && !curve) return nullptr;
  auto* flagLine = new GPolyline();
  // A flag on a line is defined by the line's head and tail points, a flag on a curve by the curve
  // itself.
  if (lineRecord) {
    new GFlagLineSource(flagLine, lineRecord->GetHeadPoint(), lineRecord->GetTailPoint());  // the line's source
  } else {
    new GFlagLineSource(flagLine, curve);
  }
  piece->AddFlagLine(flagLine);
  return flagLine;
}

void GToolFlag::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  // Any right press while a flag is marked only unmarks, even over another flag. AddPicked below
  // is thus reached with empty picks, and one flag is marked at a time.
  if (!m_picks.IsEmpty()) {
    ReleasePicks();
    Refresh(1);
    return;
  }
  const GPoint local = ToPieceLocal(gpt);
  // Flag points are tried first, so they win where a flag line overlaps them.
  GObject* flag = piece->FindFlagPoint(ViewGDC(), local.x, local.y);
  if (!flag) flag = piece->FindFlagLine(ViewGDC(), local.x, local.y);
  if (!flag) return;
  m_picks.AddPicked(flag);
  Refresh(1);
}

void GToolFlag::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  ShowPartCursor(piece, ViewGDC(), gpt, ToPieceLocal(gpt), kFlagParts, GKind::Point | GKind::Line | GKind::Curve);
}

void GToolFlag::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kMarkColor);
  for (int i = 0; i < m_picks.GetSize(); ++i) m_picks.GetAt(i)->DrawDelete(gdc);
}
