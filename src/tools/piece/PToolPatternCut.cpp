#include "tools/piece/PToolPatternCut.h"

#include <vector>

#include "framework/GFeedbackScope.h"
#include "geometry/GCurveCopy.h"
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
#include "host/sources/GSourceSymPoint.h"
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
  return record->GetAtSrc(((i + step) % n + n) % n);
}

// A record the copy commands can image: members that are all points or curves.
bool HasOnlyPointsAndCurves(const GOutlineSource* record) {
  for (int i = 0; i < record->GetSrcCount(); ++i) {
    const GObject* member = record->GetAtSrc(i);
    if (!member || !(member->Is<GPoint>() || member->Is<GCurve>())) return false;
  }
  return record->GetMemberCount() > 0;
}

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
  frame.x += a3 - b1;
  frame.y += a2 - b2;
  copy->SetCoordinate(frame);
}

// The common end of the copy commands: the finished piece placed beside its source, added
// with its record, running clockwise, selected; the document modified and evaluated, and one
// undo step recorded.
void AddBeside(GDocument* document, GLayer* layer, GPattern* source, GPattern* copy, GOutlineSource* record) {
  FinishClosedOutlineRecord(record, copy);
  record->Update();
  PlaceBeside(source, copy);
  layer->AddPattern(copy);
  layer->AddSource(record);
  GPatBaseTool::TransformPattern(copy);
  GLayer::MsgPatternAdd();
  layer->SetSelPattern(copy, 2);
  GLayer::MsgPatternSelected();
  document->SetModifiedFlag(1);
  document->AutoCreateAll();
  CUndoManage* undo = GetUndoManage();
  if (undo->GetDocument() == document) undo->CheckPoint();
}
}  // namespace

PToolPatternCut::PToolPatternCut(GDocument* pDoc, GDesignView* pView) : GPatBaseTool(pDoc, pView) { Enter(); }

PToolPatternCut::~PToolPatternCut() { delete Cursor(); }

void PToolPatternCut::Enter() {
  delete Cursor();
  m_picks.SetSize(0, -1);
  m_closed = false;
}

void PToolPatternCut::Exit() {
  if (!IsUsable()) return;
  Enter();
  Refresh(1);
}

GPoint* PToolPatternCut::Cursor() const {
  if (m_picks.IsEmpty() || m_closed) return nullptr;
  return static_cast<GPoint*>(m_picks.GetAt(m_picks.GetSize() - 1));
}

GPoint PToolPatternCut::LocalPoint(const GPoint& gpt) const {
  GPoint local(gpt.x, gpt.y);
  WorkLayer()->GToL(ViewGDC(), local.x, local.y);
  return local;
}

void PToolPatternCut::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable() || m_closed) return;
  if (SelectOtherPattern(m_picks.IsEmpty(), gpt, m_pDoc->GetTopLayer())) return;
  if (m_picks.IsEmpty()) {
    StartPath(gpt, LocalPoint(gpt));
  } else {
    ContinuePath(gpt);
  }
}

void PToolPatternCut::StartPath(const GPoint& gpt, const GPoint& local) {
  GObject* hit = WorkLayer()->FindObject(ViewGDC(), gpt.x, gpt.y, GKind::Point, nullptr, nullptr);
  if (!hit || !hit->Is<GPoint>()) return;
  m_picks.Add(hit);
  m_picks.Add(new GPoint(local.x, local.y));
  Refresh(0);
}

void PToolPatternCut::ContinuePath(const GPoint& gpt) {
  GObject* hit = WorkLayer()->FindObject(ViewGDC(), gpt.x, gpt.y, kPathKinds, nullptr, nullptr);
  if (!hit) return;
  if (hit == m_picks.GetAt(0)) {
    if (ClosesOn(hit)) ClosePath();
    return;
  }
  if (!Continues(hit)) return;
  m_picks.InsertAt(m_picks.GetSize() - 1, hit);
  Refresh(0);
}

bool PToolPatternCut::ClosesOn(const GObject* hit) const {
  const auto* last = static_cast<const GObject*>(m_picks.GetAt(m_picks.GetSize() - 2));
  const bool joins = last->Is<GPoint>() || IsOnCurve(last, hit);
  // A closed path of fewer than three entries has no area (one point, or a stretch there
  // and back).
  return joins && DistinctEntries() >= 3;
}

bool PToolPatternCut::Continues(const GObject* hit) const {
  const int lastIndex = m_picks.GetSize() - 2;
  const auto* last = static_cast<const GObject*>(m_picks.GetAt(lastIndex));
  if (hit->Is<GCurve>()) return last->Is<GPoint>() && IsOnCurve(hit, last);
  if (!hit->Is<GPoint>()) return false;
  if (!last->Is<GCurve>()) return true;
  // After a curve: a point of that curve other than the one the curve started from.
  return IsOnCurve(last, hit) && (lastIndex == 0 || m_picks.GetAt(lastIndex - 1) != hit);
}

int PToolPatternCut::DistinctEntries() const {
  const int entries = m_picks.GetSize() - 1;
  int distinct = 0;
  for (int i = 0; i < entries; ++i) {
    if (i == 0 || m_picks.GetAt(i) != m_picks.GetAt(i - 1)) ++distinct;
  }
  return distinct;
}

void PToolPatternCut::ClosePath() {
  delete Cursor();
  m_picks.SetAt(m_picks.GetSize() - 1, m_picks.GetAt(0));
  m_closed = true;
  AddToDocument();
  Exit();
}

void PToolPatternCut::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) {
    SetIconCursor(kCursorArrow);
    return;
  }
  SetIconCursor(ViewGDC(), WorkLayer(), gpt, kPathKinds);
  if (GPoint* cursor = Cursor()) {
    const GPoint local = LocalPoint(gpt);
    cursor->x = local.x;
    cursor->y = local.y;
    Refresh(0);
  }
}

void PToolPatternCut::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!m_picks.IsEmpty()) Exit();
}

void PToolPatternCut::OnDraw(GDC* gdc) {
  if (!IsUsable() || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, WorkLayer()->GetCoordinate(), kPathColor);
  std::vector<double> xs, ys;
  const int n = m_picks.GetSize();
  for (int i = 0; i < n; ++i) {
    const auto* entry = static_cast<const GObject*>(m_picks.GetAt(i));
    if (entry->Is<GPoint>()) {
      xs.push_back(static_cast<const GPoint*>(entry)->x);
      ys.push_back(static_cast<const GPoint*>(entry)->y);
    } else if (entry->Is<GCurve>() && i > 0 && i + 1 < n) {
      const auto* from = static_cast<const GPoint*>(m_picks.GetAt(i - 1));
      const auto* to = static_cast<const GPoint*>(m_picks.GetAt(i + 1));
      static_cast<const GCurve*>(entry)->InterceptPolyline(from->x, from->y, to->x, to->y, xs, ys);
    }
  }
  for (size_t k = 1; k < xs.size(); ++k) gdc->DrawLine(xs[k - 1], ys[k - 1], xs[k], ys[k], 0, 0);
}

int PToolPatternCut::AddToDocument() {
  if (!IsUsable() || !m_closed) return 0;
  GLayer* top = m_pDoc->GetTopLayer();
  GLayer* layer = WorkLayer();
  const bool drafting = m_pView->GetViewState() == 1;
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
    auto* entry = static_cast<GObject*>(m_picks.GetAt(i));
    if (entry->Is<GCurve>()) {
      auto* from = static_cast<GObject*>(m_picks.GetAt(i - 1));
      auto* to = static_cast<GObject*>(m_picks.GetAt(i + 1));
      GCurve* copy = CopyCurveOnKeyPointsLinked(top, piece, static_cast<GCurve*>(entry), from, to);
      piece->AddSource(copy->GetSource());
      entry = copy;
    }
    record->Add(entry);
  }
  FinishClosedOutlineRecord(record, piece);
  record->Update();
  top->AddPattern(piece);
  top->AddSource(record);
  TransformPattern(piece);
  GLayer::MsgPatternAdd();
  if (!drafting) {
    top->SetSelPattern(piece, 2);
    GLayer::MsgPatternSelected();
  }
  m_pDoc->SetModifiedFlag(1);
  AutoCreateAll();
  AutoUndoSave();
  return 1;
}

GPattern* PToolPatternCut::CopyPattern(GDocument* pDoc, GLayer* pLayer, GPattern* pPiece) {
  GOutlineSource* source = pPiece ? pPiece->GetOutlineSource() : nullptr;
  if (!pDoc || !pLayer || !source || !HasOnlyPointsAndCurves(source)) return nullptr;
  auto* copy = new GPattern(pLayer, pPiece);
  auto* record = new GOutlineSource(copy);
  copy->SetName("复制");
  for (int i = 0; i < source->GetSrcCount(); ++i) {
    GObject* member = source->GetAtSrc(i);
    if (member->Is<GCurve>()) {
      GCurve* curve = CopyCurveOnKeyPointsLinked(pLayer, copy, static_cast<GCurve*>(member),
                                                 NeighbourMember(source, i, -1), NeighbourMember(source, i, +1));
      copy->AddSource(curve->GetSource());
      member = curve;
    }
    record->Add(member);
  }
  AddBeside(pDoc, pLayer, pPiece, copy, record);
  return copy;
}

GPattern* PToolPatternCut::MirrorPattern(GDocument* pDoc, GLayer* pLayer, GPattern* pPiece, GPoint* pCentre) {
  GOutlineSource* source = pPiece ? pPiece->GetOutlineSource() : nullptr;
  if (!pDoc || !pLayer || !source || !HasOnlyPointsAndCurves(source)) return nullptr;
  GPoint* centre = pCentre ? pCentre : FirstPoint(source);
  if (!centre) return nullptr;
  auto* mirror = new GPattern(pLayer, pPiece);
  auto* record = new GOutlineSource(mirror);
  mirror->SetName("对称");
  // The image of each member at its index: points first, then curves between their mirrored
  // neighbours. A member listed again (the closing repeat of the first) shares its image.
  const int n = source->GetSrcCount();
  const int members = source->GetMemberCount();
  std::vector<GObject*> images(static_cast<size_t>(n), nullptr);
  auto image = [&](int i) -> GObject*& { return images[static_cast<size_t>(i)]; };
  auto reuses = [&](int i) {
    const int first = source->FindSrc(source->GetAtSrc(i));
    if (first < i) image(i) = image(first);
    return first < i;
  };
  for (int i = 0; i < n; ++i) {
    GObject* member = source->GetAtSrc(i);
    if (!member->Is<GPoint>() || reuses(i)) continue;
    auto* point = new GPoint(0, 0);
    auto* symmetry = new GSourceSymPoint(point, static_cast<GPoint*>(member), centre);
    mirror->AddPoint(point);
    mirror->AddSource(symmetry);
    image(i) = point;
  }
  for (int i = 0; i < n; ++i) {
    GObject* member = source->GetAtSrc(i);
    if (!member->Is<GCurve>() || reuses(i)) continue;
    GObject* before = image((i - 1 + members) % members);
    GObject* after = image((i + 1) % members);
    GCurve* curve = CopyCurveSymmetricVertical(pLayer, mirror, static_cast<GCurve*>(member), centre, before, after);
    mirror->AddCurve(curve);
    mirror->AddSource(curve->GetSource());
    image(i) = curve;
  }
  for (GObject* image : images) record->Add(image);
  AddBeside(pDoc, pLayer, pPiece, mirror, record);
  return mirror;
}
