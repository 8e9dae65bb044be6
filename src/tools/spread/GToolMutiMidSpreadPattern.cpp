/*
 * Opens a piece at several cut points while bending its middle line P0-P1 into a curve.
 * AddToDocument drives it: PlaceMiddleLine orders the picks along the outline, each cut point gets
 * a foot on the middle line, BendMiddleLine turns the outer feet and draws the curve, and
 * LayStrips sets the stretches between neighbouring feet along it. Movements turns the result into
 * one movement per outline part, numbered as PartAt numbers the parts, so the two must keep the
 * same order. The members between P0 and P1 are then mapped, and OpenCuts splits each cut point in
 * two.
 */
#include "tools/spread/GToolMutiMidSpreadPattern.h"

#include <algorithm>
#include <vector>

#include "framework/GFeedbackScope.h"
#include "geometry/GCutOpening.h"
#include "geometry/GDerivedPiece.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GDC.h"
#include "host/objects/GMath.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GCurveSlipSpreadPointSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GSourceRotatePoint.h"
#include "host/sources/GSourceVertFootPoint.h"
#include "tools/spread/GSpreadRegions.h"

const char* const GToolMutiMidSpreadPattern::kSpreadName = "中间展开";
const char* const GToolMutiMidSpreadPattern::kAngleName = "角度";

namespace {
constexpr COLORREF kPickColor = RGB(100, 100, 255);
// The curve through P0, f, g, P1 passes through all four.
constexpr double kMiddleCurvePoint = -1.0;
// The turn the feet records are built with, before the defaults are offered.
constexpr double kBuildAngle = 15.0;

// A new point where `at` stands, for a record to place.
GPoint* NewPointAt(const GPoint& at) { return new GPoint(at.x, at.y); }
}  // namespace

GToolMutiMidSpreadPattern::GToolMutiMidSpreadPattern(GDocument* pDoc, GDesignView* pView)
    : GSpreadPatternTool(pDoc, pView) {}

GToolMutiMidSpreadPattern::~GToolMutiMidSpreadPattern() = default;

void GToolMutiMidSpreadPattern::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  if (!BeginClick(gpt)) return;
  GPoint* hit = FindPiecePoint(gpt, false);
  if (!hit) return;
  if (m_picks.IsEmpty()) {
    m_picks.StartWith(hit, ToPieceLocal(gpt));
    Refresh(0);
  } else if (m_picks.InsertNextBeforeCursor(hit)) {
    Refresh(0);
  }
}

void GToolMutiMidSpreadPattern::OnMouseMove(UINT, CPoint, GPoint gpt) {
  TrackCursor(gpt, GKind::Point | GKind::Line | GKind::Curve);
}

void GToolMutiMidSpreadPattern::OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) {
  // AddToDocument reads the picks, so it has to run before the base class handles the click.
  if (m_picks.GetSize() >= kSpreadable) AddToDocument();
  GSpreadPatternTool::OnRButtonDown(nFlags, point, gpt);
}

// The middle line solid, and every cut point's perpendicular to it dotted, the pointer's too.
void GToolMutiMidSpreadPattern::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  const int m = m_picks.GetSize();
  if (!piece || m < 2) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kPickColor);
  const GPoint& p0 = *m_picks.PointAt(0);
  // While only one point is picked, entry 1 is the cursor, so the middle line follows the pointer.
  const GPoint& p1 = *m_picks.PointAt(1);
  gdc->DrawLine(p0.x, p0.y, p1.x, p1.y, 0, GDC::kLinePlain);
  for (int i = 2; i < m; ++i) {
    const GPoint& x = *m_picks.PointAt(i);
    double fx, fy;
    GMath::MapPoint(fx, fy, x.x, x.y, p0.x, p0.y, p1.x, p1.y);
    gdc->DrawLine(fx, fy, x.x, x.y, 0, GDC::kLineDotted);
  }
}

int GToolMutiMidSpreadPattern::AddToDocument() {
  GPattern* piece = CurrPattern();
  GOutlineSource* record = piece ? piece->GetOutlineSource() : nullptr;
  if (!record || m_picks.GetSize() < kSpreadable) return 0;
  GOutlineList work(record);
  GPoint *p0 = nullptr, *p1 = nullptr;
  int kind0 = 0, kind1 = 0;
  MidSpreadPointArray cuts;
  if (!PlaceMiddleLine(work, p0, p1, kind0, kind1, cuts)) return 0;
  // Looked up afresh because PlaceMiddleLine may have turned the list and exchanged P0 and P1.
  const int p0Index = IndexInOutline(work, p0), p1Index = IndexInOutline(work, p1);
  // Keeps the original members at the same positions while work receives their images. OpenCuts
  // finds the cut points in it by identity, and SetOutline takes both lists.
  GOutlineList reference;
  reference.items.Copy(work.items);

  GDerivedPiece made(m_pDoc->GetTopLayer(), piece);
  GPattern* spread = made.Piece();
  for (MidSpreadPointSut& cut : cuts) {
    cut.foot = NewPointAt(*cut.point);
    new GSourceVertFootPoint(cut.foot, p0, p1, cut.point);  // becomes the foot's source, placing it
    spread->AddPoint(cut.foot);
    spread->AddSource(cut.foot->GetSource());
  }
  GPoint *f = nullptr, *g = nullptr;
  GCurve* middle = nullptr;
  if (!BendMiddleLine(piece, spread, p0, p1, cuts, f, g, middle)) return 0;
  const MidSpreadStripArray strips = LayStrips(spread, middle, p0, p1, cuts);
  const std::vector<Movement> movements = Movements(p0, p1, f, g, cuts, strips);

  for (int j = 0; j < work.GetSize(); ++j) {
    const int part = PartAt(j, p0Index, p1Index, cuts);
    // P0, P1 and the side beyond them keep their original members; the cut points are also skipped
    // here, because OpenCuts replaces each by two images.
    if (part < 0) continue;
    const Movement& mv = movements[static_cast<size_t>(part)];
    work.items.SetAt(j, made.AddImage(work.At(j), GImageMap::Like(mv.from1, mv.from2, mv.to1, mv.to2)));
  }
  // These neighbours lie just outside the stretch P0 to P1, so the loop above left them unmapped.
  // This must come before OpenCuts, whose insertions between P0 and P1 would make p1Index stale.
  if (kind0 == 1) made.KeepSplitCurve(work, p0Index - 1);
  if (kind1 == 1) made.KeepSplitCurve(work, p1Index + 1);
  OpenCuts(made, work, reference, cuts, movements);
  made.SetOutline(work, reference);
  PlaceNewPattern(made, kSpreadName);
  if (GetSysSetting()->AutoPly) {
    for (const MidSpreadPointSut& cut : cuts) {
      if (!cut.HasOpening()) continue;
      const auto& c = cut.corner;
      AddOpeningPly(spread, false, {c[0], c[1], c[2], c[3]});
      AddOpeningFlags(spread, {c[0], c[3]});
    }
  }
  if (GetSysSetting()->AutoCorrectPleat) {
    for (const MidSpreadPointSut& cut : cuts) {
      if (cut.HasOpening()) CorrectOpeningEnd(spread, cut.corner[3], cut.corner[2], cut.corner[0], cut.corner[1]);
    }
  }
  return FinishCommand(GCommandPolicy::NewPiece());
}

bool GToolMutiMidSpreadPattern::PlaceMiddleLine(GOutlineList& list, GPoint*& p0, GPoint*& p1, int& kind0,
                                                int& kind1, MidSpreadPointArray& cuts) const {
  p0 = m_picks.PointAt(0);
  p1 = m_picks.PointAt(1);
  std::vector<GPoint*> points{p0, p1};
  // The pick list ends with the cursor, so five entries mean P0, P1 and two cut points.
  cuts.assign(static_cast<size_t>(m_picks.GetSize() - 3), MidSpreadPointSut());
  for (size_t i = 0; i < cuts.size(); ++i) {
    cuts[i].point = m_picks.PointAt(static_cast<int>(i) + 2);
    points.push_back(cuts[i].point);
  }
  const std::vector<GOutlinePlace> places = PlaceInOutline(list, points);
  if (places.empty()) return false;
  kind0 = places[0].kind;
  kind1 = places[1].kind;
  // The places follow the order of points, hence the offset of 2. The kind is stored with its cut
  // so that it survives the sorting below.
  for (size_t i = 0; i < cuts.size(); ++i) cuts[i].kind = places[i + 2].kind;

  // The cut points on one side: between P0 and P1 in list order, or all outside, when the
  // list is turned to start between P0 and P1.
  const int lo = std::min(places[0].index, places[1].index), hi = std::max(places[0].index, places[1].index);
  // Both tests are strict, so a cut point at the position of P0 or P1 satisfies neither and the
  // placing fails, as it does when cut points lie on both sides.
  auto inside = [&](int i) { return lo < i && i < hi; };
  auto outside = [&](int i) { return i < lo || i > hi; };
  const bool allInside =
      std::all_of(places.begin() + 2, places.end(), [&](const GOutlinePlace& p) { return inside(p.index); });
  if (!allInside) {
    if (!std::all_of(places.begin() + 2, places.end(), [&](const GOutlinePlace& p) { return outside(p.index); })) {
      return false;
    }
    // Starting between P0 and P1 brings the outside stretch together. In a closed list of 13
    // entries with P0 at 2, P1 at 6, a cut at 9 and start 4, P1 moves to 2, the cut to 5 and P0 to
    // 10. Without a point strictly between P0 and P1 there is no start and the placing fails.
    int start = -1;
    for (int j = lo + 1; j < hi && start < 0; ++j) {
      if (list.At(j) && list.At(j)->Is<GPoint>()) start = j;
    }
    if (start < 0) return false;
    GSpreadRegions::RotateOutlineToStart(list, start);
  }

  int p0Index = IndexInOutline(list, p0), p1Index = IndexInOutline(list, p1);
  if (p0Index < 0 || p1Index < 0) return false;
  for (MidSpreadPointSut& cut : cuts) {
    cut.index = IndexInOutline(list, cut.point);
    if (cut.index < 0) return false;
  }
  // PartAt and Movements need P0 ahead of P1 in the list. The kinds are exchanged along with the
  // points so that each stays with its own.
  if (p1Index < p0Index) {
    std::swap(p0, p1);
    std::swap(kind0, kind1);
  }
  // The order of picking does not matter: from here on cut i is the i-th along the outline, which
  // is what pairs neighbouring cuts into strips.
  std::stable_sort(cuts.begin(), cuts.end(),
                   [](const MidSpreadPointSut& a, const MidSpreadPointSut& b) { return a.index < b.index; });
  // A point picked twice would open a strip of no width.
  for (size_t i = 1; i < cuts.size(); ++i) {
    if (cuts[i].index == cuts[i - 1].index) return false;
  }
  return true;
}

// The feet's records turn by a number of their own from the start; the defaults are offered
// after.
bool GToolMutiMidSpreadPattern::BendMiddleLine(GPattern* piece, GPattern* spread, GPoint* p0, GPoint* p1,
                                               const MidSpreadPointArray& cuts, GPoint*& f, GPoint*& g,
                                               GCurve*& middle) {
  auto* firstAngle = new GData(kAngleName, DATA_ANGLE);
  auto* secondAngle = new GData(kAngleName, DATA_ANGLE);
  firstAngle->InitValue(kBuildAngle);
  secondAngle->InitValue(kBuildAngle);
  GPoint* firstFoot = cuts.front().foot;
  GPoint* lastFoot = cuts.back().foot;
  // f starts on the first foot and turns about P0, g on the last foot and turns about P1. With a
  // single cut both start from the same foot and part only by their turns.
  f = NewPointAt(*firstFoot);
  g = NewPointAt(*lastFoot);
  new GSourceRotatePoint(f, p0, firstFoot, firstAngle);  // becomes f's source
  new GSourceRotatePoint(g, p1, lastFoot, secondAngle);  // becomes g's source
  firstAngle->InitValue(kFirstAngle);
  secondAngle->InitValue(kSecondAngle);
  // Places f and g by the default angles before the user is asked to confirm them.
  f->GetSource()->Update();
  g->GetSource()->Update();
  if (!EditData(piece, firstAngle, secondAngle)) {
    DiscardOpening({firstAngle, secondAngle}, {f, g});
    return false;
  }
  // The angles and f and g are registered before the curve is made, as its record is built on
  // those points; a cancel has returned by now, with no curve to discard.
  RegisterOpening(spread, {firstAngle, secondAngle}, {f, g});
  middle = new GCurve();
  auto* curveRecord = new GCurveSource(middle);
  // The order from P0 to P1 matters: LayStrips measures its relative places from P0 and applies
  // them to this curve.
  for (GPoint* point : {p0, f, g, p1}) curveRecord->Add(point, kMiddleCurvePoint);
  curveRecord->Update();
  spread->AddCurve(middle);
  spread->AddSource(curveRecord);
  return true;
}

// Each strip's anchor stands on the middle curve at the relative place its middle has on the
// middle line.
MidSpreadStripArray GToolMutiMidSpreadPattern::LayStrips(GPattern* spread, GCurve* middle, GPoint* p0, GPoint* p1,
                                                         const MidSpreadPointArray& cuts) {
  MidSpreadStripArray strips;
  // n cuts give n - 1 strips, so a single cut gives none and only the two end parts move.
  for (size_t i = 0; i + 1 < cuts.size(); ++i) {
    MidSpreadStripSut strip;
    strip.firstFoot = cuts[i].foot;
    strip.secondFoot = cuts[i + 1].foot;
    strip.firstPoint = cuts[i].point;
    strip.secondPoint = cuts[i + 1].point;
    strip.firstIndex = cuts[i].index;
    strip.secondIndex = cuts[i + 1].index;
    // With P0 at 0 and P1 at 100 on a level line, feet at 20 and 40 have their middle at 30, so
    // the anchor is put at 0.3 of the curve.
    const double mx = (strip.firstFoot->x + strip.secondFoot->x) * 0.5;
    const double my = (strip.firstFoot->y + strip.secondFoot->y) * 0.5;
    const double t = GMath::Scale(mx, my, p0->x, p0->y, p1->x, p1->y);
    double sx, sy;
    middle->MapScalePoint(&sx, &sy, t, 0);
    strip.anchor = new GPoint(sx, sy);
    new GCurveSlipPointSource(strip.anchor, middle);  // becomes the anchor's source
    strip.firstSpread = NewPointAt(*strip.firstFoot);
    strip.secondSpread = NewPointAt(*strip.secondFoot);
    // The two records differ only in the point they place and in the last argument, the foot whose
    // landing that point is.
    new GCurveSlipSpreadPointSource(strip.firstSpread, middle, strip.anchor, strip.firstFoot, strip.secondFoot,
                                    strip.firstFoot);
    new GCurveSlipSpreadPointSource(strip.secondSpread, middle, strip.anchor, strip.firstFoot, strip.secondFoot,
                                    strip.secondFoot);
    for (GPoint* point : {strip.anchor, strip.firstSpread, strip.secondSpread}) spread->AddPoint(point);
    for (GPoint* point : {strip.anchor, strip.firstSpread, strip.secondSpread}) spread->AddSource(point->GetSource());
    strips.push_back(strip);
  }
  return strips;
}

std::vector<GToolMutiMidSpreadPattern::Movement> GToolMutiMidSpreadPattern::Movements(
    GPoint* p0, GPoint* p1, GPoint* f, GPoint* g, const MidSpreadPointArray& cuts, const MidSpreadStripArray& strips) {
  std::vector<Movement> movements;
  // The first part keeps P0 and takes the first foot to f; the last keeps P1 and takes the last
  // foot to g. Their outer landings are null, as no cut opens at P0 or P1. With n cuts there are n
  // + 1 movements, and cut i lies between movements i and i + 1.
  movements.push_back({p0, cuts.front().foot, p0, f, nullptr, f});
  for (const MidSpreadStripSut& s : strips) {
    movements.push_back({s.firstFoot, s.secondFoot, s.firstSpread, s.secondSpread, s.firstSpread, s.secondSpread});
  }
  movements.push_back({p1, cuts.back().foot, p1, g, g, nullptr});
  return movements;
}

// With P0 at 3, cuts at 6 and 9 and P1 at 12, position 4 is part 0, position 7 part 1 and position
// 10 part 2. Positions 3, 6, 9 and 12 themselves and those outside give -1.
int GToolMutiMidSpreadPattern::PartAt(int j, int p0Index, int p1Index, const MidSpreadPointArray& cuts) {
  int before = p0Index;
  for (size_t m = 0; m <= cuts.size(); ++m) {
    const int after = m < cuts.size() ? cuts[m].index : p1Index;
    if (before < j && j < after) return static_cast<int>(m);
    before = after;
  }
  return -1;
}

// Walking down the list keeps the positions still to visit valid.
void GToolMutiMidSpreadPattern::OpenCuts(GDerivedPiece& made, GOutlineList& work, GOutlineList& reference,
                                         MidSpreadPointArray& cuts, const std::vector<Movement>& movements) {
  GPattern* spread = made.Piece();
  // Stopping at 1 misses no cut, since P0 stands before the cut points in the list.
  for (int p = reference.GetSize() - 1; p >= 1; --p) {
    auto cut = std::find_if(cuts.begin(), cuts.end(),
                            [&](const MidSpreadPointSut& c) { return c.point == reference.At(p); });
    if (cut == cuts.end()) continue;
    const size_t i = static_cast<size_t>(cut - cuts.begin());
    // Cut i never reaches the first movement's null startLanding or the last one's null
    // endLanding, because it reads the end of movement i and the start of i + 1.
    const Movement& before = movements[i];
    const Movement& after = movements[i + 1];
    // The same cut point is carried by the movement on either side of it; the distance between the
    // two images is the gap on the outline.
    GPoint* first = made.AddPointImage(cut->point, GImageMap::Like(before.from1, before.from2, before.to1, before.to2));
    GPoint* second = made.AddPointImage(cut->point, GImageMap::Like(after.from1, after.from2, after.to1, after.to2));
    AddLine(spread, before.endLanding, first);
    AddLine(spread, after.startLanding, second);
    // The corners run round the gap: 0 and 3 are the images of the cut point on the outline, 1 and
    // 2 the landings of its foot. Ply, flags and truing in AddToDocument rely on this order.
    cut->corner[0] = second;
    cut->corner[1] = after.startLanding;
    cut->corner[2] = before.endLanding;
    cut->corner[3] = first;
    // Both lists change alike so that their positions keep matching: a cut at 4 becomes first at 4
    // and second at 5, and the old member 5 moves to 6.
    for (GOutlineList* list : {&work, &reference}) {
      list->items.SetAt(p, first);
      list->items.InsertAt(p + 1, second);
    }
  }
}
