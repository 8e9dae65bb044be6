#include "tools/annotate/GToolModifyCurve.h"

#include <algorithm>

#include "geometry/GCurveCopy.h"
#include "host/document/GCurveOperate.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/objects/GMath.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GOutlineSource.h"
#include "platform/CArray.h"
#include "platform/CPtrArray.h"

namespace {
constexpr double kPlacedType = -1.0;  // every chain point the user places is a key point

// A curve built for drawing only, deleted with its record.
struct TemporaryCurve {
  explicit TemporaryCurve(GCurve* made) : curve(made), record(made->GetSource()) {}
  std::unique_ptr<GCurve> curve;
  std::unique_ptr<GSource> record;
};
}  // namespace

GToolModifyCurve::GToolModifyCurve(GDocument* pDoc, GDesignView* pView) : GBaseTool(pDoc, pView) { Enter(); }

GPattern* GToolModifyCurve::Piece() const { return m_pDoc ? m_pDoc->GetCurrPattern() : nullptr; }

GPoint GToolModifyCurve::Local(const GPoint& gpt) const {
  GPoint local(gpt.x, gpt.y);
  Piece()->GToL(m_pView->GetGDC(nullptr), local.x, local.y);
  return local;
}

GCurve* GToolModifyCurve::SelectedCurve() const {
  return m_pSelected && m_pSelected->Is<GCurve>() && m_pSelected->GetSource() ? static_cast<GCurve*>(m_pSelected)
                                                                              : nullptr;
}

GPoint* GToolModifyCurve::Make(double x, double y) {
  m_made.push_back(std::make_unique<GPoint>(x, y));
  return m_made.back().get();
}

void GToolModifyCurve::Forget(GPoint* made) {
  m_made.erase(std::remove_if(m_made.begin(), m_made.end(), [made](const auto& p) { return p.get() == made; }),
               m_made.end());
}

void GToolModifyCurve::ClearItems() {
  m_items.clear();
  m_types.clear();
  m_made.clear();
}

void GToolModifyCurve::MoveTo(GPoint* point, const GPoint& to) {
  point->x = to.x;
  point->y = to.y;
}

double GToolModifyCurve::DeviceDistance(const GPoint& a, const GPoint& b) const {
  return m_pView->GetGDC(nullptr)->LToDLen(GMath::Distance(a, b));
}

void GToolModifyCurve::Enter() {
  m_mode = kIdle;
  ClearItems();
  m_sidePoint.reset();
  m_pSelected = nullptr;
  m_changed = false;
  InitProcessCreateAll();
}

void GToolModifyCurve::Exit() {
  if (!IsUsable()) return;
  // However an edit of the selected curve ends (a release, another tool), what it moved is
  // evaluated with the document and is one undo step.
  if (m_changed) {
    m_pDoc->SetModifiedFlag(1);
    AutoCreateAll();
    AutoUndoSave();
  }
  ClearItems();
  m_sidePoint.reset();
  if (m_pSelected && !SelectedCurve()) m_pSelected = nullptr;  // a chain's start; a curve stays
  m_mode = kIdle;
  m_changed = false;
  Refresh(1);
}

int GToolModifyCurve::IsIdeal() {
  GPattern* piece = Piece();
  return piece && (m_pSelected || piece->GetSelectObject()) ? 0 : 1;
}

void GToolModifyCurve::OnLButtonDown(UINT nFlags, CPoint, GPoint gpt) {
  GPattern* piece = Piece();
  if (!IsUsable() || !piece) return;
  if (!m_pSelected && SelectOtherPieceAt(gpt)) return;
  const GPoint local = Local(gpt);
  GDC* gdc = m_pView->GetGDC(nullptr);
  if (!m_pSelected) {
    if (GObject* point = piece->FindObject(gdc, gpt.x, gpt.y, GKind::Point, nullptr, nullptr)) {
      StartChain(static_cast<GPoint*>(point), local);
    } else if (GObject* curve = piece->FindObject(gdc, gpt.x, gpt.y, GKind::Curve, nullptr, nullptr)) {
      SelectCurve(static_cast<GCurve*>(curve), local);
    }
    return;
  }
  if (m_pSelected->Is<GPoint>()) {
    if (m_mode == kChoosingSide) {
      AddToDocument();
      Exit();
      return;
    }
    ContinueChain(gpt, local);
    return;
  }
  if (SelectedCurve() && m_items.empty()) PressOnSelectedCurve(nFlags, gpt, local);
}

void GToolModifyCurve::StartChain(GPoint* start, const GPoint& local) {
  m_pSelected = start;
  m_items = {start, Make(local.x, local.y)};
  m_types = {kPlacedType, kPlacedType};
  m_mode = kDrawing;
  Refresh(0);
}

void GToolModifyCurve::ContinueChain(const GPoint& gpt, const GPoint& local) {
  GPoint* existing = Piece()->FindLayerPoint(m_pView->GetGDC(nullptr), gpt.x, gpt.y);
  GPoint* placed = existing ? existing : Make(local.x, local.y);
  // The point placed last clicked again would make no stretch of the curve.
  if (existing && m_items.size() >= 2 && existing == m_items[m_items.size() - 2]) return;
  m_items.insert(m_items.end() - 1, placed);
  m_types.insert(m_types.end() - 1, kPlacedType);
  MoveTo(m_items.back(), local);
  Refresh(0);
}

void GToolModifyCurve::SelectCurve(GCurve* curve, const GPoint& local) {
  m_pSelected = curve;
  double x = local.x, y = local.y;
  if (curve->MapPoint(&x, &y) > 0) {
    m_items = {Make(x, y), Make(x, y)};
    m_mode = kSlipNew;
  }
  Refresh(0);
}

void GToolModifyCurve::PressOnSelectedCurve(UINT flags, const GPoint& gpt, const GPoint& local) {
  GCurve* curve = SelectedCurve();
  GCurveSource* record = curve->GetCurveSource();
  GPattern* piece = Piece();
  GDC* gdc = m_pView->GetGDC(nullptr);
  if (GObject* control = FindPoint(gdc, curve, local.x, local.y)) {
    auto* point = static_cast<GPoint*>(control);
    const int index = FindPoint(curve, point);
    if (flags & MK_SHIFT) {
      if (GCurveOperate::ReversePointType(m_pDoc->GetTopLayer(), curve, index)) {
        m_pDoc->SetModifiedFlag(1);
        AutoCreateAll();
        AutoUndoSave();
      }
      Refresh(1);
    } else if (record->IsFreePoint(index)) {
      m_items = {point, Make(point->x, point->y)};
      InitProcessCreateAll();
      m_mode = kDragFree;
    }
    return;
  }
  GObject* point = piece->FindObject(gdc, gpt.x, gpt.y, GKind::Point, nullptr, nullptr);
  if (point && point->GetSource() && point->GetSource()->IsSource(&GCurveSlipPointSource::classGCurveSlipPointSource)) {
    m_items = {static_cast<GPoint*>(point)};
    InitProcessCreateAll();
    m_mode = kSlide;
    return;
  }
  GObject* found = piece->FindObject(gdc, gpt.x, gpt.y, GKind::Curve, nullptr, nullptr);
  if (found == curve) {
    double x = local.x, y = local.y;
    curve->MapPoint(&x, &y);
    const int segment = record->PtOnSegment(gdc, local.x, local.y);
    if (segment > 0) {
      m_items = {Make(x, y), Make(segment, record->GetSegmentType(segment - 1))};
      m_mode = kSegmentArmed;
    }
  } else if (found) {
    SelectCurve(static_cast<GCurve*>(found), local);
  }
}

void GToolModifyCurve::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = Piece();
  if (!IsUsable() || !piece) {
    SetIconCursor(kCursorArrow);
    return;
  }
  const GPoint local = Local(gpt);
  GDC* gdc = m_pView->GetGDC(nullptr);
  GCurve* curve = SelectedCurve();
  if (curve && FindPoint(gdc, curve, local.x, local.y)) {
    SetIconCursor(kCursorTakePoint);
  } else {
    SetIconCursor(gdc, piece, gpt, 9);
  }
  if (m_pSelected && m_pSelected->Is<GPoint>()) {
    MoveTo(m_mode == kChoosingSide ? m_sidePoint.get() : m_items.back(), local);
    Refresh(0);
    return;
  }
  if (m_mode == kSlipNew) {
    MoveTo(m_items[1], local);
    Refresh(0);
    return;
  }
  if (curve && m_mode >= kSegmentArmed && m_mode <= kDragInserted) MoveEdit(local);
}

void GToolModifyCurve::MoveEdit(const GPoint& local) {
  GCurve* curve = SelectedCurve();
  GLayer* top = m_pDoc->GetTopLayer();
  if (m_mode == kSegmentArmed) {
    const int segment = static_cast<int>(m_items[1]->x);
    const int type = static_cast<int>(m_items[1]->y);
    if (type != 1 && type != 2) return;
    GPoint* inserted = GCurveOperate::InsertAtFreePoint(top, Piece(), curve, segment, kPlacedType, *m_items[0]);
    if (!inserted) return;
    ClearItems();
    m_items = {inserted};
    m_mode = kDragInserted;
  }
  GPoint* moved = m_items[0];
  GPoint to = local;
  if (m_mode == kSlide && curve->MapPoint(&to.x, &to.y) <= 0) return;
  MoveTo(moved, to);
  if (GSource* record = moved->GetSource()) record->TakeOverPosition();
  if (m_mode != kSlide) GCurveOperate::MoveFreePointPos(top, curve, FindPoint(curve, moved));
  m_changed = true;
  ProcessCreateAll(curve);
  Refresh(1);
}

void GToolModifyCurve::OnLButtonUp(UINT, CPoint, GPoint) {
  if (!IsUsable() || !Piece() || !SelectedCurve()) return;
  if (m_mode == kSlipNew) {
    if (DeviceDistance(*m_items[0], *m_items[1]) > kSlipDistance) {
      ReleaseSlipPoint();
      return;
    }
  }
  Exit();
}

void GToolModifyCurve::ReleaseSlipPoint() {
  GCurve* curve = SelectedCurve();
  GPattern* piece = Piece();
  double x = m_items[0]->x, y = m_items[0]->y;
  if (curve->MapPoint(&x, &y) <= 0) {
    Exit();
    return;
  }
  auto* point = new GPoint(x, y);
  auto* record = new GCurveSlipPointSource(point, curve);
  piece->AddPoint(point);
  piece->AddSource(record);
  ClearItems();
  m_pSelected = nullptr;
  m_mode = kIdle;
  m_pDoc->SetModifiedFlag(1);
  // The new point's record evaluates with the document, so that its place is the one saved.
  AutoCreateAll();
  AutoUndoSave();
  Refresh(1);
}

void GToolModifyCurve::OnRButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = Piece();
  if (!IsUsable() || !piece) return;
  if (SelectedCurve()) {
    m_pSelected = nullptr;
    Exit();
    return;
  }
  if (m_pSelected) {
    FinishChainOrUndoLastPoint(Local(gpt));
    return;
  }
  if (piece->GetSelectObject()) {
    piece->SetSelectObject(nullptr, 2);
    GLayer::MsgObjectSelected();
    Refresh(1);
  }
}

void GToolModifyCurve::FinishChainOrUndoLastPoint(const GPoint& local) {
  if (m_mode == kChoosingSide || m_items.size() < 3) {
    Exit();
    return;
  }
  GPoint* last = m_items[m_items.size() - 2];
  if (Piece()->HasObject(last)) {
    // The chain ends on a point of the piece: the cursor point goes, the side point comes.
    Forget(m_items.back());
    m_items.pop_back();
    m_types.pop_back();
    m_sidePoint = std::make_unique<GPoint>(local);
    m_mode = kChoosingSide;
    Refresh(0);
    return;
  }
  m_items.erase(m_items.end() - 2);
  m_types.erase(m_types.end() - 2);
  Forget(last);
  Refresh(1);
}

int GToolModifyCurve::AddToDocument() {
  GPattern* piece = Piece();
  if (!piece || !m_pSelected || m_items.size() < 2) return 0;
  auto* curve = new GCurve();
  auto* record = new GCurveSource(curve);
  bool reversed = false;
  if (SpliceIntoOutline(piece, curve, reversed)) {
    if (reversed) {
      std::reverse(m_items.begin(), m_items.end());
      std::reverse(m_types.begin(), m_types.end());
    }
    FillChainCurve(piece, curve);
    record->SetLinkObject(m_items.front(), m_items.back());
    record->Update();
    piece->AddCurve(curve);
    piece->AddSource(record);
    m_pSelected = curve;
  } else {
    delete curve;
    delete record;
  }
  m_pDoc->SetModifiedFlag(1);
  AutoCreateAll();
  AutoUndoSave();
  return 1;
}

bool GToolModifyCurve::SpliceIntoOutline(GPattern* piece, GCurve* curve, bool& reversed) {
  GOutlineSource* outline = piece->GetOutlineSource();
  if (!outline) return false;
  // An end is the outline's parent point at exactly the end's place, which then stands for it.
  auto find = [outline](GPoint* end) {
    for (int i = 0; i < outline->GetSrcCount(); ++i) {
      GObject* parent = outline->GetAtSrc(i);
      if (parent && parent->Is<GPoint>() && static_cast<GPoint*>(parent)->x == end->x &&
          static_cast<GPoint*>(parent)->y == end->y) {
        return i;
      }
    }
    return -1;
  };
  const int b = find(m_items.front());
  const int n = find(m_items.back());
  if (b < 0 || n < 0 || b == n) return false;
  m_items.front() = static_cast<GPoint*>(outline->GetAtSrc(b));
  m_items.back() = static_cast<GPoint*>(outline->GetAtSrc(n));
  const int turn = m_sidePoint ? GMath::Direct(*m_items.front(), *m_items.back(), *m_sidePoint) : 0;
  bool inner = true;
  if (turn != 0) {
    inner = (b < n && turn != -1) || (b > n && turn != 1);
    reversed = b < n ? turn == -1 : turn != 1;
  } else {
    reversed = b > n;
  }
  const int low = std::min(b, n), high = std::max(b, n);
  if (inner) {
    for (int i = high - 1; i > low; --i) outline->RemoveSrcAt(i);
    outline->InsertSrcAt(low + 1, curve);
  } else {
    while (outline->GetSrcCount() > high + 1) outline->RemoveSrcAt(outline->GetSrcCount() - 1);
    for (int i = 0; i < low; ++i) outline->RemoveSrcAt(0);
    outline->InsertSrcAt(0, curve);
    outline->InsertSrcAt(0, outline->GetAtSrc(outline->GetSrcCount() - 1));
  }
  return true;
}

void GToolModifyCurve::FillChainCurve(GPattern* piece, GCurve* curve) {
  GCurveSource* record = curve->GetCurveSource();
  const int count = static_cast<int>(m_items.size());
  auto heldNear = [&](int i, int step) -> GPoint* {
    for (int k = i + step; k >= 0 && k < count; k += step) {
      if (piece->HasObject(m_items[static_cast<size_t>(k)])) return m_items[static_cast<size_t>(k)];
    }
    return nullptr;
  };
  for (int i = 0; i < count; ++i) {
    GPoint* item = m_items[static_cast<size_t>(i)];
    const double type = m_types[static_cast<size_t>(i)];
    if (piece->HasObject(item)) {
      record->Add(item, type);
      continue;
    }
    auto* point = new GPoint(item->x, item->y);
    auto* pointRecord = new GCurveFreePointSource(point, heldNear(i, -1), heldNear(i, 1));
    record->Add(point, type);
    piece->AddPoint(point);
    piece->AddSource(pointRecord);
  }
}

void GToolModifyCurve::OnDraw(GDC* gdc) {
  GPattern* piece = Piece();
  if (!IsUsable() || !piece || !m_pSelected) return;
  CPen pen(PS_SOLID, 1, kColor);
  CPen* old = gdc->SelectObject(&pen);
  gdc->SaveCoord();
  gdc->Attach(piece->GetCoordinate());
  if (m_pSelected->Is<GPoint>()) {
    CPtrArray points;
    CArray<double, double> types;
    for (size_t i = 0; i < m_items.size(); ++i) {
      points.Add(m_items[i]);
      types.Add(m_types[i]);
    }
    TemporaryCurve chain(MakeCurve(points, types));
    chain.curve->Draw(gdc);
    if (m_mode == kChoosingSide && m_sidePoint) {
      double x = 0.0, y = 0.0;
      if (chain.curve->MapScalePoint(&x, &y, 0.5, 1) > 0) {
        gdc->DrawLine(x, y, m_sidePoint->x, m_sidePoint->y, GDC::kLineDotted, GDC::kLineDotted);
      }
    }
  } else if (GCurve* curve = SelectedCurve()) {
    if (m_mode == kSlipNew) {
      if (DeviceDistance(*m_items[0], *m_items[1]) > kSlipDistance) {
        gdc->DrawLine(m_items[0]->x, m_items[0]->y, m_items[1]->x, m_items[1]->y, 0, 0);
        m_items[0]->Draw(gdc);
      }
      curve->Draw(gdc);
    } else {
      curve->DrawSelect(gdc);
      if (m_mode == kSlide) m_items[0]->Draw(gdc);
    }
  }
  gdc->RestoreCoord();
  gdc->SelectObject(old);
}
