#include "tools/spread/GToolMutiSpreadPattern.h"

#include "framework/GFeedbackScope.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceLikePoint.h"
#include "tools/spread/GSpreadRegions.h"

const char* const GToolMutiSpreadPattern::kSpreadName = "多展等份";

namespace {
constexpr COLORREF kPickColor = RGB(100, 100, 255);
constexpr int kLinkStyle = PS_DOT;
}  // namespace

GToolMutiSpreadPattern::GToolMutiSpreadPattern(GDocument* pDoc, GDesignView* pView) : GSpreadPatternTool(pDoc, pView) {}

GToolMutiSpreadPattern::~GToolMutiSpreadPattern() = default;

void GToolMutiSpreadPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  GPoint* hit = FindPiecePoint(gpt, false);
  if (m_picks.IsEmpty()) {
    if (hit) m_picks.StartWith(hit, ToPieceLocal(gpt));
    Refresh(0);
  } else if (hit && m_picks.InsertNextBeforeCursor(hit)) {
    Refresh(0);
  }
}

void GToolMutiSpreadPattern::OnMouseMove(UINT, CPoint, GPoint gpt) { TrackCursor(gpt, GKind::Point); }

void GToolMutiSpreadPattern::OnRButtonDown(UINT, CPoint, GPoint) {
  if (m_picks.GetSize() % 2 == 1) AddToDocument();
  Exit();
}

// Cut lines solid; consecutive cuts joined first point to first point and second to second by
// link segments, and a cursor point that starts a new cut joined to both ends of the last one.
void GToolMutiSpreadPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || m_picks.IsEmpty()) return;
  const int m = m_picks.GetSize();
  auto segment = [&](int i, int j) {
    const GPoint* p = m_picks.PointAt(i);
    const GPoint* q = m_picks.PointAt(j);
    gdc->DrawLine(p->x, p->y, q->x, q->y, 0, 0);
  };
  {
    GFeedbackScope solid(gdc, piece->GetCoordinate(), kPickColor);
    for (int i = 0; 2 * i + 1 < m; ++i) segment(2 * i, 2 * i + 1);
  }
  GFeedbackScope link(gdc, piece->GetCoordinate(), kPickColor, kLinkStyle);
  for (int i = 1; 2 * i + 1 < m; ++i) {
    segment(2 * i - 2, 2 * i);
    segment(2 * i - 1, 2 * i + 1);
  }
  if (m % 2 == 1 && m >= 3) {
    segment(m - 3, m - 1);
    segment(m - 2, m - 1);
  }
}

int GToolMutiSpreadPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  const int count = m_picks.GetSize();
  // Only complete cuts: the cursor point closes the list, so the count is odd.
  if (!piece || count % 2 == 0) return 0;
  const int n = count / 2;
  if (n == 1) return AddToDocumentForOne();
  GOutlineSource* record = piece->GetOutlineSource();
  if (!record) return 0;
  GOutlineList work(record);
  SpreadCutArray cuts = CutsFromPicks(n);
  if (!PlaceCuts(work, cuts)) return 0;
  GOutlineList reference;
  reference.items.Copy(work.items);

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  GPattern* spread = made.Piece();
  AddMadeObjects(spread);
  if (!OpenFirstCut(piece, spread, cuts)) return 0;
  OpenLaterCuts(spread, cuts);
  MoveStrips(made, work, cuts);
  KeepCurvesSplitByFirstCut(made, work, cuts);
  InsertOpenings(work, reference, cuts);
  AddCutLines(spread, cuts);
  made.SetOutline(work, reference);
  PlaceNewPattern(made, kSpreadName);
  if (GetSysSetting()->AutoPly) AddPliesAndFlags(spread, cuts);
  if (GetSysSetting()->AutoCorrectPleat) CorrectOpenings(spread, cuts);
  GCommandPolicy policy = GCommandPolicy::NewPiece();
  policy.modifiedLast = true;
  return FinishCommand(policy);
}

// The last mouse position decides: the part of the outline on its side of the directed cut
// line moves towards it. Walking a clockwise outline forwards from the first cut point to the
// second passes the part on the left of the cut; on a counter-clockwise one, the part on the
// right.
int GToolMutiSpreadPattern::AddToDocumentForOne() {
  GPattern* piece = CurrPattern();
  if (!piece || m_picks.GetSize() < 3) return 0;
  GPoint* a = m_picks.PointAt(0);
  GPoint* b = m_picks.PointAt(1);
  const int d = GMath::Direct(*a, *b, m_picks.Cursor());
  const double amount = d < 0 ? kDefaultAmount : -kDefaultAmount;
  const bool forwardIsLeft = GMath::Direct(piece->GetXArray().data(), piece->GetYArray().data(), piece->GetSize()) <= 0;
  const bool forwardMoves = (d >= 0) == forwardIsLeft;
  auto sideRule = [forwardMoves](int firstIndex, int secondIndex) {
    return (firstIndex <= secondIndex) == forwardMoves ? 1 : 2;
  };
  return SpreadOneCut(a, b, sideRule, amount, amount, kTranslateName);
}

SpreadCutArray GToolMutiSpreadPattern::CutsFromPicks(int count) const {
  SpreadCutArray cuts(static_cast<size_t>(count));
  for (int k = 0; k < count; ++k) {
    cuts[static_cast<size_t>(k)].first = m_picks.PointAt(2 * k);
    cuts[static_cast<size_t>(k)].second = m_picks.PointAt(2 * k + 1);
  }
  return cuts;
}

bool GToolMutiSpreadPattern::PlaceCuts(GOutlineList& list, SpreadCutArray& cuts) {
  for (SpreadCutSut& cut : cuts) {
    const std::vector<GOutlinePlace> places = PlaceInOutline(list, {cut.first, cut.second});
    if (places.empty()) return false;
    cut.firstKind = places[0].kind;
    cut.secondKind = places[1].kind;
  }
  return StorePositions(list, cuts) && GSpreadRegions::RotateOutlineToFixedVertex(list, cuts) &&
         StorePositions(list, cuts);
}

bool GToolMutiSpreadPattern::StorePositions(const GOutlineList& list, SpreadCutArray& cuts) {
  for (SpreadCutSut& cut : cuts) {
    cut.firstIndex = IndexInOutline(list, cut.first);
    cut.secondIndex = IndexInOutline(list, cut.second);
    if (cut.firstIndex < 0 || cut.secondIndex < 0) return false;
  }
  return true;
}

// The default opens the cut towards the side of a(1): positive amounts shift to the right of
// a(0) -> b(0).
bool GToolMutiSpreadPattern::OpenFirstCut(GPattern* piece, GPattern* spread, SpreadCutArray& cuts) {
  SpreadCutSut& cut = cuts.front();
  const double value = GMath::Direct(*cut.first, *cut.second, *cuts[1].first) < 0 ? kDefaultAmount : -kDefaultAmount;
  cut.firstAmount = NewAmount(value);
  cut.secondAmount = NewAmount(value);
  cut.openedFirst = NewOpenedPoint(cut.first, cut.second, cut.first, cut.firstAmount, cut.secondAmount);
  cut.openedSecond = NewOpenedPoint(cut.first, cut.second, cut.second, cut.firstAmount, cut.secondAmount);
  if (!EditData(piece, cut.firstAmount, cut.secondAmount)) {
    DiscardOpening({cut.firstAmount, cut.secondAmount}, {cut.openedFirst, cut.openedSecond});
    return false;
  }
  RegisterOpening(spread, {cut.firstAmount, cut.secondAmount}, {cut.openedFirst, cut.openedSecond});
  return true;
}

void GToolMutiSpreadPattern::OpenLaterCuts(GPattern* spread, SpreadCutArray& cuts) {
  const SpreadCutSut& first = cuts.front();
  for (size_t k = 1; k < cuts.size(); ++k) {
    const SpreadCutSut& previous = cuts[k - 1];
    SpreadCutSut& cut = cuts[k];
    auto carry = [&](GPoint* point) {
      auto* carried = new GPoint(point->x, point->y);
      new GSourceLikePoint(carried, point, previous.first, previous.second, previous.openedFirst,
                           previous.openedSecond);  // becomes the carried point's source
      return carried;
    };
    cut.carriedFirst = carry(cut.first);
    cut.carriedSecond = carry(cut.second);
    cut.firstAmount = NewAmount(0.0);
    cut.secondAmount = NewAmount(0.0);
    *cut.firstAmount = *first.firstAmount;
    *cut.secondAmount = *first.secondAmount;
    cut.openedFirst =
        NewOpenedPoint(cut.carriedFirst, cut.carriedSecond, cut.carriedFirst, cut.firstAmount, cut.secondAmount);
    cut.openedSecond =
        NewOpenedPoint(cut.carriedFirst, cut.carriedSecond, cut.carriedSecond, cut.firstAmount, cut.secondAmount);
    spread->AddPoint(cut.carriedFirst);
    spread->AddPoint(cut.carriedSecond);
    spread->AddSource(cut.carriedFirst->GetSource());
    spread->AddSource(cut.carriedSecond->GetSource());
    spread->AddData(cut.firstAmount);
    spread->AddData(cut.secondAmount);
    spread->AddPoint(cut.openedFirst);
    spread->AddPoint(cut.openedSecond);
    spread->AddSource(cut.openedFirst->GetSource());
    spread->AddSource(cut.openedSecond->GetSource());
  }
}

// A strip's movement is the one that takes its cut's picked points to their opened images;
// for later cuts that already includes the movement of every strip before.
void GToolMutiSpreadPattern::MoveStrips(GDerivedPiece& spread, GOutlineList& work, const SpreadCutArray& cuts) {
  for (int p = 0; p < work.GetSize(); ++p) {
    int strip, side;
    GSpreadRegions::ClassifyOutlineIndex(strip, side, cuts, p);
    if (strip < 0) continue;
    const SpreadCutSut& cut = cuts[static_cast<size_t>(strip)];
    work.items.SetAt(p, spread.AddImage(work.At(p), GImageMap::Like(cut.first, cut.second, cut.openedFirst,
                                                                   cut.openedSecond)));
  }
}

// The fixed region holds list position 0, so it lies after a(0) and before b(0) when a(0)
// comes later in the list, and before a(0) and after b(0) otherwise.
void GToolMutiSpreadPattern::KeepCurvesSplitByFirstCut(GDerivedPiece& spread, GOutlineList& work,
                                                       const SpreadCutArray& cuts) {
  const SpreadCutSut& cut = cuts.front();
  const bool firstAfterSecond = cut.firstIndex > cut.secondIndex;
  if (cut.firstKind == 1) spread.KeepSplitCurve(work, firstAfterSecond ? cut.firstIndex + 1 : cut.firstIndex - 1);
  if (cut.secondKind == 1) spread.KeepSplitCurve(work, firstAfterSecond ? cut.secondIndex - 1 : cut.secondIndex + 1);
}

// Walking down the list keeps the positions still to visit valid. The opened image goes on
// the side of the part beyond the cut, the carried (or, for cut 0, the picked) point stays
// with the part before it.
void GToolMutiSpreadPattern::InsertOpenings(GOutlineList& work, GOutlineList& reference, const SpreadCutArray& cuts) {
  const bool firstAfterSecond = cuts.front().firstIndex > cuts.front().secondIndex;
  for (int p = reference.GetSize() - 1; p >= 1; --p) {
    GObject* member = reference.At(p);
    if (!member || !member->Is<GPoint>()) continue;
    int w, end;
    GSpreadRegions::FindCutOfPoint(w, end, cuts, static_cast<GPoint*>(member));
    if (w < 0) continue;
    const SpreadCutSut& cut = cuts[static_cast<size_t>(w)];
    if (w >= 1) work.items.SetAt(p, end == 1 ? cut.carriedFirst : cut.carriedSecond);
    const int at = (end == 1) == firstAfterSecond ? p : p + 1;
    GPoint* opened = end == 1 ? cut.openedFirst : cut.openedSecond;
    work.items.InsertAt(at, opened);
    reference.items.InsertAt(at, opened);
  }
}

void GToolMutiSpreadPattern::AddCutLines(GPattern* spread, const SpreadCutArray& cuts) {
  for (const SpreadCutSut& cut : cuts) {
    AddLine(spread, cut.StartFirst(), cut.StartSecond());
    AddLine(spread, cut.openedFirst, cut.openedSecond);
  }
}

void GToolMutiSpreadPattern::AddPliesAndFlags(GPattern* spread, const SpreadCutArray& cuts) {
  for (const SpreadCutSut& cut : cuts) {
    AddOpeningPly(spread, true, {cut.openedFirst, cut.openedSecond, cut.StartSecond(), cut.StartFirst()});
  }
  for (const SpreadCutSut& cut : cuts) {
    AddOpeningFlags(spread, {cut.openedFirst, cut.openedSecond, cut.StartSecond(), cut.StartFirst()});
  }
}

void GToolMutiSpreadPattern::CorrectOpenings(GPattern* spread, const SpreadCutArray& cuts) {
  for (const SpreadCutSut& cut : cuts) {
    CorrectOpeningEnd(spread, cut.openedFirst, cut.openedSecond, cut.StartFirst(), cut.StartSecond());
  }
  for (const SpreadCutSut& cut : cuts) {
    CorrectOpeningEnd(spread, cut.openedSecond, cut.openedFirst, cut.StartSecond(), cut.StartFirst());
  }
}
