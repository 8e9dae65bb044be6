/*
 * Turns up to three clicks on the current piece into one of five darts. Where the picks lie, on
 * the outline or inside, drives m_mode through the picking states to a build mode; AddToDocument
 * then chooses the builder by that mode, selects the dart, may true the outline and finishes the
 * command. The builders read the same m_picks list that the clicks filled, in one case its cursor
 * point too, so mode and picks must be complete before AddToDocument, and Exit, which resets the
 * mode, comes only afterwards.
 */
#include "tools/dart/GToolCommonPleat.h"

#include <vector>

#include "framework/GFeedbackScope.h"
#include "framework/GPiecePartPick.h"
#include "geometry/GDartCorrection.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GPieceFlags.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GDC.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GCurvePleateVertPointSource.h"
#include "host/sources/GPleatDiamSource.h"
#include "host/sources/GPleatInnerDiamSource.h"
#include "host/sources/GPleatSource.h"
#include "host/sources/GSourceMidVertPoint.h"
#include "host/sources/GSourcePleateVertPoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "tools/dart/GDartMarks.h"

const char* const GToolCommonPleat::kLengthName = "长度";
const char* const GToolCommonPleat::kHalfWidthName = "半省宽";

namespace {
constexpr COLORREF kPreviewColor = RGB(100, 100, 255);
constexpr COLORREF kHatchColor = RGB(0, 0, 0);

// The point at `across` to the left of a->b, standing at `at`.
GPoint Across(const GPoint& a, const GPoint& b, const GPoint& at, double across) {
  // A negative `across` gives the point on the other side, which is how the callers get the two
  // sides of a dart. With a = at = (0, 0), b = (10, 0) and y upwards, 2 gives (0, 2) and -2 gives
  // (0, -2).
  GPoint p;
  GMath::GetVertPoint(p.x, p.y, a.x, a.y, b.x, b.y, at.x, at.y, across);
  return p;
}

// The closed polygon hatched, then drawn as an outline with the selected pen.
void DrawHatchedOutline(GDC* gdc, const std::vector<GPoint>& corners) {
  GOutline outline;
  std::vector<double> xs, ys;
  for (const GPoint& corner : corners) {
    outline.AddPoint(corner.x, corner.y);
    xs.push_back(corner.x);
    ys.push_back(corner.y);
  }
  xs.push_back(corners.front().x);
  ys.push_back(corners.front().y);
  GFeedbackScope::FillHatched(gdc, xs.data(), ys.data(), static_cast<int>(xs.size()), kHatchColor);
  outline.Draw(gdc);
}

void DrawSegment(GDC* gdc, const GPoint& a, const GPoint& b) { gdc->DrawLine(a.x, a.y, b.x, b.y, 0, 0); }

// Adds the points to the piece, then their records, in the same order.
void AddDerivedPoints(GPattern* piece, std::initializer_list<GPoint*> points) {
  for (GPoint* point : points) piece->AddObject(point);
  for (GPoint* point : points) piece->AddSource(point->GetSource());
}
}  // namespace

GToolCommonPleat::GToolCommonPleat(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}

GToolCommonPleat::~GToolCommonPleat() = default;

void GToolCommonPleat::Enter() {
  m_mode = kIdle;
  GPickTool::Enter();
}

void GToolCommonPleat::Exit() {
  m_mode = kIdle;
  GPickTool::Exit();
}

// IsIdeal and the right click share this choice, so the selection that keeps the tool from being
// idle is the one a right click clears.
GLayer* GToolCommonPleat::SelectionLayer() const {
  if (!m_pDoc) return nullptr;
  if (GPattern* piece = CurrPattern()) return piece;
  return m_pDoc->GetCurrLayer();
}

int GToolCommonPleat::IsIdeal() {
  GLayer* layer = SelectionLayer();
  if (!layer) return 1;
  return m_picks.IsEmpty() && !layer->GetSelectObject() ? 1 : 0;
}

GToolCommonPleat::Place GToolCommonPleat::Classify(const GPattern* piece, const GPoint& point) const {
  // The outline is tested first, so a point on it is never taken as Inside, whatever PtIsIn says
  // of the border.
  if (piece->PtInOutline(point.x, point.y)) return Place::OnOutline;
  if (piece->PtIsIn(point.x, point.y)) return Place::Inside;
  return Place::Neither;
}

bool GToolCommonPleat::IsPicked(const GObject* point) const {
  for (int i = 0; i < m_picks.GetSize(); ++i) {
    if (m_picks.GetAt(i) == point) return true;
  }
  return false;
}

void GToolCommonPleat::OnLButtonDown(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginClick(gpt);
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  GPoint* hit = FindPiecePoint(gpt, false);
  // A dart through one point twice has no width: a repeated pick is ignored.
  if (hit && IsPicked(hit)) return;
  const Place place = hit ? Classify(piece, *hit) : Place::Neither;
  // The size counts the cursor point, so 2 stands for one pick made and 3 for two.
  switch (m_picks.GetSize()) {
    case 0:
      if (hit) {
        StartPicks(hit, place, local);
      } else if (SelectPiecePart(piece, ViewGDC(), local, kPleatParts)) {
        Refresh(1);
      }
      break;
    case 2: SecondPick(hit, place); break;
    case 3: ThirdPick(hit, place, local); break;
    default: break;
  }
}

void GToolCommonPleat::StartPicks(GPoint* hit, Place place, const GPoint& local) {
  if (place == Place::Neither) return;
  // A first point inside leads to one kind of dart only, so the mode is final at once; a first
  // point on the outline leaves the kind to the later picks.
  m_mode = place == Place::OnOutline ? kFirstOnOutline : kInnerDiamond;
  m_picks.StartWith(hit, local);
  Refresh(0);
}

void GToolCommonPleat::SecondPick(GPoint* hit, Place place) {
  if (!hit) return;
  // After an outline point, a second one on the outline gives two leg ends and one inside gives a
  // dart axis; after an inside point only another inside point is accepted. A refused pick leaves
  // mode and list as they were.
  if (m_mode == kFirstOnOutline && place != Place::Neither) {
    m_mode = place == Place::OnOutline ? kBothOnOutline : kOutlineThenInside;
  } else if (m_mode != kInnerDiamond || place != Place::Inside) {
    return;
  }
  m_picks.InsertPicked(1, hit);
  Refresh(0);
}

void GToolCommonPleat::ThirdPick(GPoint* hit, Place place, const GPoint& local) {
  // With two leg ends and a click on no point, the click itself places the apex. The cursor point
  // is moved there because BuildBisectorDart reads the apex's start from it, and the last mouse
  // move may have left it elsewhere.
  if (m_mode == kBothOnOutline && !hit) {
    m_picks.Cursor().x = local.x;
    m_picks.Cursor().y = local.y;
    m_mode = kBisectorDart;
    AddToDocument();
    Exit();
    return;
  }
  if (!hit || place != Place::Inside) return;
  switch (m_mode) {
    case kBothOnOutline: Build(hit, kStraightDart); break;
    case kOutlineThenInside: Build(hit, kDiamondDart); break;
    case kInnerDiamond: Build(hit, kInnerDiamond); break;
    default: break;
  }
}

void GToolCommonPleat::Build(GPoint* third, int mode) {
  // Index 2 is just before the cursor, so the list grows from 3 entries to 4, the size the
  // three-pick builders require.
  m_picks.InsertPicked(2, third);
  m_mode = mode;
  AddToDocument();
  Exit();
}

void GToolCommonPleat::OnRButtonDown(UINT, CPoint, GPoint) {
  if (!IsUsable()) return;
  // With an outline point and an inside point picked, a right click does not cancel: it completes
  // the dart with the default half width and the second pick as apex.
  if (m_picks.GetSize() == 3 && m_mode == kOutlineThenInside) {
    m_mode = kWidthDart;
    AddToDocument();
    Exit();
    return;
  }
  if (!m_picks.IsEmpty()) {
    Exit();
    return;
  }
  GLayer* layer = SelectionLayer();
  if (!layer || !layer->GetSelectObject()) return;
  layer->SetSelectObject(nullptr, 2);
  GLayer::MsgObjectSelected();
  Refresh(1);
}

void GToolCommonPleat::OnMouseMove(UINT, CPoint, GPoint gpt) {
  GPattern* piece = BeginMove();
  if (!piece) return;
  const GPoint local = ToPieceLocal(gpt);
  SetCursor(PiecePartCode(piece, ViewGDC(), gpt, local, GKind::Point, kPleatParts));
  if (m_picks.HasCursor()) MoveCursorTo(local);
}

void GToolCommonPleat::OnDraw(GDC* gdc) {
  GPattern* piece = UsablePattern();
  if (!piece || !m_picks.HasCursor()) return;
  GFeedbackScope scope(gdc, piece->GetCoordinate(), kPreviewColor);
  const GPoint& p1 = *m_picks.PointAt(0);
  const GPoint& x = m_picks.Cursor();
  if (m_picks.GetSize() == 2) {
    DrawSegment(gdc, p1, x);
    return;
  }
  const GPoint& p2 = *m_picks.PointAt(1);
  switch (m_mode) {
    case kBothOnOutline: {
      const double xs[] = {p1.x, p2.x, x.x, p1.x};
      const double ys[] = {p1.y, p2.y, x.y, p1.y};
      GFeedbackScope::FillHatched(gdc, xs, ys, 4, kHatchColor);
      DrawSegment(gdc, p1, p2);
      DrawSegment(gdc, p1, x);
      DrawSegment(gdc, p2, x);
      break;
    }
    case kOutlineThenInside:
      DrawHatchedOutline(gdc, {Across(p1, p2, p1, 2 * kHalfWidth), Across(p2, x, p2, 2 * kDiamondHalfWidth), x,
                               Across(p2, x, p2, -2 * kDiamondHalfWidth), Across(p1, p2, p1, -2 * kHalfWidth)});
      break;
    case kInnerDiamond:
      DrawHatchedOutline(gdc, {p1, Across(p1, p2, p2, 2 * kHalfWidth), x, Across(p1, p2, p2, -2 * kHalfWidth)});
      break;
    default: break;
  }
}

int GToolCommonPleat::AddToDocument() {
  GPattern* piece = CurrPattern();
  if (!piece) return 0;
  GOutline* dart = nullptr;
  // kFirstOnOutline, kBothOnOutline and kOutlineThenInside have no case, so nothing is built from
  // unfinished picks; kInnerDiamond is also a picking state, and BuildInnerDiamond checks the list
  // size itself.
  switch (m_mode) {
    case kStraightDart: dart = BuildStraightDart(piece); break;
    case kBisectorDart: dart = BuildBisectorDart(piece); break;
    case kDiamondDart: dart = BuildDiamondDart(piece); break;
    case kWidthDart: dart = BuildWidthDart(piece); break;
    case kInnerDiamond: dart = BuildInnerDiamond(piece); break;
    default: break;
  }
  if (!dart) return 0;
  piece->SetSelectObject(dart, 2);
  GPoint *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
  // A dart whose record yields no such points is left as built. The correction runs before
  // FinishCommand, so it belongs to the same command as the dart.
  if (GetSysSetting()->AutoCorrectPleat && dart->GetSource()->GetPleatPoints(&d, &e, &f, &g)) {
    CorrectDartKeepingOutline(piece, d, e, f, g);
  }
  const int done = FinishCommand(GCommandPolicy::PieceEdit());
  GLayer::MsgObjectSelected();
  return done;
}

GOutline* GToolCommonPleat::BuildStraightDart(GPattern* piece) {
  if (m_picks.GetSize() < 4) return nullptr;
  return AddStraightDart(piece, m_picks.PointAt(0), m_picks.PointAt(2), m_picks.PointAt(1));
}

GOutline* GToolCommonPleat::BuildBisectorDart(GPattern* piece) {
  if (m_picks.GetSize() < 3) return nullptr;
  GPoint* p1 = m_picks.PointAt(0);
  GPoint* p2 = m_picks.PointAt(1);
  auto* length = new GData(kLengthName, DATA_LENGTH);
  auto* apex = new GPoint(m_picks.Cursor().x, m_picks.Cursor().y);
  new GSourceMidVertPoint(apex, p1, p2, length);  // becomes the apex's source; takes its distance as the length
  piece->AddData(length);
  piece->AddObject(apex);
  GOutline* dart = AddStraightDart(piece, p1, apex, p2, {length});
  piece->AddSource(apex->GetSource());
  return dart;
}

GPoint* GToolCommonPleat::MakeLegEnd(GObject* neighbour, GPoint* p1, GPoint* p2, bool left, GData* width,
                                     const GPoint& start) {
  auto* legEnd = new GPoint(start.x, start.y);
  // Reversing the direction for the second leg end swaps its side: the left of p2->p1 is the right
  // of p1->p2. Both leg ends can then share one positive width.
  GPoint* sideFrom = left ? p1 : p2;
  GPoint* sideTo = left ? p2 : p1;
  // A neighbour that is not a point is taken as a curve without a check, so only those two kinds
  // may be passed in.
  if (neighbour->Is<GPoint>()) {
    new GSourcePleateVertPoint(legEnd, static_cast<GPoint*>(neighbour), p1, sideFrom, sideTo, p1, p2, width);
  } else {
    new GCurvePleateVertPointSource(legEnd, static_cast<GCurve*>(neighbour), sideFrom, sideTo, p1, p2, width);
  }
  return legEnd;
}

GData* GToolCommonPleat::NewHalfWidth(double value) {
  auto* width = new GData(kHalfWidthName, DATA_LENGTH);
  width->InitValue(value);
  return width;
}

GOutline* GToolCommonPleat::BuildDiamondDart(GPattern* piece) {
  if (m_picks.GetSize() < 4) return nullptr;
  GPoint* p1 = m_picks.PointAt(0);
  GPoint* p2 = m_picks.PointAt(1);
  GPoint* p3 = m_picks.PointAt(2);
  GObject *before = nullptr, *after = nullptr;
  // The lookup comes before the first allocation, so a failure leaves no half-built objects
  // behind.
  if (!FindOutlineNeighbours(piece, p1, &before, &after)) return nullptr;
  // q1 and q2 share w1, q3 and q4 share w2, so either value changes both sides of the dart
  // together.
  GData* w1 = NewHalfWidth(kHalfWidth);
  GData* w2 = NewHalfWidth(kDiamondHalfWidth);
  GPoint* q1 = MakeLegEnd(before, p1, p2, true, w1, Across(*p1, *p2, *p1, kHalfWidth));
  GPoint* q2 = MakeLegEnd(after, p1, p2, false, w1, Across(*p1, *p2, *p1, -kHalfWidth));
  const GPoint s3 = Across(*p2, *p3, *p2, kDiamondHalfWidth);
  const GPoint s4 = Across(*p2, *p3, *p2, -kDiamondHalfWidth);
  auto* q3 = new GPoint(s3.x, s3.y);
  new GSourceVertPoint(q3, p2, p3, p2, w2);  // becomes q3's source
  auto* q4 = new GPoint(s4.x, s4.y);
  // As in MakeLegEnd, the reversed direction puts q4 across the axis from q3 with the same w2.
  new GSourceVertPoint(q4, p3, p2, p2, w2);  // becomes q4's source
  auto* dart = new GOutline();
  auto* record = new GPleatDiamSource(dart, piece);
  piece->AddData(w1);
  piece->AddData(w2);
  AddDerivedPoints(piece, {q1, q2, q3, q4});
  // The members go round the dart from leg end to leg end. q1 is not repeated, unlike p1 in
  // BuildInnerDiamond, because this dart opens on the outline.
  AddPleatOutline(piece, dart, record, {q1, q3, p3, q4, q2}, {w1, w2});
  AddLegNotch(piece, q3, q1);
  AddLegNotch(piece, q4, q2);
  for (GPoint* inner : {q3, q4, p3}) AddInnerMark(piece, inner);
  return dart;
}

GOutline* GToolCommonPleat::BuildWidthDart(GPattern* piece) {
  if (m_picks.GetSize() < 3) return nullptr;
  GPoint* p1 = m_picks.PointAt(0);
  GPoint* p2 = m_picks.PointAt(1);
  GObject *before = nullptr, *after = nullptr;
  if (!FindOutlineNeighbours(piece, p1, &before, &after)) return nullptr;
  GPoint s1, s2;
  GMath::Displacement(s1.x, s1.y, p1->x, p1->y, p1->x, p1->y, p2->x, p2->y, 0.0, -kHalfWidth);
  GMath::Displacement(s2.x, s2.y, p1->x, p1->y, p1->x, p1->y, p2->x, p2->y, 0.0, kHalfWidth);
  GData* w = NewHalfWidth(kHalfWidth);
  GPoint* q1 = MakeLegEnd(before, p1, p2, true, w, s1);
  GPoint* q2 = MakeLegEnd(after, p1, p2, false, w, s2);
  piece->AddData(w);
  AddDerivedPoints(piece, {q1, q2});
  return AddStraightDart(piece, q1, p2, q2, {w});
}

GOutline* GToolCommonPleat::BuildInnerDiamond(GPattern* piece) {
  if (m_picks.GetSize() < 4) return nullptr;
  GPoint* p1 = m_picks.PointAt(0);
  GPoint* p2 = m_picks.PointAt(1);
  GPoint* p3 = m_picks.PointAt(2);
  // p2 only fixes where the diamond's width is set: q1 and q2 stand on either side of it, across
  // p1-p2, while p1 and p3 are the tips.
  const GPoint s1 = Across(*p1, *p2, *p2, -kHalfWidth);
  const GPoint s2 = Across(*p1, *p2, *p2, kHalfWidth);
  auto* w = new GData(kHalfWidthName, DATA_LENGTH);  // takes the distance at which q1 starts
  auto* q1 = new GPoint(s1.x, s1.y);
  new GSourceVertPoint(q1, p1, p2, p2, w);  // becomes q1's source
  auto* q2 = new GPoint(s2.x, s2.y);
  new GSourceVertPoint(q2, p2, p1, p2, w);  // becomes q2's source
  auto* dart = new GOutline();
  auto* record = new GPleatInnerDiamSource(dart);
  piece->AddData(w);
  piece->AddObject(q1);
  piece->AddObject(q2);
  // The repeated p1 closes the shape, since a dart inside the piece has no opening on the outline;
  // for the same reason it gets drill marks but no notches.
  AddPleatOutline(piece, dart, record, {p1, q1, p3, q2, p1}, {w});
  piece->AddSource(q1->GetSource());
  piece->AddSource(q2->GetSource());
  for (GPoint* inner : {p1, q1, p3, q2}) AddInnerMark(piece, inner);
  return dart;
}
