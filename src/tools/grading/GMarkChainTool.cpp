/*
 * Collects a chain of points across the pieces of the top layer and hands it to a derived tool to
 * write as grading rules. Left clicks fill three lists in step: picked points, their pieces and
 * the global press points, which hold one extra entry for the mouse. A right click asks
 * CanEndChain, lets AddToDocument call WriteChain, then drops the chain. Derived tools write
 * through ChainTarget, SetTableEntries and SetIncrements, which hold values within the allowed
 * range.
 */
#include "tools/grading/GMarkChainTool.h"

#include <algorithm>

#include "framework/GFeedbackScope.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GMarkData.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"

namespace {
constexpr COLORREF kAxisColor = 0x808080;
constexpr COLORREF kHotPatternColor = 0x0000FF;

double Bounded(double value) { return std::clamp(value, -GData::kMaxMagnitude, GData::kMaxMagnitude); }
}  // namespace

GMarkChainTool::~GMarkChainTool() = default;

void GMarkChainTool::Enter() {
  if (!IsUsable()) return;
  m_pView->SetMarking(1);
  Abandon();
  Refresh(1);
}

// Has no usability test, unlike Enter, so the chain is dropped even when the view is gone.
void GMarkChainTool::Exit() {
  Abandon();
  if (m_pView) m_pView->SetMarking(0);
}

// The lists are emptied together because index i must mean the same click in each.
void GMarkChainTool::Abandon() {
  ReleasePicks();
  m_hotPattern = nullptr;
  m_hotPoint = nullptr;
  m_pickedPoints.RemoveAll();
  m_pickedPatterns.RemoveAll();
}

BOOL GMarkChainTool::HitHotMarkPoint(GPattern** pattern, GPoint** point, int* graded, GDC* gdc, GLayer* top,
                                     GPoint gpt) {
  *pattern = nullptr;
  *point = nullptr;
  *graded = 0;
  if (!top) return FALSE;
  for (GPattern* piece : top->GetPatterns()) {
    GMarkData* data = piece->GetMakData();
    const MarkPointSut* rule = data->GetAtMarkPoint(data->FindMarkPoint(gdc, piece, gpt.x, gpt.y));
    // A rule without a point is passed over, since there would be nothing to return as the hit.
    if (rule && rule->GetPoint()) {
      *pattern = piece;
      *point = rule->GetPoint();
      *graded = 1;
      return TRUE;
    }
  }
  // A separate second pass, so that a rule in a later piece wins over a plain point in an earlier
  // one: with an ungraded point in piece 1 and a graded one in piece 2 at the same spot, piece 2
  // is returned with graded 1.
  for (GPattern* piece : top->GetPatterns()) {
    if (GPoint* hit = piece->FindLayerPoint(gdc, gpt.x, gpt.y)) {
      *pattern = piece;
      *point = hit;
      return TRUE;
    }
  }
  return FALSE;
}

bool GMarkChainTool::FindHot(const GPoint& gpt, GPattern** pattern, GPoint** point, int* graded) const {
  return HitHotMarkPoint(pattern, point, graded, ViewGDC(), m_pDoc->GetTopLayer(), gpt) != FALSE;
}

void GMarkChainTool::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  // Another piece can be selected only before a chain starts; afterwards a click there has to
  // extend the chain instead.
  if (SelectOtherPattern(m_picks.IsEmpty(), gpt)) return;
  GPattern* piece = CurrPattern();
  if (!piece || !piece->GetPatternSew() || !piece->GetPatternMark()) return;
  GPattern* pattern = nullptr;
  GPoint* point = nullptr;
  int graded = 0;
  if (!FindHot(gpt, &pattern, &point, &graded)) return;
  if (!m_picks.IsEmpty()) {
    ExtendChain(pattern, point, gpt);
  } else if (graded) {
    StartChain(pattern, point, gpt);
  }
}

// The press points are global: the chain may run over several pieces. The last one is the
// pick list's cursor, following the mouse.
void GMarkChainTool::StartChain(GPattern* pattern, GPoint* point, const GPoint& gpt) {
  Abandon();
  m_pickedPoints.Add(point);
  m_pickedPatterns.Add(pattern);
  m_picks.AddOwned(std::make_unique<GPoint>(gpt.x, gpt.y));
  m_picks.AddCursor(gpt.x, gpt.y);
  Refresh(0);
}

void GMarkChainTool::ExtendChain(GPattern* pattern, GPoint* point, const GPoint& gpt) {
  m_pickedPoints.Add(point);
  m_pickedPatterns.Add(pattern);
  // The moving point is pinned where the click fell and a new one begins there. After two clicks
  // there are 2 picked points and 3 press points.
  m_picks.Cursor() = GPoint(gpt.x, gpt.y);
  m_picks.FreezeCursor();
  m_picks.AddCursor(gpt.x, gpt.y);
  Refresh(0);
}

void GMarkChainTool::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!BeginMove()) {
    m_hotPattern = nullptr;
    m_hotPoint = nullptr;
    return;
  }
  int graded = 0;
  const bool hit = FindHot(gpt, &m_hotPattern, &m_hotPoint, &graded);
  SetIconCursor(hit ? kCursorTakePoint : kCursorArrow);
  if (m_picks.HasCursor()) {
    m_picks.Cursor() = GPoint(gpt.x, gpt.y);
    Refresh(0);
  } else if (hit) {
    Refresh(0);
  }
}

void GMarkChainTool::OnRButtonDown(UINT, CPoint, GPoint) {
  // Writing comes first because it reads the lists that Abandon empties. A refused or cancelled
  // chain is dropped as well.
  if (CanEndChain()) AddToDocument();
  Abandon();
  Refresh(1);
}

int GMarkChainTool::AddToDocument() {
  if (!m_pDoc || !WriteChain()) return FALSE;
  FinishCommand(GCommandPolicy::RecordedEdit());
  return TRUE;
}

MarkPointSut* GMarkChainTool::ChainRule(int i) const {
  GMarkData* data = GetChainPattern(i)->GetMakData();
  return data->GetAtMarkPoint(data->FindMarkPoint(GetChainPoint(i)));
}

// A point clicked twice gets one rule: the second call finds the rule that the first one appended.
MarkPointSut* GMarkChainTool::ChainTarget(int i) const {
  if (MarkPointSut* rule = ChainRule(i)) return rule;
  GMarkData* data = GetChainPattern(i)->GetMakData();
  MarkPointSut fresh;
  fresh.SetPoint(GetChainPoint(i));
  data->AddMarkPoint(fresh);
  return data->GetAtMarkPoint(data->GetMarkPointCount() - 1);
}

void GMarkChainTool::SetTableEntries(MarkPointSut& target,
                                     const std::function<void(int k, double& x, double& y)>& entry) {
  // The table hanging on the X increment carries both values of each size, X at index 0 and Y at
  // index 1. Without a table nothing is written.
  GData2Array* table = target.GetDataX()->GetRelData();
  if (!table) return;
  for (int k = 0; k < table->GetSize(); ++k) {
    double x = 0.0, y = 0.0;
    entry(k, x, y);
    GData2 value(DATA_LENGTH);
    value.SetValue(0, Bounded(x));
    value.SetValue(1, Bounded(y));
    table->SetAt(k, value);
  }
}

void GMarkChainTool::SetIncrements(MarkPointSut& target, double x, double y) {
  target.GetDataX()->SetValue(Bounded(x));
  target.GetDataY()->SetValue(Bounded(y));
}

void GMarkChainTool::OnDraw(GDC* gdc) {
  if (!UsablePattern()) return;
  if (m_hotPattern) {
    {
      // The inner block ends the red scope before the grey one opens, so the two do not overlap.
      GFeedbackScope red(gdc, m_hotPattern->GetCoordinate(), kHotPatternColor);
      m_hotPattern->Draw(gdc);
    }
    GFeedbackScope grey(gdc, m_hotPattern->GetCoordinate(), kAxisColor);
    GMarkData* data = m_hotPattern->GetMakData();
    for (int i = 0; i < data->GetMarkPointCount(); ++i) {
      DrawAxes(gdc, *data->GetAtMarkPoint(i), data->GetAtMarkPoint(i)->GetAngle());
    }
  }
  // Press points are global, so they are drawn in a default frame rather than a piece's.
  GFeedbackScope global(gdc, GCoordinate(), kAxisColor);
  // Four press points give three segments, the last one ending at the mouse; an empty list gives
  // none.
  for (int i = 0; i + 1 < m_picks.GetSize(); ++i) {
    const GPoint& a = *PressPoint(i);
    const GPoint& b = *PressPoint(i + 1);
    gdc->DrawLine(a.x, a.y, b.x, b.y, 0, 2);
  }
}
