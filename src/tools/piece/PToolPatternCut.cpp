/*
 * Builds new pieces from existing points and curves, either along a clicked path or from the whole
 * outline of a piece. Clicks go through StartPath and ContinuePath, which grow a pick list whose
 * last entry is the cursor point; closing on the first point replaces that cursor, and only then
 * does AddToDocument accept the path. CopyPattern and MirrorPattern use no tool state: they pair a
 * list of the old outline members with a list of new ones, and FinishBeside places, selects and
 * records the result.
 */
#include "tools/piece/PToolPatternCut.h"

#include <vector>

#include "framework/GFeedbackScope.h"
#include "framework/GPickedPath.h"
#include "geometry/GCurveCopy.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineList.h"
#include "geometry/GOutlineEdit.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"
#include "support/CUndoManage.h"

namespace {
constexpr long kPathKinds = GKind::Point | GKind::Curve;

GCurveSource* CurveRecord(const GObject* object) {
  return object && object->Is<GCurve>() ? static_cast<const GCurve*>(object)->GetCurveSource() : nullptr;
}

bool IsOnCurve(const GObject* curve, const GObject* point) {
  const GCurveSource* record = CurveRecord(curve);
  return record && point && point->Is<GPoint>() && record->IsOnCurvePoint(static_cast<const GPoint*>(point));
}

// The member of the record `step` places before (-1) or after (+1) member i, taken
// cyclically over its members (a closing repeat of the first one not counted).
GObject* NeighbourMember(const GOutlineSource* record, int i, int step) {
  const int n = record->GetMemberCount();
  // The extra + n is needed because % keeps the sign in C++: with n = 4, i = 0 and step = -1 it
  // gives (-1 + 4) % 4 = 3. A closing repeat at i = 4 with step +1 gives 1, as member 0 would.
  return record->GetAtSrc(((i + step) % n + n) % n);
}

// A record the copy commands can image: members that are all points or curves.
bool HasOnlyPointsAndCurves(const GOutlineSource* record) {
  for (int i = 0; i < record->GetSrcCount(); ++i) {
    const GObject* member = record->GetAtSrc(i);
    if (!member || !(member->Is<GPoint>() || member->Is<GCurve>())) return false;
  }
  // An empty record is refused too; NeighbourMember would divide by zero on it.
  return record->GetMemberCount() > 0;
}

// Members are used without a null check, so HasOnlyPointsAndCurves must have passed first. An
// outline made of curves alone gives null.
GPoint* FirstPoint(const GOutlineSource* record) {
  for (int i = 0; i < record->GetSrcCount(); ++i) {
    GObject* member = record->GetAtSrc(i);
    if (member->Is<GPoint>()) return static_cast<GPoint*>(member);
  }
  return nullptr;
}

// The copy's box starts where the source's ends in x, aligned with it at the bottom: the two
// pieces touch side by side.
void PlaceBeside(const GPattern* source, GPattern* copy) {
  double a1, a2, a3, a4, b1, b2, b3, b4;
  source->Rect(&a1, &a2, &a3, &a4);
  copy->Rect(&b1, &b2, &b3, &b4);
  GCoordinate frame = source->GetCoordinate();
  // The copy starts from the source's frame, so the difference of the two boxes is the whole
  // shift. With the source's x range 0 to 40 and the copy's 5 to 45, it is 40 - 5 = 35, which puts
  // the copy's near edge at 40.
  frame.x += a3 - b1;
  frame.y += a2 - b2;
  copy->SetCoordinate(frame);
}

// The common end of the copy commands: the piece placed beside its source, added, running
// clockwise and selected; the document modified and evaluated, and one undo step recorded.
GPattern* FinishBeside(GDocument* document, GLayer* layer, GPattern* source, GDerivedPiece& made,
                       const CString& name) {
  made.Finish(name, 0.0);
  GPattern* copy = made.Piece();
  // Updated before PlaceBeside, which reads the copy's box.
  made.Outline()->Update();
  PlaceBeside(source, copy);
  GPatBaseTool::TransformPattern(copy);
  GLayer::MsgPatternAdd();
  layer->SetSelPattern(copy, 2);
  GLayer::MsgPatternSelected();
  document->SetModifiedFlag(1);
  document->AutoCreateAll();
  CUndoManage* undo = GetUndoManage();
  // The undo manager may be serving another document, which must not get a step for this change.
  if (undo->GetDocument() == document) undo->CheckPoint();
  return copy;
}
}  // namespace

PToolPatternCut::PToolPatternCut(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) { Enter(); }

GPoint PToolPatternCut::LocalPoint(const GPoint& gpt) const {
  GPoint local(gpt.x, gpt.y);
  WorkLayer()->GToL(ViewGDC(), local.x, local.y);
  return local;
}

void PToolPatternCut::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  // Tried before any picking: a click that selects another piece is used up and adds nothing to
  // the path.
  if (SelectOtherPattern(m_picks.IsEmpty(), gpt, m_pDoc->GetTopLayer())) return;
  if (m_picks.IsEmpty()) {
    StartPath(gpt);
  } else if (m_picks.HasCursor()) {
    ContinuePath(gpt);
  }
}

void PToolPatternCut::StartPath(const GPoint& gpt) {
  // Only a point may start the path. AddToDocument depends on it: a curve as first entry would
  // have no entry before it to bound its copy.
  GObject* hit = WorkLayer()->FindObject(ViewGDC(), gpt.x, gpt.y, GKind::Point, nullptr, nullptr);
  if (!hit || !hit->Is<GPoint>()) return;
  m_picks.StartWith(hit, LocalPoint(gpt));
  Refresh(0);
}

void PToolPatternCut::ContinuePath(const GPoint& gpt) {
  GObject* hit = WorkLayer()->FindObject(ViewGDC(), gpt.x, gpt.y, kPathKinds, nullptr, nullptr);
  if (!hit) return;
  if (hit == m_picks.GetAt(0)) {
    if (!ClosesOn(hit)) return;
    // The first point takes the cursor's place, so a path A, B, C and cursor becomes A, B, C, A.
    // AddToDocument refuses a list that still has a cursor.
    m_picks.ReplaceCursor(hit);
    AddToDocument();
    Exit();
    return;
  }
  if (!Continues(hit)) return;
  m_picks.InsertBeforeCursor(hit);
  Refresh(0);
}

bool PToolPatternCut::ClosesOn(const GObject* hit) const {
  const GObject* last = m_picks.BeforeCursor();
  // From a point the path can close with a straight stretch to any first point, but a curve must
  // itself carry that point.
  const bool joins = last->Is<GPoint>() || IsOnCurve(last, hit);
  // A closed path of fewer than three entries has no area (one point, or a stretch there
  // and back).
  return joins && DistinctEntries() >= 3;
}

bool PToolPatternCut::Continues(const GObject* hit) const {
  // The cursor is the last pick, so the last real entry is at size - 2. With A, B and the cursor
  // that is index 1, and A is the one before; with A alone there is none and null is passed.
  const int lastIndex = m_picks.GetSize() - 2;
  const GObject* beforeLast = lastIndex > 0 ? m_picks.GetAt(lastIndex - 1) : nullptr;
  return ContinuesPath(beforeLast, m_picks.GetAt(lastIndex), hit);
}

int PToolPatternCut::DistinctEntries() const {
  const int entries = m_picks.GetSize() - 1;
  int distinct = 0;
  for (int i = 0; i < entries; ++i) {
    // Each entry is compared only with the one before it: A, B, B, C counts as 3, and so does A,
    // B, A.
    if (i == 0 || m_picks.GetAt(i) != m_picks.GetAt(i - 1)) ++distinct;
  }
  return distinct;
}

void PToolPatternCut::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) {
    SetIconCursor(kCursorArrow);
    return;
  }
  SetIconCursor(ViewGDC(), WorkLayer(), gpt, kPathKinds);
  if (m_picks.HasCursor()) MoveCursorTo(LocalPoint(gpt));
}

void PToolPatternCut::OnDraw(GDC* gdc) {
  if (!IsUsable() || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, WorkLayer()->GetCoordinate(), kPathColor);
  std::vector<double> xs, ys;
  SamplePath(m_picks, m_picks.GetSize(), xs, ys);
  for (size_t k = 1; k < xs.size(); ++k) gdc->DrawLine(xs[k - 1], ys[k - 1], xs[k], ys[k], 0, 0);
}

int PToolPatternCut::AddToDocument() {
  if (!IsUsable() || m_picks.IsEmpty() || m_picks.HasCursor()) return 0;
  GLayer* top = m_pDoc->GetTopLayer();
  GLayer* layer = WorkLayer();
  const bool drafting = m_pView->GetViewState() == 1;
  // Stays null when the work layer is not the current piece; the new piece then joins no source's
  // groups below.
  GPattern* source = layer == CurrPattern() ? CurrPattern() : nullptr;
  auto* piece = drafting ? new GPattern(top) : new GPattern(top, source);
  auto* record = new GOutlineSource(piece);
  GCoordinate frame = layer->GetCoordinate();
  if (!drafting) {
    const double offset = ViewGDC()->DToLLen(20.0);
    frame.x += offset;
    frame.y += offset;
  }
  piece->SetCoordinate(frame);
  piece->SetName(drafting ? " 剪切" : "剪切");
  const int n = m_picks.GetSize();
  for (int i = 0; i < n; ++i) {
    GObject* entry = m_picks.GetAt(i);
    if (entry->Is<GCurve>()) {
      // Both neighbours exist: the closed list begins and ends with the same point, so a curve is
      // never at either end. The copy takes the curve's place in the record, while points are
      // added as they are.
      GCurve* copy = CopyCurveOnKeyPointsLinked(top, piece, static_cast<GCurve*>(entry), m_picks.GetAt(i - 1),
                                                m_picks.GetAt(i + 1));
      piece->AddSource(copy->GetSource());
      entry = copy;
    }
    record->Add(entry);
  }
  FinishOutlineRecord(record, piece);
  record->Update();
  top->AddPattern(piece);
  top->AddSource(record);
  if (source) GDerivedPiece::JoinSourceGroups(top, source, piece);
  TransformPattern(piece);
  if (!drafting) {
    top->SetSelPattern(piece, 2);
    GLayer::MsgPatternSelected();
  }
  return FinishCommand(GCommandPolicy::NewPiece());
}

GPattern* PToolPatternCut::CopyPattern(GDocument* pDoc, GLayer* pLayer, GPattern* pPiece) {
  GOutlineSource* source = pPiece ? pPiece->GetOutlineSource() : nullptr;
  // The refusals come before the derived piece is constructed, so a refused call has made nothing.
  if (!pDoc || !pLayer || !source || !HasOnlyPointsAndCurves(source)) return nullptr;
  GDerivedPiece made(pLayer, pPiece);
  // Keeps the old members while the list below gets the copies; SetOutline is given both, so the
  // positions must keep matching.
  const GOutlineList reference(source);
  GOutlineList members(source);
  for (int i = 0; i < members.GetSize(); ++i) {
    if (!members.At(i)->Is<GCurve>()) continue;
    GCurve* curve = CopyCurveOnKeyPointsLinked(pLayer, made.Piece(), static_cast<GCurve*>(members.At(i)),
                                               NeighbourMember(source, i, -1), NeighbourMember(source, i, +1));
    made.Piece()->AddSource(curve->GetSource());
    members.items.SetAt(i, curve);
  }
  made.SetOutline(members, reference);
  return FinishBeside(pDoc, pLayer, pPiece, made, "复制");
}

GPattern* PToolPatternCut::MirrorPattern(GDocument* pDoc, GLayer* pLayer, GPattern* pPiece, GPoint* pCentre) {
  GOutlineSource* source = pPiece ? pPiece->GetOutlineSource() : nullptr;
  if (!pDoc || !pLayer || !source || !HasOnlyPointsAndCurves(source)) return nullptr;
  GPoint* centre = pCentre ? pCentre : FirstPoint(source);
  if (!centre) return nullptr;
  GDerivedPiece made(pLayer, pPiece);
  const GImageMap mirror = GImageMap::MirrorVertical(centre);
  const GOutlineList reference(source);
  GOutlineList members(source);
  // Points first, then curves, which the outline bounds by their mirrored neighbours. A member
  // listed again (the closing repeat of the first) shares its image.
  for (bool points : {true, false}) {
    for (int i = 0; i < members.GetSize(); ++i) {
      GObject* member = reference.At(i);
      if (member->Is<GPoint>() != points) continue;
      // Looked up in the untouched reference, since members already holds images. In A, c, B, d, A
      // the last A is first found at 0, so entry 4 reuses the image at 0 and the outline closes on
      // one point.
      const int first = IndexInOutline(reference, member);
      members.items.SetAt(i, first < i ? members.At(first) : made.AddImage(member, mirror));
    }
  }
  made.SetOutline(members, reference);
  return FinishBeside(pDoc, pLayer, pPiece, made, "对称");
}
