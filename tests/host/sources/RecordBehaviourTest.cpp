// What tools rely on beyond placing a result: values created without a number, editors that
// move a result directly, the dart and ply openings the correction tools ask for, the
// contract of the dart-cap points, rigid openings, notches and placket lines on pieces of
// either running direction, kind codes, and piece annotations across a reload.
#include <set>

#include "SourcesTestSupport.h"
#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GCurvePleateVertPointSource.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GCurveSlipSpreadPointSource.h"
#include "host/sources/GFlagLineSource.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOuterFlagSource.h"
#include "host/sources/GOuterLineFlagSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GPleatDiamSource.h"
#include "host/sources/GPleatFullDiamSource.h"
#include "host/sources/GPleatFullInnerDiamSource.h"
#include "host/sources/GPleatInnerDiamSource.h"
#include "host/sources/GPleatSource.h"
#include "host/sources/GPlySource.h"
#include "host/sources/GSourceAnglePartPoint.h"
#include "host/sources/GSourceLikePoint.h"
#include "host/sources/GSourceMidVertPoint.h"
#include "host/sources/GSourcePartPoint.h"
#include "host/sources/GSourcePleateCBPoint.h"
#include "host/sources/GSourcePleateCEPoint.h"
#include "host/sources/GSourcePleatePoint.h"
#include "host/sources/GSourcePleateVertPoint.h"
#include "host/sources/GSourceRotatePoint.h"
#include "host/sources/GSourceRotateTransPoint.h"
#include "host/sources/GSourceSectorPoint.h"
#include "host/sources/GSourceShiftPoint.h"
#include "host/sources/GSourceSymPoint.h"
#include "host/sources/GSourceVertFootPoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "host/sources/GTwoPlySource.h"
#include "host/sources/GWillPlySource.h"
#include "host/sources/GZKSource.h"

namespace {
// A value created as 0 without a formula counts as unset: the first record that uses it measures
// the place of its result and stores the number.
TEST(UnsetValues, TakeTheDistanceOrAngleAtWhichTheToolPlacedTheResult) {
  Scene s;
  GPoint* p1 = s.P("P1", 0, 0);
  GPoint* p2 = s.P("P2", 10, 0);
  // A ply band: both corners start at the depth click and share one length without a number.
  GData* depth = s.V("depth", DATA_LENGTH, 0);
  GPoint* r1 = s.P("R1", 6, -3);
  GPoint* r2 = s.P("R2", 6, -3);
  // (6, -3) lies 3 to the right of P1->P2, and left is positive, so this record stores -3. The
  // second one then finds the number set and uses it, which keeps both corners at the same depth.
  s.Add(new GSourceVertPoint(r1, p1, p2, p1, depth));
  s.Add(new GSourceVertPoint(r2, p1, p2, p2, depth));
  EXPECT_DOUBLE_EQ(depth->GetValue(), -3);
  EXPECT_POINT_NEAR(*r1, 0, -3, 1e-12);
  EXPECT_POINT_NEAR(*r2, 10, -3, 1e-12);
  // A dart apex clicked off the bisector moves onto it at the clicked distance.
  GData* length = s.V("length", DATA_LENGTH, 0);
  GPoint* apex = s.P("M", 7, 8);
  // (7, 8) is 8 away from the line P1-P2, so 8 is stored and the apex moves to x = 5, the middle.
  s.Add(new GSourceMidVertPoint(apex, p1, p2, length));
  EXPECT_DOUBLE_EQ(length->GetValue(), 8);
  EXPECT_POINT_NEAR(*apex, 5, 8, 1e-12);
  // A swing angle starts at the previewed angle.
  GData* angle = s.V("angle", DATA_ANGLE, 0);
  GPoint* e = s.P("E", 0, 10);
  // Seen from P1, E stands at 90 degrees to P2 and just as far away, so storing the angle leaves
  // it where it was.
  s.Add(new GSourceRotatePoint(e, p1, p2, angle));
  EXPECT_NEAR(angle->GetValue(), 90, 1e-12);
  EXPECT_POINT_NEAR(*e, 0, 10, 1e-12);
}

TEST(UnsetValues, NumbersAndFormulasOfTheirOwnAreKept) {
  Scene s;
  GPoint* p1 = s.P("P1", 0, 0);
  GPoint* p2 = s.P("P2", 10, 0);
  GData* set = s.V("set", DATA_LENGTH, 2);
  GPoint* r = s.P("R", 3, 7);
  // The clicked place is 7 off the line, but the length already holds 2 and wins: the result moves
  // to (0, 2).
  s.Add(new GSourceVertPoint(r, p1, p2, p1, set));
  EXPECT_DOUBLE_EQ(set->GetValue(), 2);
  EXPECT_POINT_NEAR(*r, 0, 2, 1e-12);
  GData* formula = s.V("formula", DATA_LENGTH, 0);
  // The formula gives 0, the same number as an unset value. Only its being a formula keeps it from
  // being overwritten, so a test for zero alone would not be enough.
  ASSERT_TRUE(formula->SetData("1 - 1"));
  GPoint* q = s.P("Q", 3, 7);
  s.Add(new GSourceVertPoint(q, p1, p2, p2, formula));
  EXPECT_TRUE(formula->IsFormula());
  EXPECT_POINT_NEAR(*q, 10, 0, 1e-12);
}

TEST(TakeOverPosition, EditedFreeAndSlipPointsKeepTheirNewPlace) {
  Scene s;
  GPoint* a = s.P("A", 0, 0);
  GPoint* b = s.P("B", 10, 0);
  GPoint* free = s.P("F", 5, 2);
  s.Add(new GCurveFreePointSource(free, a, b));
  GCurve* curve = s.C("K", {{a, 0}, {free, 6}, {b, 0}});
  GPoint* slip = s.P("S", 2, 0);
  // The slip point starts at (2, 0) and drops onto the line y = -5 before the edits below.
  s.Add(new GCurveSlipPointSource(slip, s.C("Line", {{s.P("L0", 0, -5), 0}, {s.P("L1", 10, -5), 0}})));
  // An editor drags the free point and slides the slip point.
  free->x = 5, free->y = 4;
  // Writing x and y is not enough: the next evaluation would put the point back where its record
  // says. This call makes the record take the new place as its own.
  free->GetSource()->TakeOverPosition();
  slip->x = 8, slip->y = -5;
  slip->GetSource()->TakeOverPosition();
  s.Evaluate();
  EXPECT_POINT_NEAR(*free, 5, 4, 1e-12);
  EXPECT_POINT_NEAR(*slip, 8, -5, 1e-12);
  EXPECT_NEAR(static_cast<GCurveSlipPointSource*>(slip->GetSource())->GetScale(), 0.8, 1e-12);
  // From then on the free point follows its key points from the new place.
  b->x = 20;
  s.Evaluate();
  EXPECT_POINT_NEAR(*free, 10, 8, 1e-12);
  EXPECT_GT(curve->GetSize(), 2);
}

TEST(FreePoint, AMissingNeighbourIsPartOfItsForm) {
  Scene s;
  GPoint* next = s.P("Next", 10, 0);
  GPoint* oneSided = s.P("F1", 8, 3);
  GPoint* alone = s.P("F2", 1, 1);
  // A null neighbour is a valid argument: with one neighbour the point shifts along with it, with
  // none it stays where it is.
  s.Add(new GCurveFreePointSource(oneSided, nullptr, next));
  s.Add(new GCurveFreePointSource(alone, nullptr, nullptr));
  next->x = 20;
  const auto report = s.Evaluate();
  EXPECT_EQ(report.failed, 0);
  // Next moved by 10 and carries the point with it, from x = 8 to 18.
  EXPECT_POINT_NEAR(*oneSided, 18, 3, 1e-12);
  EXPECT_POINT_NEAR(*alone, 1, 1, 0.0);
  // The missing neighbour comes back missing.
  GDocument reloaded;
  s.Reload(reloaded);
  GPoint* copy = Scene::FindIn(reloaded.GetTopLayer(), "F1");
  ASSERT_NE(copy, nullptr);
  const auto* record = static_cast<const GCurveFreePointSource*>(copy->GetSource());
  EXPECT_EQ(record->GetPrevious(), nullptr);
  // Moving Next in the reloaded document from 20 to 30 shows that the link and the offset were
  // restored, not only the coordinates.
  Scene::FindIn(reloaded.GetTopLayer(), "Next")->x = 30;
  EXPECT_EQ(reloaded.AutoCreateAll().failed, 0);
  EXPECT_POINT_NEAR(*copy, 28, 3, 1e-12);
}

TEST(PartPoint, LivesOnWithoutADeletedMemberOfItsPath) {
  Scene s;
  GPoint* p = s.P("P", 0, 0);
  GPoint* q = s.P("Q", 10, 0);
  GPoint* t = s.P("T", 10, 10);
  CTypedPtrArray<CPtrArray, GObject*> path;
  for (GPoint* m : {p, q, t}) path.Add(m);
  GPoint* r = s.P("R", 0, 0);
  // At first the path P-Q-T is 20 long and half of it ends at Q, the member that is deleted next.
  s.Add(new GSourcePartPoint(r, path, s.V("ratio", DATA_RATIO, 0.5)));
  GLayer::DeleteObject(s.layer, q);
  s.Evaluate();
  ASSERT_NE(s.Find("R"), nullptr);
  // P and T remain; the ratio is not counted among the sources. The path is now the straight line
  // from (0, 0) to (10, 10), with its half at (5, 5).
  EXPECT_EQ(r->GetSource()->GetSrcCount(), 2);
  EXPECT_POINT_NEAR(*r, 5, 5, 1e-12);
}

// Frees the outlines of records that live on the stack of a test.
void DeleteOutlines(std::initializer_list<GSource*> records) {
  for (GSource* r : records) {
    GObject* outline = r->GetObject();
    // The record lets go of the outline before it is deleted, so no dangling pointer is left when
    // the record itself is destroyed at the end of the test.
    r->SetObject(nullptr);
    delete outline;
  }
}

// Receives the answer of GetPleatPoints: d and f are the two points at the mouth, and e and g are
// where the leg from each of them leads.
struct Legs {
  GPoint *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
};

TEST(DartOpenings, PleatRecordsNameTheirLegs) {
  Scene s;
  GPoint *q1 = s.P("Q1", -2, 0), *q3 = s.P("Q3", -3, -5), *p3 = s.P("P3", 0, -10), *q4 = s.P("Q4", 3, -5),
         *q2 = s.P("Q2", 2, 0);
  // The first and last points added are the mouth; the order of the Add calls decides which leg is
  // which.
  GPleatSource pleat(new GOutline(), nullptr);
  for (GPoint* m : {q1, p3, q2}) pleat.Add(m);
  GPleatDiamSource diamond(new GOutline(), nullptr);
  for (GPoint* m : {q1, q3, p3, q4, q2}) diamond.Add(m);
  // Q1 is added both first and last, so the shape is closed and has no mouth.
  GPleatInnerDiamSource inner(new GOutline());
  for (GPoint* m : {q1, q3, p3, q4, q1}) inner.Add(m);
  Legs legs;
  // ASSERT rather than EXPECT, since the four pointers are read next and mean something only when
  // an opening was answered.
  ASSERT_EQ(pleat.GetPleatPoints(&legs.d, &legs.e, &legs.f, &legs.g), 1);
  // Both legs of a plain dart meet at the apex, so P3 comes twice.
  EXPECT_EQ(std::vector<GPoint*>({legs.d, legs.e, legs.f, legs.g}), std::vector<GPoint*>({q1, p3, q2, p3}));
  ASSERT_EQ(diamond.GetPleatPoints(&legs.d, &legs.e, &legs.f, &legs.g), 1);
  // The legs of the diamond end at its side corners Q3 and Q4, the first points inward from the
  // mouth, and not at the far point P3.
  EXPECT_EQ(std::vector<GPoint*>({legs.d, legs.e, legs.f, legs.g}), std::vector<GPoint*>({q1, q3, q2, q4}));
  EXPECT_EQ(inner.GetPleatPoints(&legs.d, &legs.e, &legs.f, &legs.g), 0);
  DeleteOutlines({&pleat, &diamond, &inner});
}

TEST(DartOpenings, DrawnDartLegsFollowTheCurvesAtTheMouth) {
  Scene s;
  GPoint *apex = s.P("S", 0, -10), *e1 = s.P("E1", -2, 0), *e2 = s.P("E2", 2, 0), *bend = s.P("N", -1, -4);
  // The curve runs from the apex to the mouth, so the leg at E1 has to be found from its far end.
  GCurve* side1 = s.C("K1", {{apex, 0}, {bend, 6}, {e1, 0}});
  GCurve* side2 = s.C("K2", {{apex, 0}, {e2, 0}});
  GPleatFullDiamSource open(new GOutline(), nullptr, apex, e1, e2, side1, side2);
  GPleatFullInnerDiamSource closed(new GOutline(), nullptr, apex, e1, side1, side2);
  Legs legs;
  ASSERT_EQ(open.GetPleatPoints(&legs.d, &legs.e, &legs.f, &legs.g), 1);
  // Side 1 has a point between, so its leg stops at the bend; side 2 has none and its leg goes to
  // the apex.
  EXPECT_EQ(std::vector<GPoint*>({legs.d, legs.e, legs.f, legs.g}), std::vector<GPoint*>({e1, bend, e2, apex}));
  // One mouth point shared by both sides leaves no opening.
  EXPECT_EQ(closed.GetPleatPoints(&legs.d, &legs.e, &legs.f, &legs.g), 0);
  DeleteOutlines({&open, &closed});
}

TEST(DartOpenings, PliesAnswerOneOpeningPerOpenMouth) {
  Scene s;
  GPoint *oa = s.P("OA", 2, 0), *ob = s.P("OB", 2, 10), *b = s.P("B", 0, 10), *a = s.P("A", 0, 0);
  // The wedge is added as its moved edge OA, OB and then back along B, A, while the band goes A,
  // OA, OB, B. The answers below rest on these orders.
  GTwoPlySource wedge(new GOutline());
  for (GPoint* m : {oa, ob, b, a}) wedge.Add(m);
  GPlySource band(new GOutline());
  for (GPoint* m : {a, oa, ob, b}) band.Add(m);
  GWillPlySource path(new GOutline());
  for (GPoint* m : {a, oa, b}) path.Add(m);
  Legs legs;
  ASSERT_EQ(wedge.GetPleatCount(), 2);
  ASSERT_EQ(wedge.GetPleatPointsAt(&legs.d, &legs.e, &legs.f, &legs.g, 0), 1);
  // Opening 0 lies at the A end: the mouth is OA-A, and the legs run along the cut to OB and B.
  EXPECT_EQ(std::vector<GPoint*>({legs.d, legs.e, legs.f, legs.g}), std::vector<GPoint*>({oa, ob, a, b}));
  ASSERT_EQ(wedge.GetPleatPointsAt(&legs.d, &legs.e, &legs.f, &legs.g, 1), 1);
  // Opening 1 is the same wedge seen from the B end, with the two ends of each leg exchanged.
  EXPECT_EQ(std::vector<GPoint*>({legs.d, legs.e, legs.f, legs.g}), std::vector<GPoint*>({ob, oa, b, a}));
  // An index past the last opening answers 0.
  EXPECT_EQ(wedge.GetPleatPointsAt(&legs.d, &legs.e, &legs.f, &legs.g, 2), 0);
  ASSERT_EQ(band.GetPleatCount(), 1);
  ASSERT_EQ(band.GetPleatPointsAt(&legs.d, &legs.e, &legs.f, &legs.g, 0), 1);
  // The band opens along its edge A-B, and its legs run across it to OB and OA.
  EXPECT_EQ(std::vector<GPoint*>({legs.d, legs.e, legs.f, legs.g}), std::vector<GPoint*>({b, ob, a, oa}));
  EXPECT_EQ(path.GetPleatCount(), 0);
  // An end opened by nothing has no mouth to correct.
  oa->x = a->x;
  EXPECT_EQ(wedge.GetPleatPointsAt(&legs.d, &legs.e, &legs.f, &legs.g, 0), 0);
  EXPECT_EQ(wedge.GetPleatPointsAt(&legs.d, &legs.e, &legs.f, &legs.g, 1), 1);
  DeleteOutlines({&wedge, &band, &path});
}

// Distance from p to the line a-b.
double LineDistance(const GPoint& p, const GPoint& a, const GPoint& b) {
  double fx, fy;
  // (fx, fy) receives the foot of p on the line, so the distance to it is the distance to the
  // line.
  GMath::MapPoint(fx, fy, p.x, p.y, a.x, a.y, b.x, b.y);
  return GMath::Distance(fx, fy, p.x, p.y);
}

TEST(DartCap, PointsOfAnUnevenDartKeepTheCapContract) {
  // A dart whose two seams leave at different slopes, the seam beyond F a curve.
  Scene s;
  // E is off the middle and M lies lower than D, so none of the checks below can hold by symmetry.
  GPoint *d = s.P("D", -2, 0), *e = s.P("E", 0.5, -10), *f = s.P("F", 2, 0), *m = s.P("M", -10, -2);
  GCurve* seam = s.C("L", {{f, 0}, {s.P("Lmid", 6, 1.5), 0}, {s.P("L", 12, 2), 0}});
  GPoint *c1 = s.P("C1", 0, 0), *c2 = s.P("C2", 0, 0), *c3 = s.P("C3", 0, 0);
  // The records build on each other: the bend reads the peak, and the cap end reads both. They are
  // added in that order so that each finds its inputs placed.
  s.Add(new GSourcePleatePoint(c1, d, e, f, e, seam));
  s.Add(new GSourcePleateCBPoint(c2, d, e, f, e, c1, m, d));
  s.Add(new GSourcePleateCEPoint(c3, d, e, f, e, c1, c2, m, d));
  s.Evaluate();
  for (const GPoint* p : {c1, c2, c3}) EXPECT_EQ(p->GetSource()->GetStatus(), GSourceStatus::Ok);
  const GPoint mouth((d->x + f->x) / 2, (d->y + f->y) / 2);
  // The peak lies on the centre line and its mirror in leg F-E on the seam curve.
  EXPECT_NEAR(LineDistance(*c1, mouth, *e), 0, 1e-9);
  // The dart points down, so a positive y means that the peak stands outside the mouth, on the
  // side away from E.
  EXPECT_GT(c1->y, 0);
  GPoint c4;
  // The mirrored peak is where the cap meets the seam beyond F once the dart is folded shut, so it
  // has to hit the curve.
  GMath::GetSymmetryPoint(c4.x, c4.y, *f, *e, *c1);
  EXPECT_TRUE(seam->PtInPolyline(c4.x, c4.y));
  // The bend lies on the seam's line through D, and the cap end on the seam, as far from the
  // bend as the peak is.
  EXPECT_NEAR(LineDistance(*c2, *m, *d), 0, 1e-9);
  EXPECT_NEAR(LineDistance(*c3, *m, *d), 0, 1e-9);
  // The cap end lies further towards M than the bend. The equal distance below would also hold for
  // a point on the other side of the bend.
  EXPECT_LT(c3->x, c2->x);
  EXPECT_NEAR(GMath::Distance(*c3, *c2), GMath::Distance(*c1, *c2), 1e-9);
}

TEST(DartCap, BendOfAFlatCapOnAStraightSeamIsTheLegEnd) {
  // An opening of a spread whose cap peak lies on the straight seam (here at F): the cap edge
  // runs along the seam through D, and the bend is D itself.
  Scene s;
  GPoint *d = s.P("D", -2, 0), *e = s.P("E", 0, -10), *f = s.P("F", 2, 0), *m = s.P("M", -10, 0);
  GPoint* c2 = s.P("C2", 0, 0);
  // F takes the place of the peak. Two lines that coincide have no single crossing, so the Ok
  // status shows that the record settles this form as well.
  s.Add(new GSourcePleateCBPoint(c2, d, e, f, e, f, m, d));
  s.Evaluate();
  ASSERT_EQ(c2->GetSource()->GetStatus(), GSourceStatus::Ok) << c2->GetSource()->GetStatusText().str();
  EXPECT_NEAR(GMath::Distance(*c2, *d), 0, 1e-9);
}

TEST(SectorOpening, MovesTheCutRigidlyByTheTwoAmounts) {
  // Equal amounts shift the cut, a zero at A hinges there, and opposite ones hinge at the middle.
  // The last pair differs by 50, which is still below the limit of twice the cut, 100.
  const double amounts[][2] = {{3, 3}, {0, 4}, {5, 1}, {-2, 2}, {50, 100}};
  for (const auto& [da, db] : amounts) {
    Scene s;
    GPoint *a = s.P("A", 1, 2), *b = s.P("B", 41, 32);  // a cut of length 50
    GData *amountA = s.V("dA", DATA_LENGTH, da), *amountB = s.V("dB", DATA_LENGTH, db);
    GPoint *oa = s.P("OA", 0, 0), *ob = s.P("OB", 0, 0);
    s.Add(new GSourceSectorPoint(oa, a, b, a, amountA, amountB));
    s.Add(new GSourceSectorPoint(ob, a, b, b, amountA, amountB));
    SCOPED_TRACE(testing::Message() << "dA " << da << ", dB " << db);
    // The cut must stay rigid: its length is kept while each end moves by exactly its own amount.
    EXPECT_NEAR(GMath::Distance(*oa, *ob), 50, 1e-9);
    EXPECT_NEAR(GMath::Distance(*oa, *a), std::fabs(da), 1e-9);
    EXPECT_NEAR(GMath::Distance(*ob, *b), std::fabs(db), 1e-9);
    // Positive amounts open to the right of A->B.
    if (da > 0) {
      EXPECT_EQ(GMath::Direct(*a, *b, *oa), -1);
    }
    if (db > 0) {
      EXPECT_EQ(GMath::Direct(*a, *b, *ob), -1);
    }
  }
}

TEST(SectorOpening, AmountsApartByMoreThanTwiceTheCutAreDegenerate) {
  Scene s;
  GPoint *a = s.P("A", 0, 0), *b = s.P("B", 0, 10);
  GPoint* ob = s.P("OB", 7, 7);
  // With dA = 0 the end B can only travel on a circle about A of diameter 20, so it can never get
  // 25 away from its place.
  s.Add(new GSourceSectorPoint(ob, a, b, b, s.V("dA", DATA_LENGTH, 0), s.V("dB", DATA_LENGTH, 25)));
  EXPECT_EQ(ob->GetSource()->GetStatus(), GSourceStatus::Degenerate);
  // A degenerate record leaves its result untouched, so the point keeps its last place.
  EXPECT_POINT_NEAR(*ob, 7, 7, 0.0);
}

// A square piece running counter-clockwise or clockwise, with its outline record.
GOutline* Square(Scene& s, bool clockwise) {
  auto* piece = new GOutline();
  s.layer->AddObject(piece);
  auto* record = new GOutlineSource(piece);
  std::vector<GPoint*> corners = {s.P("S0", 0, 0), s.P("S1", 10, 0), s.P("S2", 10, 10), s.P("S3", 0, 10)};
  // Only the running direction changes; the names stay with their places, so S2 is the corner (10,
  // 10) either way.
  if (clockwise) std::reverse(corners.begin(), corners.end());
  for (GPoint* p : corners) record->Add(p);
  s.Add(record);
  // The contour is built now, because the marks made next read it as soon as they are constructed.
  record->Update();
  return piece;
}

TEST(PieceMarks, NotchesAndPlacketsLieInsideWhicheverWayThePieceRuns) {
  for (bool clockwise : {false, true}) {
    SCOPED_TRACE(clockwise ? "clockwise" : "counter-clockwise");
    Scene s;
    GOutline* piece = Square(s, clockwise);
    auto* corner = new GComLine();
    s.Add(new GOuterFlagSource(corner, piece, s.Find("S2")));
    // The notch at the corner points inwards along the diagonal, so each coordinate moves by its
    // length divided by sqrt(2).
    const double step = GFlagSource::kNotchLength / std::sqrt(2.0);
    EXPECT_NEAR(corner->GetX(1), 10 - step, 1e-12);
    EXPECT_NEAR(corner->GetY(1), 10 - step, 1e-12);
    // The placket runs along the short way from S3 to S0, two inside.
    auto* placket = new GPolyline();
    // From S3 to S0 it is 10 along the left edge and 30 the other way round. The short way is
    // taken even when the piece itself runs against it.
    s.Add(new GZKSource(placket, piece, s.Find("S3"), s.Find("S0"), s.V("w", DATA_LENGTH, 2)));
    ASSERT_EQ(placket->GetSize(), 2);
    EXPECT_NEAR(placket->GetX(0), 2, 1e-12);
    EXPECT_NEAR(placket->GetY(0), 10, 1e-12);
    EXPECT_NEAR(placket->GetX(1), 2, 1e-12);
    EXPECT_NEAR(placket->GetY(1), 0, 1e-12);
    // The lines were never added to the layer, so the test deletes them itself.
    delete corner;
    delete placket;
  }
}

TEST(PieceMarks, APlacketAroundACornerIsMitred) {
  Scene s;
  GOutline* piece = Square(s, false);
  auto* placket = new GPolyline();
  // Both ways from S1 to S3 are 20 long; the expected samples settle on the one through S2.
  s.Add(new GZKSource(placket, piece, s.Find("S1"), s.Find("S3"), s.V("w", DATA_LENGTH, 1)));
  const std::vector<double> xs = {10 - 1, 9, 0};
  // The right edge moved in by 1 is x = 9 and the top edge y = 9. They meet in one sample at (9,
  // 9), so the line has three samples, not four.
  const std::vector<double> ys = {0, 9, 10 - 1};
  ASSERT_EQ(placket->GetSize(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(placket->GetX(i), xs[static_cast<size_t>(i)], 1e-12);
    EXPECT_NEAR(placket->GetY(i), ys[static_cast<size_t>(i)], 1e-12);
  }
  delete placket;
}

TEST(KindCodes, AreDistinctAndTheFixedOnesHoldTheirValues) {
  // The list is kept by hand: a new kind is checked against the others only once it is added here.
  const std::vector<int> kinds = {
      GCurveFreePointSource::kKind, GSourceSymPoint::kKind,         GSourceLikePoint::kKind,
      GSourceRotateTransPoint::kKind, GSourceRotatePoint::kKind,    GSourceAnglePartPoint::kKind,
      GSourceVertPoint::kKind,      GSourceVertFootPoint::kKind,    GSourceMidVertPoint::kKind,
      GSourcePartPoint::kKind,      GSourceSectorPoint::kKind,      GCurveSlipPointSource::kKind,
      GCurveSource::kKind,          GLineSource::kKind,             GCurveSlipSpreadPointSource::kKind,
      GSourcePleatePoint::kKind,    GSourcePleateCBPoint::kKind,    GSourcePleateCEPoint::kKind,
      GSourcePleateVertPoint::kKind, GOutlineSource::kKind,         GCurvePleateVertPointSource::kKind,
      GPleatSource::kKind,          GPleatDiamSource::kKind,        GPleatInnerDiamSource::kKind,
      GPleatFullDiamSource::kKind,  GPleatFullInnerDiamSource::kKind, GPlySource::kKind,
      GTwoPlySource::kKind,         GWillPlySource::kKind,          GOuterFlagSource::kKind,
      GOuterLineFlagSource::kKind,  GInnerFlagSource::kKind,        GFlagLineSource::kKind,
      GZKSource::kKind,             GSourceShiftPoint::kKind};
  // A set drops duplicates, so two records with the same code make it smaller than the list.
  EXPECT_EQ(std::set<int>(kinds.begin(), kinds.end()).size(), kinds.size());
  // These codes are pinned as literals, so renumbering one fails here even if it stays distinct
  // from the others.
  EXPECT_EQ(GCurveFreePointSource().GetKind(), 1);
  EXPECT_EQ(GCurveSource().GetKind(), 13);
  EXPECT_EQ(GZKSource().GetKind(), 90);
}

TEST(PieceAnnotations, PliesPleatsAndFlagsComeBackWithTheirPiece) {
  Scene s;
  auto* piece = new GPattern(s.layer);
  piece->SetName("Piece");
  s.layer->AddPattern(piece);
  auto* contour = new GOutlineSource(piece);
  GPoint* corners[4];
  const double xy[4][2] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  for (int i = 0; i < 4; ++i) {
    corners[i] = new GPoint(xy[i][0], xy[i][1]);
    corners[i]->SetName(CString(std::string("S") + std::to_string(i)));
    // The corners belong to the piece and not to the layer, which is why the copy is searched for
    // S1 further down.
    piece->AddPoint(corners[i]);
    contour->Add(corners[i]);
  }
  // Only the contour's record is added to the layer. Those of the ply, the pleat and the notch are
  // reached through their own objects.
  s.layer->AddSource(contour);
  auto* ply = new GOutline();
  auto* plyRecord = new GTwoPlySource(ply);
  for (GPoint* p : {corners[1], corners[2], corners[3], corners[0]}) plyRecord->Add(p);
  piece->AddPly(ply);
  auto* pleat = new GOutline();
  auto* pleatRecord = new GPleatSource(pleat, piece);
  for (GPoint* p : {corners[0], corners[2], corners[1]}) pleatRecord->Add(p);
  piece->AddPleat(pleat);
  auto* notch = new GComLine();
  // The result of new is not kept, since the record ties itself to the notch and is found again
  // through its GetSource.
  new GOuterFlagSource(notch, piece, corners[1]);
  piece->AddFlagPoint(notch);
  // Everything is placed before the document is saved, so the reload starts from finished
  // geometry.
  s.Evaluate();
  GDocument reloaded;
  s.Reload(reloaded);
  ASSERT_EQ(reloaded.GetTopLayer()->GetPatterns().size(), 1u);
  GPattern* copy = reloaded.GetTopLayer()->GetPatterns()[0];
  ASSERT_EQ(copy->GetPlyCount(), 1);
  ASSERT_EQ(copy->GetPleatCount(), 1);
  ASSERT_EQ(copy->GetFlagPointCount(), 1);
  const GSource* plyCopy = copy->GetPly(0)->GetSource();
  ASSERT_NE(plyCopy, nullptr);
  EXPECT_TRUE(plyCopy->Is<GTwoPlySource>());
  EXPECT_EQ(plyCopy->GetPleatCount(), 2);
  // S1 was the first point added to the ply, so the order of its points has survived too.
  EXPECT_EQ(plyCopy->GetAtSrc(0)->GetName(), CString("S1"));
  const auto* pleatCopy = static_cast<const GPleatSource*>(copy->GetPleat(0)->GetSource());
  ASSERT_TRUE(pleatCopy->Is<GPleatSource>());
  // The record must point to the reloaded piece and not to the one it was saved from.
  EXPECT_EQ(pleatCopy->GetPattern(), copy);
  // The reloaded notch follows its point, read from the reloaded piece's contour.
  GPoint* s1 = Scene::FindIn(copy, "S1");
  ASSERT_NE(s1, nullptr);
  // Moving S1 from x = 10 to 20 shows whether the notch is still linked or merely kept its old
  // coordinates.
  s1->x = 20;
  reloaded.AutoCreateAll();
  const GComLine* notchCopy = copy->GetFlagPoint(0);
  EXPECT_TRUE(notchCopy->GetSource()->Is<GOuterFlagSource>());
  EXPECT_NEAR(notchCopy->GetX(0), 20, 1e-12);
  // The inner end must lie inside the changed contour, so the notch also turned with its corner.
  EXPECT_TRUE(copy->PtIsIn(notchCopy->GetX(1), notchCopy->GetY(1)));
}
}  // namespace
