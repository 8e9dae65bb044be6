#include "tools/piece/GToolMirrorPattern.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GCurveCopy.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceSymPoint.h"

namespace {
GPoint* AsPoint(void* entry) { return static_cast<GPoint*>(entry); }
GOutline* AsOutline(void* entry) { return static_cast<GOutline*>(entry); }
}  // namespace

GToolMirrorPattern::GToolMirrorPattern(GDocument* pDoc, GDesignView* pView) : GPatBaseTool(pDoc, pView) {}

GToolMirrorPattern::~GToolMirrorPattern() {
  // The view's highlight may name a half: it goes before the halves do.
  if (!m_picks.IsEmpty() && m_pView) m_pView->m_FlashLineManage.RemoveAll();
  FreeTemporaries(m_picks);
}

void GToolMirrorPattern::Enter() { m_picks.SetSize(0, -1); }

void GToolMirrorPattern::Exit() {
  if (IsUsable()) ExitPickList(m_picks);
}

void GToolMirrorPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  if (SelectOtherPattern(m_picks, gpt)) return;
  if (!CurrPattern()) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case kIdle: PickFirstPoint(gpt, local); break;
    case kFirstPoint: PickSecondPoint(gpt, local); break;
    case kHalves: ChooseHalf(local); break;
    default: break;
  }
}

void GToolMirrorPattern::PickFirstPoint(const GPoint& gpt, const GPoint& local) {
  GPoint* a = FindPiecePoint(gpt, true);
  if (!a) return;
  m_picks.Add(a);
  m_picks.Add(new GPoint(local.x, local.y));
  Refresh(0);
}

void GToolMirrorPattern::PickSecondPoint(const GPoint& gpt, const GPoint& local) {
  GPoint* b = FindPiecePoint(gpt, true);
  GPoint* a = AsPoint(m_picks.GetAt(0));
  if (!b || b == a) return;
  auto* half1 = new GOutline();
  auto* half2 = new GOutline();
  double ax = a->x, ay = a->y, bx = b->x, by = b->y;
  if (!SplitOutlineByChord(half1, half2, CurrPattern(), &ax, &ay, &bx, &by)) {
    delete half1;
    delete half2;
    return;
  }
  GPoint* cursor = AsPoint(m_picks.GetAt(1));
  cursor->x = local.x;
  cursor->y = local.y;
  m_picks.InsertAt(1, b);
  m_picks.Add(half1);
  m_picks.Add(half2);
  Refresh(0);
}

void GToolMirrorPattern::ChooseHalf(const GPoint& local) {
  GOutline* chosen = ChooseSide(AsOutline(m_picks.GetAt(3)), AsOutline(m_picks.GetAt(4)), local);
  if (!chosen) return;
  m_picks.Add(chosen);
  AddToDocument();
  Exit();
}

void GToolMirrorPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve)) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.GetSize() == kFirstPoint) {
    GPoint* cursor = AsPoint(m_picks.GetAt(1));
    cursor->x = local.x;
    cursor->y = local.y;
    Refresh(0);
  } else if (m_picks.GetSize() == kHalves) {
    HighlightSide(AsOutline(m_picks.GetAt(4)), AsOutline(m_picks.GetAt(3)), local);
  }
}

void GToolMirrorPattern::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!m_picks.IsEmpty()) Exit();
}

void GToolMirrorPattern::OnDraw(GDC* gdc) {
  GPattern* piece = CurrPattern();
  if (!IsUsable() || !piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), GFeedbackScope::kToolColor);
  if (m_picks.GetSize() == kFirstPoint) {
    const GPoint* a = AsPoint(m_picks.GetAt(0));
    const GPoint* cursor = AsPoint(m_picks.GetAt(1));
    gdc->DrawLine(a->x, a->y, cursor->x, cursor->y, 0, 0);
  }
}

int GToolMirrorPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kChosen) return 0;
  GLayer* top = m_pDoc->GetTopLayer();
  GOutlineSource* record = piece->GetOutlineSource();
  if (!record) return 0;
  GPoint* a = AsPoint(m_picks.GetAt(0));
  GPoint* b = AsPoint(m_picks.GetAt(1));
  const int side = m_picks.GetAt(kChosen - 1) == m_picks.GetAt(3) ? 1 : 2;

  GOutlineList list(record);
  const int sa = InsertIntoOutline(list, a);
  const int sb = InsertIntoOutline(list, b);
  const int i = IndexInOutline(list, a);
  const int j = IndexInOutline(list, b);
  if (sa < 0 || sb < 0 || i < 0 || j < 0) return 0;

  auto* mirrored = new GPattern(top, piece);
  auto* outline = new GOutlineSource(mirrored);
  // The kept stretch, from one axis point to the other; kept identically as the reference.
  GOutlineList kept;
  const int n = list.GetSize();
  auto keep = [&](int from, int to) {
    for (int k = from; k <= to; ++k) kept.items.Add(list.items.GetAt(k));
  };
  if (side == 1) {
    keep(std::min(i, j), std::max(i, j));
  } else if (j < i) {
    keep(i, n - 1);
    keep(0, j);
  } else {
    keep(j, n - 1);
    keep(0, i);
  }
  GOutlineList reference;
  reference.items.Copy(kept.items);

  // Mirror images of the inner entries, inserted at the same index so that they follow the
  // kept stretch in reverse order and the outline returns to the first axis point.
  const int m = kept.GetSize();
  for (int k = 1; k <= m - 2; ++k) {
    GObject* entry = kept.At(k);
    GObject* image = nullptr;
    if (entry->Is<GPoint>()) {
      auto* point = new GPoint(0, 0);
      auto* symmetry = new GSourceSymPoint(point, static_cast<GPoint*>(entry), a, b);
      symmetry->Update();
      mirrored->AddPoint(point);
      mirrored->AddSource(symmetry);
      image = point;
    } else if (entry->Is<GCurve>()) {
      GCurve* copy = CopyCurveSymmetric(top, mirrored, static_cast<GCurve*>(entry), a, b, nullptr, nullptr);
      mirrored->AddCurve(copy);
      mirrored->AddSource(copy->GetSource());
      image = copy;
    }
    if (!image) continue;
    kept.items.InsertAt(m, image);
    reference.items.InsertAt(m, entry);
  }
  // A curve split by an axis point is kept as its key-point copy.
  auto replaceSplitCurve = [&](GPoint* axisPoint) {
    int index = -1;
    if (kept.At(0) == axisPoint && m > 1) index = 1;
    if (kept.At(m - 1) == axisPoint && m > 1) index = m - 2;
    if (index < 0 || !kept.At(index)->Is<GCurve>()) return;
    GCurve* copy = CopyCurveOnKeyPoints(top, mirrored, static_cast<GCurve*>(kept.At(index)));
    mirrored->AddCurve(copy);
    mirrored->AddSource(copy->GetSource());
    kept.items.SetAt(index, copy);
  };
  if (sa == 1) replaceSplitCurve(a);
  if (sb == 1) replaceSplitCurve(b);
  RelinkChangedCurves(kept, reference);
  const int size = kept.GetSize();
  for (int k = 0; k < size; ++k) outline->Add(kept.At(k));
  FinishOutlineRecord(outline, mirrored);
  return FinishNewPattern(piece, mirrored, outline, "镜像");
}
