/*
 * Grows two pick lists, m_picks and then m_second, and turns them into the two side curves of one
 * pleat. ActiveLine picks the list by whether the first still has its cursor entry, so dropping
 * that entry is what hands the clicks over to the second line. Closing the second line runs
 * AddToDocument and then Exit. OnDraw previews both lists through temporary curves built with the
 * same point type as the final ones.
 */
#include "tools/dart/GToolFullPleate.h"

#include <memory>

#include "framework/GFeedbackScope.h"
#include "framework/GPiecePartPick.h"
#include "geometry/GPieceFlags.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GOutline.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GPleatFullDiamSource.h"
#include "host/sources/GPleatFullInnerDiamSource.h"

namespace {
// The piece's parts a click on empty space selects: flag marks, pleats and plies.
constexpr long kPartKinds = GKind::FlagPoint | GKind::Pleat | GKind::Ply;
}  // namespace

GToolFullPleate::GToolFullPleate(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolFullPleate::~GToolFullPleate() = default;

void GToolFullPleate::Enter() {
  // The base class cannot see this list, so it is emptied here. Entries left over would become the
  // active line again as soon as the next first line is finished.
  m_second.Clear();
  GPickTool::Enter();
}

void GToolFullPleate::Exit() {
  m_second.Clear();
  GPickTool::Exit();
}

void GToolFullPleate::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  GPoint* hit = FindPiecePoint(gpt, false);
  const GPoint local = ToPieceLocal(gpt);
  GPickList& line = ActiveLine();
  if (line.IsEmpty()) {
    if (!hit) {
      if (SelectPiecePart(piece, ViewGDC(), local, kPartKinds)) Refresh(1);
      return;
    }
    // The second line starts at the apex S only.
    if (&line == &m_second && hit != m_picks.PointAt(0)) return;
    line.StartWith(hit, local);
    Refresh(0);
    return;
  }
  if (hit) {
    ContinueLine(line, hit, local);
    return;
  }
  // A click on empty space: a free position of the line, off the pointer by (1, 1).
  line.InsertOwnedBeforeCursor(std::make_unique<GPoint>(local.x + 1.0, local.y + 1.0));
  MoveCursorTo(line, local);
}

// A point inside the piece extends the line and keeps the cursor; an outline point, or the first
// line's end when drawing the second, takes the cursor's place and so ends the line.
void GToolFullPleate::ContinueLine(GPickList& line, GPoint* hit, const GPoint& local) {
  // The same point twice in a row would give the curve a piece of no length.
  if (hit == line.BeforeCursor()) return;
  const bool second = &line == &m_second;
  // The first line has no cursor by now, so its last entry is its end. That end may lie inside the
  // piece, where the outline test alone would let the line run on.
  const bool closesDart = second && hit == m_picks.GetAt(m_picks.GetSize() - 1);
  if (!closesDart && !IsOnOutline(*hit)) {
    line.InsertBeforeCursor(hit);
    MoveCursorTo(line, local);
    return;
  }
  line.ReplaceCursor(hit);
  if (!second) {
    Refresh(0);
    return;
  }
  AddToDocument();
  Exit();
}

// A right click with only S picked cancels; on a first line whose last pick is a point of the
// piece it finishes the line there, which a closed dart needs.
void GToolFullPleate::OnRButtonDown(UINT, CPoint, GPoint) {
  GPickList& line = ActiveLine();
  if (line.IsEmpty()) return;
  // Two entries are S and the cursor. On the second line this also gives up the finished first
  // line, since Exit leaves the tool.
  if (line.GetSize() == 2) {
    Exit();
    return;
  }
  if (&line == &m_second) return;
  GPattern* piece = CurrPattern();
  // A free position belongs to the list and not to the piece, so a line whose last pick is one
  // cannot end there and is abandoned.
  if (piece && piece->HasPoint(static_cast<GPoint*>(line.BeforeCursor()))) {
    line.DropCursor();
    Refresh(0);
    return;
  }
  Exit();
}

void GToolFullPleate::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  SetCursor(PiecePartCode(piece, ViewGDC(), gpt, local, GKind::Point, kPartKinds));
  if (ActiveLine().HasCursor()) MoveCursorTo(ActiveLine(), local);
}

// Each line drawn as the curve it will become, the cursor point included.
void GToolFullPleate::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  for (const GPickList* line : {&m_picks, &m_second}) {
    if (line->IsEmpty()) continue;
    GCurve curve;
    GCurveSource record(&curve);
    for (int i = 0; i < line->GetSize(); ++i) record.Add(line->PointAt(i), kLinePointType);
    record.Update();
    curve.Draw(gdc);
  }
}

int GToolFullPleate::AddToDocument() {
  GPattern* piece = CurrPattern();
  // Tested before anything is allocated. A second line needs S and an end, and no cursor may be
  // left in either list, or it would become a point of the curve.
  if (!piece || !IsFirstLineFinished() || m_second.HasCursor() || m_second.GetSize() < 2) return 0;
  GCurve* curve1 = BuildLineCurve(piece, m_picks);
  GCurve* curve2 = BuildLineCurve(piece, m_second);
  GPoint* s = m_picks.PointAt(0);
  GPoint* end1 = m_picks.PointAt(m_picks.GetSize() - 1);
  GPoint* end2 = m_second.PointAt(m_second.GetSize() - 1);
  // Identity of the end points decides the kind, not their position: the closed dart has one
  // shared end, the open one a mouth between two.
  const bool open = end2 != end1;
  auto* pleat = new GOutline();
  if (open) {
    new GPleatFullDiamSource(pleat, piece, s, end1, end2, curve1, curve2);  // adopted with the pleat
  } else {
    new GPleatFullInnerDiamSource(pleat, piece, s, end1, curve1, curve2);
  }
  for (GCurve* curve : {curve1, curve2}) {
    piece->AddCurve(curve);
    piece->AddSource(curve->GetSource());
  }
  piece->AddPleat(pleat);
  if (open) {
    AddOutlineNotch(piece, end1);
    AddOutlineNotch(piece, end2);
    AddInnerMark(piece, s);
  } else {
    AddInnerMark(piece, s);
    AddInnerMark(piece, end1);
  }
  piece->SetSelectObject(pleat, 2);
  FinishCommand(GCommandPolicy::PieceEdit());
  GLayer::MsgObjectAdd();
  GLayer::MsgObjectSelected();
  return 1;
}

// Entries the piece already holds are used as they are, so both curves share S and, in a closed
// dart, E. A free position is copied into a new point, because the list owns the clicked one.
GCurve* GToolFullPleate::BuildLineCurve(GPattern* piece, const GPickList& line) {
  auto* curve = new GCurve();
  auto* record = new GCurveSource(curve);
  for (int i = 0; i < line.GetSize(); ++i) {
    GPoint* entry = line.PointAt(i);
    if (piece->HasObject(entry)) {
      record->Add(entry, kLinePointType);
      continue;
    }
    auto* made = new GPoint(entry->x, entry->y);
    auto* tie = new GCurveFreePointSource(made, NearestPiecePoint(piece, line, i, -1),
                                          NearestPiecePoint(piece, line, i, +1));
    record->Add(made, kLinePointType);
    piece->AddPoint(made);
    piece->AddSource(tie);
  }
  record->Update();
  return curve;
}

// Skips other free positions. In a line S, F1, F2, E1 both F1 and F2 are tied to S and E1, not to
// each other. A finished line starts and ends with points of the piece, so null does not arise for
// its free entries.
GPoint* GToolFullPleate::NearestPiecePoint(GPattern* piece, const GPickList& line, int i, int step) {
  for (int k = i + step; k >= 0 && k < line.GetSize(); k += step) {
    if (piece->HasObject(line.GetAt(k))) return line.PointAt(k);
  }
  return nullptr;
}
