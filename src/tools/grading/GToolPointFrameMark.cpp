#include "tools/grading/GToolPointFrameMark.h"

#include <algorithm>
#include <vector>

#include "host/dialogs/GDialogService.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GMarkData.h"
#include "host/document/GPattern.h"
#include "host/sources/GOutlineSource.h"

namespace {
// The elements of a piece's outline in running order (points, curves), without the closing
// repeat of the first.
struct OutlineRing {
  explicit OutlineRing(const GPattern& piece) : record(piece.GetOutlineSource()) {
    count = record ? record->GetMemberCount() : 0;
  }
  int IndexOf(const GPoint* point) const {
    for (int i = 0; i < count; ++i) {
      if (record->GetAtSrc(i) == point) return i;
    }
    return -1;
  }
  // The first point from position p on, going round; p advances over every element passed,
  // so that afterwards p modulo the count is the point's index. Null when there is none.
  GPoint* NextPoint(long& p) const {
    for (int passed = 0; passed < count; ++passed, ++p) {
      GObject* element = record->GetAtSrc(static_cast<int>(p % count));
      if (element && element->Is<GPoint>()) return static_cast<GPoint*>(element);
    }
    return nullptr;
  }
  const GOutlineSource* record;
  int count;
};

struct Anchor {
  int source;
  int target;
};

// The target's rule of the point, made (a default rule appended) when it has none.
MarkPointSut* RuleMadeFor(GMarkData& data, GPoint* point) {
  if (data.FindMarkPoint(point) < 0) {
    MarkPointSut fresh;
    fresh.SetPoint(point);
    data.AddMarkPoint(fresh);
  }
  return data.GetAtMarkPoint(data.FindMarkPoint(point));
}

bool IsAnchorSource(const std::vector<Anchor>& anchors, long index) {
  return std::any_of(anchors.begin(), anchors.end(), [index](const Anchor& a) { return a.source == index; });
}

// From the anchor on, the k-th point after it in the source passes its rule to the k-th point
// after it in the target, once round the target at most (back to the anchor, whatever its place
// in the outline); true when a rule was written.
bool WalkFrom(const Anchor& anchor, const std::vector<Anchor>& anchors, const OutlineRing& from,
              const OutlineRing& to, const GMarkData& sourceData, GMarkData& targetData) {
  bool wrote = false;
  long p = anchor.source + 1;
  long q = anchor.target + 1;
  while (q <= anchor.target + to.count) {
    GPoint* o = from.NextPoint(p);
    GPoint* u = to.NextPoint(q);
    if (!o || !u) break;
    const MarkPointSut* rule = sourceData.GetAtMarkPoint(sourceData.FindMarkPoint(o));
    if (rule && targetData.FindMarkPoint(u) < 0) {
      if (IsAnchorSource(anchors, p % from.count)) break;
      RuleMadeFor(targetData, u)->Paste(rule, MarkPointSut::kPasteBoth, 0.0);
      wrote = true;
    }
    ++p;
    ++q;
  }
  return wrote;
}
}  // namespace

GToolPointFrameMark::GToolPointFrameMark(GDocument* pDoc, GDesignView* pView) : GToolPointMark(pDoc, pView) {}

GToolPointFrameMark::~GToolPointFrameMark() = default;

void GToolPointFrameMark::Enter() {
  GToolPointMark::Enter();
  m_target = nullptr;
}

void GToolPointFrameMark::Exit() {
  GToolPointMark::Exit();
  m_target = nullptr;
}

void GToolPointFrameMark::OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) {
  GToolPointMark::OnLButtonDblClk(nFlags, point, gpt);
  m_target = nullptr;
}

void GToolPointFrameMark::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  if (m_state == kIdle && SelectOtherPattern(m_picks.IsEmpty(), gpt)) return;
  GPattern* piece = CurrPattern();
  if (!piece || !piece->GetPatternSew() || !piece->GetPatternMark()) return;
  const GPoint local = ToPieceLocal(gpt);
  GMarkData* data = piece->GetMakData();
  MarkPointSut* rule = data->GetAtMarkPoint(data->FindMarkPoint(ViewGDC(), piece, gpt.x, gpt.y));
  if (m_state == kIdle) {
    if (rule) {
      m_highlighted.RemoveAll();
      ReleasePicks();
      AddSource(rule->GetPoint(), local);
      m_state = kPairing;
    } else if (GObject* found = FindPieceObject(gpt, GKind::Point); found && found->Is<GPoint>()) {
      CreateRule(piece, static_cast<GPoint*>(found));
    } else {
      StartDrag(local, kBoxSelecting);
    }
  } else if (m_state == kDeletePending) {
    if (!m_selectedMarks.IsEmpty()) DeleteSelected(piece);
  } else if (m_state == kPairing && !AwaitsTarget() && rule) {
    AddSource(rule->GetPoint(), local);
  }
}

void GToolPointFrameMark::AddSource(GPoint* point, const GPoint& local) {
  m_highlighted.Add(point);
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  Refresh(0);
}

void GToolPointFrameMark::OnLButtonUp(UINT nFlags, CPoint, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece || m_state < 0) return;
  if (m_state == kBoxSelecting && m_picks.GetSize() == 2) {
    EndBox(nFlags, piece);
  } else if (m_state == kPairing && AwaitsTarget()) {
    TakeTarget(piece, gpt);
  }
}

void GToolPointFrameMark::TakeTarget(GPattern* piece, const GPoint& gpt) {
  auto pointOnOutline = [this, &gpt](GPattern* candidate) -> GPoint* {
    GPoint* hit = candidate->FindLayerPoint(ViewGDC(), gpt.x, gpt.y);
    return hit && candidate->PtInOutline(hit->x, hit->y) ? hit : nullptr;
  };
  if (GPattern* target = LiveTarget()) {
    if (GPoint* hit = pointOnOutline(target)) {
      m_highlighted.Add(hit);
      Refresh(0);
    }
    return;
  }
  for (GPattern* candidate : m_pDoc->GetTopLayer()->GetPatterns()) {
    if (candidate == piece) continue;
    if (GPoint* hit = pointOnOutline(candidate)) {
      m_target = candidate;
      m_highlighted.Add(hit);
      Refresh(0);
      return;
    }
  }
}

GPattern* GToolPointFrameMark::LiveTarget() const {
  if (!m_target || !m_pDoc || !m_pDoc->GetTopLayer()) return nullptr;
  const auto& pieces = m_pDoc->GetTopLayer()->GetPatterns();
  return std::find(pieces.begin(), pieces.end(), m_target) != pieces.end() ? m_target : nullptr;
}

void GToolPointFrameMark::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = CurrPattern();
  if (!piece || !m_pView) {
    SetIconCursor(kCursorArrow);
    return;
  }
  GPattern* target = LiveTarget();
  const bool onPoint = FindPieceObject(gpt, GKind::Point) || (target && target->FindLayerPoint(ViewGDC(), gpt.x, gpt.y));
  SetIconCursor(onPoint ? kCursorTakePoint : kCursorArrow);
  if (m_picks.IsEmpty() || (m_state == kPairing && !AwaitsTarget())) return;
  const GPoint local = ToPieceLocal(gpt);
  GPoint* last = PressPoint(m_picks.GetSize() - 1);
  last->x = local.x;
  last->y = local.y;
  Refresh(0);
}

void GToolPointFrameMark::OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  if (m_state == kPairing && LiveTarget() && !AwaitsTarget()) {
    Transfer(piece);
    return;
  }
  GToolPointMark::OnRButtonDown(nFlags, point, gpt);
}

// The target's nest is regenerated with the rules it received, as one undo step.
void GToolPointFrameMark::Transfer(GPattern* piece) {
  if (FrameMark(piece, m_target, m_highlighted)) CreateMark(m_target);
  Abandon();
  Refresh(1);
}

void GToolPointFrameMark::Abandon() {
  GToolPointMark::Abandon();
  m_target = nullptr;
}

bool GToolPointFrameMark::FrameMark(GPattern* source, GPattern* target, const CTypedPtrArray<CPtrArray, GPoint*>& pairs) {
  if (!source || !target || source == target) return false;
  const int answer = GetDialogService().MessageBox("是否关联放码?", CString(), MB_YESNOCANCEL | MB_ICONQUESTION);
  if (answer == IDCANCEL) return false;
  const GMarkData& from = *source->GetMakData();
  GMarkData& to = *target->GetMakData();
  const OutlineRing sourceRing(*source), targetRing(*target);
  std::vector<Anchor> anchors;
  bool wrote = false;
  for (int k = 0; k + 1 < pairs.GetSize(); k += 2) {
    GPoint* s = pairs.GetAt(k);
    GPoint* t = pairs.GetAt(k + 1);
    const MarkPointSut* rule = from.GetAtMarkPoint(from.FindMarkPoint(s));
    if (!rule || !target->HasObject(t)) continue;
    RuleMadeFor(to, t)->Paste(rule, MarkPointSut::kPasteBoth, 0.0);
    wrote = true;
    const Anchor anchor{sourceRing.IndexOf(s), targetRing.IndexOf(t)};
    if (anchor.source >= 0 && anchor.target >= 0) anchors.push_back(anchor);
  }
  if (answer != IDYES) return wrote;
  std::stable_sort(anchors.begin(), anchors.end(), [](const Anchor& a, const Anchor& b) { return a.target < b.target; });
  for (const Anchor& anchor : anchors) {
    if (WalkFrom(anchor, anchors, sourceRing, targetRing, from, to)) wrote = true;
  }
  return wrote;
}
