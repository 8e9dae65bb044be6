/*
 * Turns clicks on the current piece into a one-cut spread. The pick list is the whole state: its
 * size decides what the next click, mouse move or redraw does. Two points split the outline, a
 * third click chooses a half, and a fourth builds the new piece from the entries gathered so far.
 * Later steps find those entries by fixed position, so the order in which they are added must
 * match the accessors and the state sizes 2, 8 and 11.
 */
#include "tools/spread/GToolSectorPattern.h"

#include <cmath>
#include <memory>
#include <vector>

#include "framework/GFeedbackScope.h"
#include "geometry/GOutlineSplit.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GDC.h"
#include "host/objects/GFormula.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"

namespace {
constexpr COLORREF kPickColor = RGB(100, 100, 255);
constexpr int kSolid = 0;
constexpr int kDotted = 2;
constexpr int kArcSamples = 24;

// The arc about the centre from `from`, turning by `angle`.
void DrawArc(GDC* gdc, const GPoint& centre, const GPoint& from, double angle) {
  std::vector<double> xs(kArcSamples + 1), ys(kArcSamples + 1);
  for (int k = 0; k <= kArcSamples; ++k) {
    // k = 0 gives `from` itself and k = 24 the full angle, so 25 points make 24 chords. The angle
    // is multiplied in first to keep the division in floating point; k / kArcSamples alone would
    // be 0 until the last sample.
    GMath::Rotate(xs[static_cast<size_t>(k)], ys[static_cast<size_t>(k)], from, centre, angle * k / kArcSamples);
  }
  gdc->DrawPolyline(xs.data(), ys.data(), kArcSamples + 1);
}
}  // namespace

GToolSectorPattern::GToolSectorPattern(GDocument* pDoc, GDesignView* pView) : GSpreadPatternTool(pDoc, pView) {}

GToolSectorPattern::~GToolSectorPattern() = default;

void GToolSectorPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!IsUsable()) return;
  // While nothing is picked, a click that selects a piece is used up here and does not also pick
  // P1. Once P1 stands, clicks go straight to the states below.
  if (m_picks.IsEmpty() && SelectPieceUnder(gpt)) return;
  if (!CurrPattern()) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case kIdle: PickFirstPoint(gpt, local); break;
    case kFirstPoint: PickSecondPoint(gpt, local); break;
    case kHalves: ChooseHalf(local); break;
    case kSwing:
      // The spread reads the picks, so it runs before Exit, and the command ends whether or not a
      // piece was added.
      AddToDocument();
      Exit();
      break;
    default: break;
  }
}

void GToolSectorPattern::PickFirstPoint(const GPoint& gpt, const GPoint& local) {
  GPoint* first = FindPiecePoint(gpt, true);
  if (!first) return;
  m_picks.StartWith(first, local);
  Refresh(0);
}

// Splitting works on copies of the cut points, which it moves onto the contour.
void GToolSectorPattern::PickSecondPoint(const GPoint& gpt, const GPoint&) {
  GPoint* second = FindPiecePoint(gpt, true);
  GPoint* first = m_picks.PointAt(0);
  // A miss or a second click on P1 leaves the state as it is, so the user can try again.
  if (!second || second == first) return;
  auto half1 = std::make_unique<GOutline>();
  auto half2 = std::make_unique<GOutline>();
  auto split1 = std::make_unique<GPoint>(first->x, first->y);
  auto split2 = std::make_unique<GPoint>(second->x, second->y);
  // Nothing has been handed to the pick list yet, so on failure the halves and the copies are
  // freed with their unique_ptrs.
  if (!SplitOutlineByChord(half1.get(), half2.get(), CurrPattern(), &split1->x, &split1->y, &split2->x, &split2->y)) {
    Exit();
    return;
  }
  // The frozen cursor keeps position 1, so the halves land at 2 and 3, P1 and P2 at 4 and 5 and
  // the split points at 6 and 7, which brings the size to kHalves.
  m_picks.FreezeCursor();
  m_picks.AddOwned(std::move(half1));
  m_picks.AddOwned(std::move(half2));
  m_picks.AddPicked(first);
  m_picks.AddPicked(second);
  m_picks.AddOwned(std::move(split1));
  m_picks.AddOwned(std::move(split2));
  Refresh(0);
}

void GToolSectorPattern::ChooseHalf(const GPoint& local) {
  GOutline* chosen = ChooseSide(FirstHalf(), SecondHalf(), local);
  if (!chosen) return;
  // The list already owns this half at position 2 or 3, so it goes in again at 8 as a plain pick.
  // The reference point and the cursor follow at 9 and 10, giving size 11.
  m_picks.AddPicked(chosen);
  m_picks.AddOwned(std::make_unique<GPoint>(local.x, local.y));
  m_picks.AddCursor(local.x, local.y);
  Refresh(0);
}

void GToolSectorPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  if (!UpdateMoveCursor(gpt, GKind::Point | GKind::Line | GKind::Curve)) return;
  const GPoint local = ToPieceLocal(gpt);
  switch (m_picks.GetSize()) {
    case kFirstPoint:
    case kSwing: MoveCursorTo(local); break;
    case kHalves: HighlightSide(FirstHalf(), SecondHalf(), local); break;
    default: break;
  }
}

void GToolSectorPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kPickColor);
  if (m_picks.GetSize() == kFirstPoint) {
    const GPoint* first = m_picks.PointAt(0);
    gdc->DrawLine(first->x, first->y, m_picks.Cursor().x, m_picks.Cursor().y, 0, kSolid);
  } else if (m_picks.GetSize() == kHalves) {
    const GPoint *first = FirstCutPoint(), *second = SecondCutPoint();
    gdc->DrawLine(first->x, first->y, second->x, second->y, 0, kDotted);
  } else if (m_picks.GetSize() == kSwing) {
    DrawSwing(gdc);
  }
}

void GToolSectorPattern::DrawSwing(GDC* gdc) const {
  const GPoint& centre = *FirstCutPoint();
  // The cursor starts on the reference point, so the swing begins at angle zero.
  const double angle = GMath::Angle(centre, *ReferencePoint(), m_picks.Cursor());
  GOutline turned;
  // The turn is applied to a copy, because turning the stored half would add up from one redraw to
  // the next.
  turned = *ChosenHalf();
  turned.Rotate(centre.x, centre.y, angle);
  turned.Draw(gdc);
  const GPoint& split1 = *FirstSplitPoint();
  const GPoint& split2 = *SecondSplitPoint();
  double x2, y2;
  GMath::Rotate(x2, y2, split2, centre, angle);
  gdc->DrawLine(centre.x, centre.y, split2.x, split2.y, 0, kDotted);
  gdc->DrawLine(centre.x, centre.y, x2, y2, 0, kDotted);
  DrawArc(gdc, centre, split1, angle);
  GFormula::DrawTextCircle(gdc, centre.x, centre.y, split2.x, split2.y, x2, y2, 0, kDotted);
}

// The default opening, 50 at P1 and 100 at P2, goes towards the side of the click that chose
// the half: positive amounts open to the right of P1 -> P2. Half 1 is the stretch of the
// contour between the cut points in its running order, the members strictly between them in
// the outline list.
int GToolSectorPattern::AddToDocument() {
  if (!CurrPattern() || m_picks.GetSize() != kSwing) return 0;
  GPoint* first = FirstCutPoint();
  GPoint* second = SecondCutPoint();
  // With the default of 50, a negative Direct gives 50 and 100, any other value -50 and -100; a
  // reference point exactly on the line takes the negative pair.
  const double amount = GMath::Direct(*first, *second, *ReferencePoint()) < 0 ? kDefaultAmount : -kDefaultAmount;
  // Comparing pointers is enough, since the chosen entry is the same object as one of the two
  // halves.
  const int side = ChosenHalf() == FirstHalf() ? 1 : 2;
  return SpreadOneCut(first, second, [side](int, int) { return side; }, amount, 2 * amount, kTranslateName);
}
