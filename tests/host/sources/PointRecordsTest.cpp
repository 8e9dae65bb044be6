// Known geometry of every point record: each row builds a record on literal points and
// checks where its result lands.
#include <functional>

#include "SourcesTestSupport.h"
#include "host/objects/GMath.h"
#include "host/sources/GCurvePleateVertPointSource.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GCurveSlipSpreadPointSource.h"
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

namespace {
struct PointCase {
  // Serves as the failure text and, with its punctuation replaced, as the test's name, so it must
  // stay unique after that replacement.
  const char* name;
  // Builds the record in the scene and returns its result.
  std::function<GPoint*(Scene&)> build;
  // The expected place of the result, worked out by hand and checked to 1e-9.
  double x, y;
};

// The result starts at the origin, away from the expected place in each row that uses it, so a
// record that does nothing is noticed.
GPoint* Result(Scene& s) { return s.P("R", 0, 0); }

// A symmetric dart pointing down from a straight top edge: legs D-E and F-E.
struct Dart {
  // M and L are the far ends of the seam to the left of D and to the right of F; both lie on y =
  // 0.
  explicit Dart(Scene& s)
      : d(s.P("D", -2, 0)), e(s.P("E", 0, -10)), f(s.P("F", 2, 0)), m(s.P("M", -10, 0)), l(s.P("L", 10, 0)) {}
  GPoint *d, *e, *f, *m, *l;
};

// The leg F-E has direction (1, 5), so the seam direction (1, 0) mirrors to (-12/13, 5/13). From F
// at x = 2 the mirrored seam reaches x = 0 after 13/6, at height 5/13 * 13/6 = 5/6.
const double kCapPeak = 5.0 / 6.0;           // the seam mirrored in leg F-E meets x = 0 there
// From D (-2, 0) to the peak (0, 5/6) it is sqrt(4 + 25/36) = 13/6. Laid off along the seam beyond
// D this ends 2 + 13/6 = 25/6 left of the centre.
const double kCapReach = 2.0 + 13.0 / 6.0;   // |D C1| = 13/6 beyond D

const PointCase kCases[] = {
    {"mirror in the x-axis",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceSymPoint(r, s.P("B", 3, 4), s.P("A1", 0, 0), s.P("A2", 10, 0))); return r; },
     3, -4},
    {"mirror in the diagonal",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceSymPoint(r, s.P("B", 2, 0), s.P("A1", 0, 0), s.P("A2", 1, 1))); return r; },
     0, 2},
    {"mirror in the vertical through a centre",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceSymPoint(r, s.P("B", 3, 4), s.P("C", 5, 1))); return r; },
     7, 4},
    {"mirror in the line of two midpoints",
     [](Scene& s) {
       GPoint* r = Result(s);
       // The mirror line joins the midpoint of P1 and P3, (2, 0), with that of P2 and P4, (2, 10).
       // It is x = 2, which takes x = 1 to 3.
       s.Add(new GSourceSymPoint(r, s.P("B", 1, 2), s.P("P1", 0, 0), s.P("P2", 0, 10), s.P("P3", 4, 0), s.P("P4", 4, 10)));
       return r;
     },
     3, 2},
    {"carried by a turn, scale and shift",
     [](Scene& s) {
       GPoint* r = Result(s);
       // F1-F2 goes to T1-T2 by a quarter turn and a doubling: (1, 1) becomes (-1, 1), then (-2,
       // 2), and from T1 this ends at (0, 4).
       s.Add(new GSourceLikePoint(r, s.P("B", 1, 1), s.P("F1", 0, 0), s.P("F2", 1, 0), s.P("T1", 2, 2), s.P("T2", 2, 4)));
       return r;
     },
     0, 4},
    {"dart transfer turns a quarter",
     [](Scene& s) {
       GPoint* r = Result(s);
       // The turn from A-B to A-C is 90 degrees. A-C is twice as long as A-B, but only the turn
       // counts: X - A = (2, 3) becomes (-3, 2), which is (-2, 3) from A.
       s.Add(new GSourceRotateTransPoint(r, s.P("X", 3, 4), s.P("A", 1, 1), s.P("B", 2, 1), s.P("C", 1, 3)));
       return r;
     },
     -2, 3},
    {"turn by a positive angle value",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceRotatePoint(r, s.P("C", 1, 1), s.P("F", 3, 1), s.V("a", DATA_ANGLE, 90))); return r; },
     1, 3},
    {"turn by a negative angle value",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceRotatePoint(r, s.P("C", 0, 0), s.P("F", 2, 0), s.V("a", DATA_ANGLE, -45))); return r; },
     std::sqrt(2.0), -std::sqrt(2.0)},
    {"half of a dart moves B halfway to C",
     [](Scene& s) {
       GPoint* r = Result(s);
       s.Add(new GSourceAnglePartPoint(r, s.P("A", 0, 0), s.P("B", 10, 0), s.P("C", 0, 10), s.V("r", DATA_RATIO, 0.5)));
       return r;
     },
     10 / std::sqrt(2.0), 10 / std::sqrt(2.0)},
    {"a share of the dart turns a fourth point",
     [](Scene& s) {
       GPoint* r = Result(s);
       // Half of the 90 degrees between B and C turns X about A by 45 degrees, from straight down
       // towards the right.
       s.Add(new GSourceAnglePartPoint(r, s.P("A", 0, 0), s.P("B", 10, 0), s.P("C", 0, 10), s.P("X", 0, -5),
                                       s.V("r", DATA_RATIO, 0.5)));
       return r;
     },
     5 / std::sqrt(2.0), -5 / std::sqrt(2.0)},
    {"across a line, left positive",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceVertPoint(r, s.P("A", 0, 0), s.P("B", 10, 0), s.P("At", 4, 0), s.V("l", DATA_LENGTH, 3))); return r; },
     4, 3},
    {"across a line, negative length",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceVertPoint(r, s.P("A", 0, 0), s.P("B", 10, 0), s.P("At", 4, 0), s.V("l", DATA_LENGTH, -2))); return r; },
     4, -2},
    {"foot of a perpendicular",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceVertFootPoint(r, s.P("P0", 0, 0), s.P("P1", 10, 10), s.P("X", 10, 0))); return r; },
     5, 5},
    {"apex on the perpendicular bisector",
     [](Scene& s) { GPoint* r = Result(s); s.Add(new GSourceMidVertPoint(r, s.P("P1", 0, 0), s.P("P2", 10, 0), s.V("l", DATA_LENGTH, 4))); return r; },
     5, 4},
    {"equal amounts shift the cut to its right",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* b = s.P("B", 0, 10);
       // With dA = dB the cut keeps its direction and moves 2 to the right of A->B, which is +x
       // for a cut going up.
       s.Add(new GSourceSectorPoint(r, s.P("A", 0, 0), b, b, s.V("dA", DATA_LENGTH, 2), s.V("dB", DATA_LENGTH, 2)));
       return r;
     },
     2, 10},
    {"an opening at B alone hinges at A",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* b = s.P("B", 0, 10);
       // A stays put and B moves by a chord of 2 on a circle of radius 10, a turn of 2 *
       // asin(0.1). Its height is 10 * (1 - 2 * 0.01) = 9.8.
       s.Add(new GSourceSectorPoint(r, s.P("A", 0, 0), b, b, s.V("dA", DATA_LENGTH, 0), s.V("dB", DATA_LENGTH, 2)));
       return r;
     },
     10 * std::sin(2 * std::asin(0.1)), 9.8},
    {"opposite amounts hinge at the middle of the cut",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* a = s.P("A", 0, 0);
       // The middle (0, 5) stays put, so A moves by a chord of 2 on a radius of 5: a turn of 2 *
       // asin(0.2), which lifts it by 5 * 2 * 0.04 = 0.4.
       s.Add(new GSourceSectorPoint(r, a, s.P("B", 0, 10), a, s.V("dA", DATA_LENGTH, 2), s.V("dB", DATA_LENGTH, -2)));
       return r;
     },
     5 * std::sin(2 * std::asin(0.2)), 0.4},
    {"three quarters along a path of points",
     [](Scene& s) {
       GPoint* r = Result(s);
       CTypedPtrArray<CPtrArray, GObject*> path;
       for (GPoint* p : {s.P("P", 0, 0), s.P("Q", 10, 0), s.P("S", 10, 10)}) path.Add(p);
       // The path is 20 long, so 0.75 means 15: all of P-Q and half of Q-S.
       s.Add(new GSourcePartPoint(r, path, s.V("t", DATA_RATIO, 0.75)));
       return r;
     },
     10, 5},
    {"along a path through a curve",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* p = s.P("P", 0, 0);
       GPoint* q = s.P("Q", 10, 0);
       CTypedPtrArray<CPtrArray, GObject*> path;
       // The list type is spelled out because the members are points and a curve, from which no
       // common type would be deduced. The curve joins P to Q over a length of 10, so 0.3 lands at
       // x = 3.
       for (GObject* o : std::initializer_list<GObject*>{p, s.C("K", {{p, 0}, {q, 0}}), q}) path.Add(o);
       s.Add(new GSourcePartPoint(r, path, s.V("t", DATA_RATIO, 0.3)));
       return r;
     },
     3, 0},
    {"slip point drops onto its curve",
     [](Scene& s) {
       // This row does not use Result, because the starting place (3, 1) is itself an input: it
       // decides where on the curve the point drops.
       GPoint* r = s.P("R", 3, 1);
       s.Add(new GCurveSlipPointSource(r, s.C("K", {{s.P("K0", 0, 0), 0}, {s.P("K1", 10, 0), 0}})));
       return r;
     },
     3, 0},
    {"shifted along a line and to its right",
     [](Scene& s) {
       GPoint* r = Result(s);
       // A->B points along +x, so its right is -y: (2 + 4, 3 - 1) = (6, 2).
       s.Add(new GSourceShiftPoint(r, s.P("A", 0, 0), s.P("B", 10, 0), s.P("P", 2, 3), s.V("along", DATA_LENGTH, 4),
                                   s.V("across", DATA_LENGTH, 1)));
       return r;
     },
     6, 2},
    {"strip end laid along a curve about its anchor",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* f2 = s.P("F2", 8, 5);
       // F1 and F2 are 4 apart, so the ends lie 2 to either side of S, at x = 8 and 12. The last
       // argument names F2, which picks the end at 12.
       s.Add(new GCurveSlipSpreadPointSource(r, s.C("K", {{s.P("K0", 0, 0), 0}, {s.P("K1", 20, 0), 0}}), s.P("S", 10, 0),
                                             s.P("F1", 4, 5), f2, f2));
       return r;
     },
     12, 0},
    {"diamond leg end on a sloping edge",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* p1 = s.P("P1", 0, 0);
       GPoint* p2 = s.P("P2", 0, -8);
       // The edge from Before through P1 rises by 1 in 2. The width 5 is measured square to the
       // axis P1-P2, not along the edge, so the point is (5, 2.5).
       s.Add(new GSourcePleateVertPoint(r, s.P("Before", -10, -5), p1, p1, p2, p1, p2, s.V("w", DATA_LENGTH, 5)));
       return r;
     },
     5, 2.5},
    {"diamond leg end on a curve, other side",
     [](Scene& s) {
       GPoint* r = Result(s);
       GPoint* p1 = s.P("P1", 0, 0);
       GPoint* p2 = s.P("P2", 0, -8);
       GCurve* k = s.C("K", {{s.P("K0", -10, 0), 0}, {p1, 0}, {s.P("K1", 10, 0), 0}});
       // Here the axis is given from P2 to P1, which puts the end on the side of negative x.
       s.Add(new GCurvePleateVertPointSource(r, k, p2, p1, p1, p2, s.V("w", DATA_LENGTH, 3)));
       return r;
     },
     -3, 0},
    {"dart cap peak on the centre line",
     [](Scene& s) {
       GPoint* r = Result(s);
       Dart t(s);
       s.Add(new GSourcePleatePoint(r, t.d, t.e, t.f, t.e, t.f, t.l));
       return r;
     },
     0, kCapPeak},
    {"dart cap peak from a seam curve",
     [](Scene& s) {
       GPoint* r = Result(s);
       Dart t(s);
       // The curve is straight between F and L, so it must give the same peak as the row above.
       s.Add(new GSourcePleatePoint(r, t.d, t.e, t.f, t.e, s.C("LK", {{t.f, 0}, {t.l, 0}})));
       return r;
     },
     0, kCapPeak},
    {"dart cap bend of a symmetric dart is the leg end",
     [](Scene& s) {
       Dart t(s);
       GPoint* c1 = s.P("C1", 0, kCapPeak);
       GPoint* r = Result(s);
       // The peak is passed as a literal point, so this row does not depend on the record that
       // finds the peak.
       s.Add(new GSourcePleateCBPoint(r, t.d, t.e, t.f, t.e, c1, t.m, t.d));
       return r;
     },
     -2, 0},
    {"dart cap end balances the peak",
     [](Scene& s) {
       Dart t(s);
       GPoint* c1 = s.P("C1", 0, kCapPeak);
       GPoint* r = Result(s);
       // D stands in for the bend. The end lies on the seam from D towards M, as far from the bend
       // as the peak is: 13/6 beyond x = -2.
       s.Add(new GSourcePleateCEPoint(r, t.d, t.e, t.f, t.e, c1, t.d, t.m, t.d));
       return r;
     },
     -kCapReach, 0},
    {"dart cap end along a seam curve",
     [](Scene& s) {
       Dart t(s);
       GPoint* c1 = s.P("C1", 0, kCapPeak);
       GPoint* r = Result(s);
       s.Add(new GSourcePleateCEPoint(r, t.d, t.e, t.f, t.e, c1, t.d, s.C("MK", {{t.m, 0}, {t.d, 0}})));
       return r;
     },
     -kCapReach, 0},
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.name; }

class PointRecords : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointRecords, PlaceTheirResult) {
  Scene s;
  GPoint* result = GetParam().build(s);
  const GSource* record = result->GetSource();
  ASSERT_NE(record, nullptr);
  // The status text is printed on failure, because the coordinates alone would not tell why a
  // record gave up.
  EXPECT_EQ(record->GetStatus(), GSourceStatus::Ok) << record->GetStatusText().str();
  EXPECT_POINT_NEAR(*result, GetParam().x, GetParam().y, 1e-9);
  // The engine agrees with the placement at construction.
  result->x = result->y = 123.0;
  EXPECT_EQ(s.Evaluate().failed, 0);
  EXPECT_POINT_NEAR(*result, GetParam().x, GetParam().y, 1e-9);
}

// On a bent curve the strip's ends land as far apart as F1 and F2, at equal arc distances
// from the anchor, so that a strip carried onto them keeps its size.
TEST(StripPointRecord, LaysTheStripAsAChordOfItsOwnLength) {
  Scene s;
  GCurve* curve = s.C("K", {{s.P("K0", 0, 0), 0}, {s.P("K1", 10, 6), 0}, {s.P("K2", 20, 0), 0}});
  s.Evaluate();
  const double length = curve->Length();
  double sx, sy;
  // 0.45 keeps the anchor off the middle of the symmetric curve, where equal arcs would come out
  // of symmetry alone.
  curve->PointAtArc(0.45 * length, sx, sy);
  GPoint* anchor = s.P("S", sx, sy);
  GPoint* f1 = s.P("F1", 4, 20);
  GPoint* f2 = s.P("F2", 12, 20);
  GPoint* y = Result(s);
  GPoint* z = s.P("Z", 0, 0);
  // The two records differ only in the last argument, which names the end of the strip that each
  // one places.
  s.Add(new GCurveSlipSpreadPointSource(y, curve, anchor, f1, f2, f1));
  s.Add(new GCurveSlipSpreadPointSource(z, curve, anchor, f1, f2, f2));
  EXPECT_NEAR(GMath::Distance(*y, *z), 8.0, 1e-9);
  const double at = curve->Locate(sx, sy).arc;
  // Equal arc distances on either side mean that the two arcs add up to twice that of the anchor.
  EXPECT_NEAR(curve->Locate(y->x, y->y).arc + curve->Locate(z->x, z->y).arc, 2 * at, 1e-6);
  EXPECT_LT(curve->Locate(y->x, y->y).arc, at);  // F1 -> F2 runs with the curve
  EXPECT_GT(curve->Locate(z->x, z->y).arc - curve->Locate(y->x, y->y).arc, 8.0 + 1e-3);  // the arc is longer
}

INSTANTIATE_TEST_SUITE_P(Table, PointRecords, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name = info.param.name;
  // The cast is needed because std::isalnum is undefined for negative values, which a plain char
  // can hold.
  for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return name;
});
}  // namespace
