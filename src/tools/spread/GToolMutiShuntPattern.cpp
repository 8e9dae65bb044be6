#include "tools/spread/GToolMutiShuntPattern.h"

#include <memory>

#include "framework/GFeedbackScope.h"
#include "geometry/GCutOpening.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GOutline.h"
#include "host/sources/GSourceShiftPoint.h"
#include "tools/spread/CMutiShuntDlg.h"

namespace {
constexpr COLORREF kPickColor = RGB(100, 100, 255);

// Where `end` of the cut a-b lands when a half slides by the two lengths.
GPoint* NewShiftedPoint(GPoint* a, GPoint* b, GPoint* end, GData* along, GData* across) {
  auto* shifted = new GPoint(end->x, end->y);
  new GSourceShiftPoint(shifted, a, b, end, along, across);  // becomes the point's source
  return shifted;
}
}  // namespace

GToolMutiShuntPattern::GToolMutiShuntPattern(GDocument* pDoc, GDesignView* pView) : GSpreadPatternTool(pDoc, pView) {}

GToolMutiShuntPattern::~GToolMutiShuntPattern() = default;

void GToolMutiShuntPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  if (m_picks.IsEmpty() && SelectPieceUnder(gpt)) return;
  if (!CurrPattern()) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case kIdle:
      if (GPoint* first = FindPiecePoint(gpt, false)) {
        m_picks.StartWith(first, local);
        Refresh(0);
      }
      break;
    case kFirstPoint: PickSecondPoint(gpt, local); break;
    case kHalves:
      m_picks.Cursor() = local;  // the click offers the half it lies in first
      AddToDocument();
      Exit();
      break;
    default: break;
  }
}

// Splitting works on copies of the points, which it moves onto the contour; a split that fails
// keeps P0 and the cursor point.
void GToolMutiShuntPattern::PickSecondPoint(const GPoint& gpt, const GPoint& local) {
  GPoint* second = FindPiecePoint(gpt, false);
  GPoint* first = FirstPoint();
  if (!second || second == first) return;
  auto half1 = std::make_unique<GOutline>();
  auto half2 = std::make_unique<GOutline>();
  double x1 = first->x, y1 = first->y, x2 = second->x, y2 = second->y;
  if (!SplitOutlineByChord(half1.get(), half2.get(), CurrPattern(), &x1, &y1, &x2, &y2)) return;
  m_picks.Cursor() = local;
  m_picks.InsertPicked(1, second);
  m_picks.AddOwned(std::move(half1));
  m_picks.AddOwned(std::move(half2));
  Refresh(0);
}

void GToolMutiShuntPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!BeginMove()) return;
  const GPoint local = ToPieceLocal(gpt);
  if (m_picks.GetSize() == kFirstPoint) MoveCursorTo(local);
  if (m_picks.GetSize() == kHalves) HighlightSide(FirstHalf(), SecondHalf(), local);
}

void GToolMutiShuntPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kPickColor);
  const GPoint& from = *m_picks.PointAt(0);
  const GPoint& to = *m_picks.PointAt(1);
  gdc->DrawLine(from.x, from.y, to.x, to.y, 0, GDC::kLinePlain);
}

int GToolMutiShuntPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() != kHalves) return 0;
  const int offered = ChooseSide(FirstHalf(), SecondHalf(), m_picks.Cursor()) == SecondHalf() ? 2 : 1;
  const GShuntSplit split{piece, FirstPoint(), SecondPoint(), FirstHalf(), SecondHalf()};
  CMutiShuntDlg dialog(nullptr, split, offered,
                       [this](int half, double along, double across) { return ShiftHalf(half, along, across); });
  return dialog.DoModal() == IDOK ? 1 : 0;
}

// Half 1 is the stretch of the contour from P0 to P1 in its running order: the members strictly
// between them in the outline list. The shift's lengths are parameters of the new piece.
bool GToolMutiShuntPattern::ShiftHalf(int half, double along, double across) {
  GPoint* a = FirstPoint();
  GPoint* b = SecondPoint();
  auto open = [&](GPattern*, GPattern* spread, GPoint*& shiftedA, GPoint*& shiftedB) {
    GData* alongValue = NewAmount(along);
    GData* acrossValue = NewAmount(across);
    shiftedA = NewShiftedPoint(a, b, a, alongValue, acrossValue);
    shiftedB = NewShiftedPoint(a, b, b, alongValue, acrossValue);
    RegisterOpening(spread, {alongValue, acrossValue}, {shiftedA, shiftedB});
    return true;
  };
  auto recordNothing = [](GPattern*, GPoint*, GPoint*) {};
  return RebuildOneCut(a, b, [half](int, int) { return half; }, open, recordNothing, kTranslateName) == 1;
}
