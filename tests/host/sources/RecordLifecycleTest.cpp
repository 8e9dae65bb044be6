// Every record class in a document: its result follows a moved parent, degenerate inputs and
// a lost parent leave the result where it was with a status, deleting a parent takes the
// record along (or leaves it whole), and a stored and reloaded document keeps the record's
// class, parents, values and behaviour.
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>

#include "SourcesTestSupport.h"
#include "host/objects/GComLine.h"
#include "host/objects/GOutline.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GCurvePleateVertPointSource.h"
#include "host/sources/GCurveSlipPointSource.h"
#include "host/sources/GCurveSlipSpreadPointSource.h"
#include "host/sources/GFlagLineSource.h"
#include "host/sources/GInnerFlagSource.h"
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
using Samples = std::vector<std::pair<double, double>>;

// An offset added to the named point's coordinates, not a target position: {"A2", 0, 10} takes A2
// from (10, 0) to (10, 10).
struct Move {
  const char* point;
  double dx, dy;
};

struct RecordCase {
  // Also becomes the test name suffix, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Builds the record (its result named "R") in the scene.
  std::function<void(Scene&)> build;
  // The same point is the one removed in the deletion test, so it must be an input that the layer
  // holds by this name.
  Move move;
  // Where the result stands after the move: one sample for a point result.
  Samples moved;
  // A move that makes the inputs degenerate, when the record has such inputs.
  std::optional<Move> degenerate;
};

// Returns the first match in layer order, or null. Names therefore have to be unique within a
// scene, or a later object of the same name is never found.
GObject* Named(const GLayer* layer, const char* name) {
  for (GObject* o : layer->GetObjects()) {
    if (o->GetName() == CString(name)) return o;
  }
  return nullptr;
}

// Anything that is not a GPoint is cast to GPolyline unchecked, so a case may only produce a point
// or a polyline type as "R".
Samples Geometry(const GObject* result) {
  if (result->Is<GPoint>()) {
    const GPoint* p = static_cast<const GPoint*>(result);
    return {{p->x, p->y}};
  }
  const GPolyline* line = static_cast<const GPolyline*>(result);
  Samples samples;
  for (int i = 0; i < line->GetSize(); ++i) samples.emplace_back(line->GetX(i), line->GetY(i));
  return samples;
}

void ExpectSamples(const Samples& actual, const Samples& expected, double tolerance) {
  // The size check guards the indexing below. A failed ASSERT leaves only this helper, and the
  // calling test carries on.
  ASSERT_EQ(actual.size(), expected.size());
  for (size_t i = 0; i < actual.size(); ++i) {
    // With a tolerance of 0.0 this demands exactly equal coordinates, which is how callers prove
    // that a result was not touched.
    EXPECT_NEAR(actual[i].first, expected[i].first, tolerance) << "sample " << i;
    EXPECT_NEAR(actual[i].second, expected[i].second, tolerance) << "sample " << i;
  }
}

// Null means either that no object is called "R" or that "R" has no record.
GSource* RecordOf(const GLayer* layer) {
  GObject* result = Named(layer, "R");
  return result ? result->GetSource() : nullptr;
}

// Adds a new point on each call rather than looking one up, so a case calls it once. Cases whose
// record depends on the starting position create "R" themselves with other coordinates.
GPoint* R(Scene& s) { return s.P("R", 0, 0); }

template <class Outline = GOutline>
Outline* Shape(Scene& s) {
  auto* outline = new Outline();
  outline->SetName("R");
  s.layer->AddObject(outline);
  return outline;
}

// Adds an outline record over the given members.
template <class Record>
void OutlineOf(Scene& s, Record* record, std::initializer_list<GObject*> members) {
  // The order of the members is the order of the outline's vertices, and all of them must be in
  // before Update computes the shape.
  for (GObject* m : members) record->Add(m);
  s.Add(record);
  record->Update();
}

// A counter-clockwise 10 x 10 square with its outline record, standing for a piece.
GOutline* Square(Scene& s) {
  auto* piece = new GOutline();
  piece->SetName("Piece");
  s.layer->AddObject(piece);
  auto* record = new GOutlineSource(piece);
  // A braced list is evaluated left to right, so the corners are created and added in
  // counter-clockwise order. Records that need to know the inner side of the piece rely on that
  // direction.
  for (GPoint* p : {s.P("S0", 0, 0), s.P("S1", 10, 0), s.P("S2", 10, 10), s.P("S3", 0, 10)}) record->Add(p);
  s.Add(record);
  record->Update();
  return piece;
}

GComLine* Flag(Scene& s) { return Shape<GComLine>(s); }

// Must stay above kCases: variables of one file are initialised in order of definition, and the
// table uses this value.
const double kRoot2 = std::sqrt(2.0);

// Expected positions are worked out by hand from the inputs after the move. In SymLine the axis
// becomes the diagonal y = x, so B (3, 4) mirrors to (4, 3), and the degenerate move drops A2 onto
// A1. In SymCentre C moves to x = 6 and the expected x is 2 * 6 - 3 = 9, while y keeps B's 4: the
// mirror is the vertical through C, not the point itself.
const RecordCase kCases[] = {
    {"SymLine", [](Scene& s) { s.Add(new GSourceSymPoint(R(s), s.P("B", 3, 4), s.P("A1", 0, 0), s.P("A2", 10, 0))); },
     {"A2", 0, 10}, {{4, 3}}, Move{"A2", -10, 0}},
    {"SymCentre", [](Scene& s) { s.Add(new GSourceSymPoint(R(s), s.P("B", 3, 4), s.P("C", 5, 1))); },
     {"C", 1, 0}, {{9, 4}}, std::nullopt},
    {"SymMid",
     [](Scene& s) {
       // The axis runs through the midpoints of P1-P3 and P2-P4. With P3 at (8, 0) these are (4,
       // 0) and (2, 10); B (1, 2) has its foot at (3.5, 2.5) and mirrors to (6, 3). Moving P2 to
       // (0, -10) instead puts both midpoints at (2, 0), which leaves no axis.
       s.Add(new GSourceSymPoint(R(s), s.P("B", 1, 2), s.P("P1", 0, 0), s.P("P2", 0, 10), s.P("P3", 4, 0), s.P("P4", 4, 10)));
     },
     {"P3", 4, 0}, {{6, 3}}, Move{"P2", 0, -20}},
    {"Like",
     [](Scene& s) {
       // B is carried by the similarity that takes F1-F2 to T1-T2. With T2 at (4, 2) that is a
       // scale of 2 without rotation, so B (1, 1) lands on (2 + 2, 2 + 2). F2 on F1 leaves no
       // length to scale from.
       s.Add(new GSourceLikePoint(R(s), s.P("B", 1, 1), s.P("F1", 0, 0), s.P("F2", 1, 0), s.P("T1", 2, 2), s.P("T2", 2, 4)));
     },
     {"T2", 2, -2}, {{4, 4}}, Move{"F2", -1, 0}},
    {"RotateTrans",
     [](Scene& s) { s.Add(new GSourceRotateTransPoint(R(s), s.P("X", 5, 0), s.P("A", 0, 0), s.P("B", 1, 0), s.P("C", 0, 1))); },
     {"C", -1, -1}, {{-5, 0}}, Move{"B", -1, 0}},
    {"Rotate", [](Scene& s) { s.Add(new GSourceRotatePoint(R(s), s.P("C", 0, 0), s.P("F", 2, 0), s.V("a", DATA_ANGLE, 90))); },
     {"F", 0, 2}, {{-2, 2}}, std::nullopt},
    {"AnglePart",
     [](Scene& s) {
       // C at (-10, 0) opens the angle to 180 degrees; half of it turns B by 90 degrees about A,
       // to (0, 10).
       s.Add(new GSourceAnglePartPoint(R(s), s.P("A", 0, 0), s.P("B", 10, 0), s.P("C", 0, 10), s.V("r", DATA_RATIO, 0.5)));
     },
     {"C", -10, -10}, {{0, 10}}, Move{"B", -10, 0}},
    {"AnglePartOfPoint",
     [](Scene& s) {
       // Here the part of the angle turns X instead of B: 90 degrees take (0, -5) to (5, 0). The
       // degenerate move puts C on A, so the angle loses a side.
       s.Add(new GSourceAnglePartPoint(R(s), s.P("A", 0, 0), s.P("B", 10, 0), s.P("C", 0, 10), s.P("X", 0, -5),
                                       s.V("r", DATA_RATIO, 0.5)));
     },
     {"C", -10, -10}, {{5, 0}}, Move{"C", 0, -10}},
    {"Vert",
     [](Scene& s) { s.Add(new GSourceVertPoint(R(s), s.P("A", 0, 0), s.P("B", 10, 0), s.P("At", 4, 0), s.V("l", DATA_LENGTH, 3))); },
     {"B", -10, 10}, {{1, 0}}, Move{"B", -10, 0}},
    {"VertFoot", [](Scene& s) { s.Add(new GSourceVertFootPoint(R(s), s.P("P0", 0, 0), s.P("P1", 10, 10), s.P("X", 10, 0))); },
     {"X", 0, 10}, {{10, 10}}, Move{"P1", -10, -10}},
    {"MidVert", [](Scene& s) { s.Add(new GSourceMidVertPoint(R(s), s.P("P1", 0, 0), s.P("P2", 10, 0), s.V("l", DATA_LENGTH, 4))); },
     {"P2", 0, 10}, {{5 - 2 * kRoot2, 5 + 2 * kRoot2}}, Move{"P2", -10, 0}},
    {"Sector",
     [](Scene& s) {
       // One point fills two parent slots, so moving B to (10, 0) changes both inputs at once; the
       // expected (10, -2) lies 2 away from it.
       GPoint* b = s.P("B", 0, 10);
       s.Add(new GSourceSectorPoint(R(s), s.P("A", 0, 0), b, b, s.V("dA", DATA_LENGTH, 2), s.V("dB", DATA_LENGTH, 2)));
     },
     {"B", 10, -10}, {{10, -2}}, Move{"B", 0, -10}},
    {"Shift",
     [](Scene& s) {
       // With B at (0, 10) the direction is straight up: 4 along gives y = 3 + 4 = 7, and 1 across
       // goes to the right of A-B, giving x = 2 + 1 = 3.
       s.Add(new GSourceShiftPoint(R(s), s.P("A", 0, 0), s.P("B", 10, 0), s.P("P", 2, 3), s.V("along", DATA_LENGTH, 4),
                                   s.V("across", DATA_LENGTH, 1)));
     },
     {"B", -10, 10}, {{3, 7}}, Move{"B", -10, 0}},
    {"Part",
     [](Scene& s) {
       // The ratio applies to the length of the whole path. With S at (10, 20) that is 10 + 20 =
       // 30, and 0.75 of it is 22.5: all of P-Q and 12.5 up the second leg.
       CTypedPtrArray<CPtrArray, GObject*> path;
       for (GPoint* p : {s.P("P", 0, 0), s.P("Q", 10, 0), s.P("S", 10, 10)}) path.Add(p);
       s.Add(new GSourcePartPoint(R(s), path, s.V("t", DATA_RATIO, 0.75)));
     },
     {"S", 0, 10}, {{10, 12.5}}, std::nullopt},
    {"FreePoint",
     [](Scene& s) { s.Add(new GCurveFreePointSource(s.P("R", 5, 2), s.P("Prev", 0, 0), s.P("Next", 10, 0))); },
     {"Next", -10, 10}, {{-2, 5}}, Move{"Next", -10, 0}},
    {"SlipPoint",
     [](Scene& s) { s.Add(new GCurveSlipPointSource(s.P("R", 3, 1), s.C("K", {{s.P("K0", 0, 0), 0}, {s.P("K1", 10, 0), 0}}))); },
     {"K1", 10, 0}, {{6, 0}}, Move{"K1", -10, 0}},
    {"SlipSpread",
     [](Scene& s) {
       // F1-F2 grows from 4 to 6, and the expected point lies half of that from S along the curve:
       // 10 + 3 = 13. The last pair is the same point twice and adds no spread. F2 moved onto F1
       // leaves no spread at all.
       GPoint* f2 = s.P("F2", 8, 5);
       s.Add(new GCurveSlipSpreadPointSource(R(s), s.C("K", {{s.P("K0", 0, 0), 0}, {s.P("K1", 20, 0), 0}}), s.P("S", 10, 0),
                                             s.P("F1", 4, 5), f2, f2));
     },
     {"F2", 2, 0}, {{13, 0}}, Move{"F2", -4, 0}},
    {"PleateVert",
     [](Scene& s) {
       // The line from Before through P1 is carried on by w. With Before at (-10, 0) it is
       // horizontal and ends at (5, 0). Before at (0, -5) would put that line along P1-P2, so it
       // could never gain any width.
       GPoint* p1 = s.P("P1", 0, 0);
       GPoint* p2 = s.P("P2", 0, -8);
       s.Add(new GSourcePleateVertPoint(R(s), s.P("Before", -10, -5), p1, p1, p2, p1, p2, s.V("w", DATA_LENGTH, 5)));
     },
     {"Before", 0, 5}, {{5, 0}}, Move{"Before", 10, 0}},
    {"CurvePleateVert",
     [](Scene& s) {
       // The result is the point of the curve at distance w from the line P1-P2, here x = -3.
       // After the move the curve is y = x + 10, which gives (-3, 7). The degenerate move ends the
       // curve at x = -5, so it no longer reaches that distance.
       GPoint* p1 = s.P("P1", 0, 0);
       GPoint* p2 = s.P("P2", 0, -8);
       GCurve* k = s.C("K", {{s.P("K0", -10, 0), 0}, {s.P("K1", 10, 0), 0}});
       s.Add(new GCurvePleateVertPointSource(R(s), k, p2, p1, p1, p2, s.V("w", DATA_LENGTH, 3)));
     },
     {"K1", 0, 20}, {{-3, 7}}, Move{"K1", -15, 0}},
    {"CapPeak",
     [](Scene& s) {
       // The seam F-L is mirrored in the side E-F and cut with the dart's middle line x = 0. With
       // L at (10, 2) the mirrored direction is (-43, 32), so going from x = 2 to x = 0 climbs 2 *
       // 32 / 43 = 64/43. L moved onto F leaves no seam direction.
       GPoint* f = s.P("F", 2, 0);
       GPoint* e = s.P("E", 0, -10);
       s.Add(new GSourcePleatePoint(R(s), s.P("D", -2, 0), e, f, e, f, s.P("L", 10, 0)));
     },
     {"L", 0, 2}, {{0, 64.0 / 43.0}}, Move{"L", -8, 0}},
    {"CapEnd",
     [](Scene& s) {
       // The result lies on the way from D to M, as far from D as C1 is: sqrt(4 + 25/36) = 13/6.
       // With M at (-10, -8) the direction is (-1, -1) / kRoot2. M moved onto D has no direction.
       GPoint* d = s.P("D", -2, 0);
       GPoint* e = s.P("E", 0, -10);
       s.Add(new GSourcePleateCEPoint(R(s), d, e, s.P("F", 2, 0), e, s.P("C1", 0, 5.0 / 6.0), d, s.P("M", -10, 0), d));
     },
     {"M", 0, -8}, {{-2 - 13.0 / 6.0 / kRoot2, -13.0 / 6.0 / kRoot2}}, Move{"M", 8, 0}},
    {"Pleat",
     [](Scene& s) { OutlineOf(s, new GPleatSource(Shape(s), nullptr), {s.P("D", -2, 0), s.P("E", 0, -10), s.P("F", 2, 0)}); },
     {"E", 0, -5}, {{-2, 0}, {0, -15}, {2, 0}}, Move{"E", -2, 10}},
    {"PleatDiam",
     [](Scene& s) {
       // The members run round the diamond from Q1 by the apex P3 to Q2, and the outline stays
       // open: five members give five samples.
       OutlineOf(s, new GPleatDiamSource(Shape(s), nullptr),
                 {s.P("Q1", -2, 0), s.P("Q3", -3, -5), s.P("P3", 0, -10), s.P("Q4", 3, -5), s.P("Q2", 2, 0)});
     },
     {"P3", 0, -2}, {{-2, 0}, {-3, -5}, {0, -12}, {3, -5}, {2, 0}}, std::nullopt},
    {"PleatInnerDiam",
     [](Scene& s) {
       // P1 is both the first and the last member, yet the expected outline has only four samples:
       // the closing repeat is not drawn again.
       GPoint* p1 = s.P("P1", 0, 0);
       OutlineOf(s, new GPleatInnerDiamSource(Shape(s)), {p1, s.P("Q1", 1, -5), s.P("P3", 0, -10), s.P("Q2", -1, -5), p1});
     },
     {"Q1", 1, 0}, {{0, 0}, {2, -5}, {0, -10}, {-1, -5}}, std::nullopt},
    {"PleatFullDiam",
     [](Scene& s) {
       // The apex and the ends serve both as parents and as curve points, so a moved E1 has to
       // reach the side curve as well. Straight sides add no samples of their own, which leaves
       // E1, S and E2.
       GPoint* apex = s.P("S", 0, -10);
       GPoint* e1 = s.P("E1", -2, 0);
       GPoint* e2 = s.P("E2", 2, 0);
       s.Add(new GPleatFullDiamSource(Shape(s), nullptr, apex, e1, e2, s.C("K1", {{apex, 0}, {e1, 0}}), s.C("K2", {{apex, 0}, {e2, 0}})))
           ->Update();
     },
     {"E1", -1, 0}, {{-3, 0}, {0, -10}, {2, 0}}, std::nullopt},
    {"PleatFullInnerDiam",
     [](Scene& s) {
       // K1 and K2 are bent by N and M, so the sides are sampled and no exact list is given;
       // ExpectMoved checks the shape by its landmarks.
       GPoint* apex = s.P("S", 0, -10);
       GPoint* end = s.P("E", 0, 0);
       GPoint* m = s.P("M", 2, -5);
       s.Add(new GPleatFullInnerDiamSource(Shape(s), nullptr, apex, end, s.C("K1", {{apex, 0}, {s.P("N", -2, -5), 0}, {end, 0}}),
                                           s.C("K2", {{apex, 0}, {m, 0}, {end, 0}})))
           ->Update();
     },
     {"S", 0, -2}, {}, std::nullopt},
    {"Ply",
     [](Scene& s) { OutlineOf(s, new GPlySource(Shape(s)), {s.P("P1", 0, 0), s.P("R1", 0, -3), s.P("R2", 10, -3), s.P("P2", 10, 0)}); },
     {"R1", 0, -1}, {{0, 0}, {0, -4}, {10, -3}, {10, 0}}, std::nullopt},
    {"TwoPly",
     [](Scene& s) { OutlineOf(s, new GTwoPlySource(Shape(s)), {s.P("OA", 2, 0), s.P("OB", 2, 10), s.P("B", 0, 10), s.P("A", 0, 0)}); },
     {"OA", 1, 0}, {{3, 0}, {2, 10}, {0, 10}, {0, 0}}, std::nullopt},
    {"WillPly",
     [](Scene& s) {
       GPoint* p1 = s.P("P1", 0, 0);
       GPoint* p2 = s.P("P2", 10, 0);
       OutlineOf(s, new GWillPlySource(Shape(s)), {p1, s.P("X", 5, -4), p2});
     },
     {"X", 0, -1}, {{0, 0}, {5, -5}, {10, 0}}, std::nullopt},
    {"OuterFlag", [](Scene& s) { s.Add(new GOuterFlagSource(Flag(s), Square(s), s.P("At", 5, 0))); },
     {"At", 0, 10}, {{5, 10}, {5, 10 - GFlagSource::kNotchLength}}, std::nullopt},
    {"OuterLineFlag", [](Scene& s) { s.Add(new GOuterLineFlagSource(Flag(s), Square(s), s.P("E", 0, -10), s.P("D", -2, 0))); },
     {"E", -10, 10}, {{-2, 0}, {-2 - GFlagSource::kNotchLength, 0}}, Move{"E", -2, 10}},
    {"InnerFlag", [](Scene& s) { s.Add(new GInnerFlagSource(Flag(s), s.P("At", 3, 3))); },
     {"At", 1, 1}, {{3.75, 4}, {4.25, 4}, {4, 4}, {4, 4.25}, {4, 3.75}}, std::nullopt},
    {"FlagLineHeadTail", [](Scene& s) { s.Add(new GFlagLineSource(Shape<GPolyline>(s), s.P("H", 0, 0), s.P("T", 4, 0))); },
     {"T", 0, 3}, {{0, 0}, {4, 3}}, std::nullopt},
    {"FlagLineAlong",
     [](Scene& s) { s.Add(new GFlagLineSource(Shape<GPolyline>(s), s.C("K", {{s.P("K0", 0, 0), 0}, {s.P("K1", 4, 0), 0}}))); },
     {"K1", 0, 3}, {{0, 0}, {4, 3}}, std::nullopt},
    {"Placket",
     [](Scene& s) {
       // The square is built in its own statement because Find needs its corners to exist, and C++
       // does not fix the order in which arguments are evaluated. The expected line is S3-S0
       // shifted 2 into the piece, ends included: (0, 12) becomes (2, 12).
       GOutline* piece = Square(s);
       s.Add(new GZKSource(Shape<GPolyline>(s), piece, s.Find("S3"), s.Find("S0"), s.V("w", DATA_LENGTH, 2)));
     },
     {"S3", 0, 2}, {{2, 12}, {2, 0}}, Move{"S3", 0, -10}},
};

// An empty expectation (the inner full dart, whose sides are sampled curves) checks that the
// outline starts at the moved apex S and passes through E.
void ExpectMoved(const RecordCase& c, const GLayer* layer) {
  const GObject* result = Named(layer, "R");
  ASSERT_NE(result, nullptr);
  ASSERT_NE(result->GetSource(), nullptr);
  EXPECT_EQ(result->GetSource()->GetStatus(), GSourceStatus::Ok) << result->GetSource()->GetStatusText().str();
  if (!c.moved.empty()) {
    ExpectSamples(Geometry(result), c.moved, 1e-9);
    return;
  }
  const Samples samples = Geometry(result);
  // The key points S, N, E and M alone would make four, so more than four shows that the curved
  // sides were really sampled.
  ASSERT_GT(samples.size(), 4u);
  EXPECT_NEAR(samples.front().first, 0, 1e-9);
  // The apex started at y = -10 and the case moves it by -2.
  EXPECT_NEAR(samples.front().second, -12, 1e-9);
  EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](auto p) { return std::hypot(p.first, p.second) < 1e-9; }));
}

// Writes the coordinates directly and recomputes nothing, so the caller must evaluate the document
// before reading a result. The named object is assumed to be a GPoint.
void MovePoint(const GLayer* layer, const Move& move) {
  auto* p = static_cast<GPoint*>(Named(layer, move.point));
  ASSERT_NE(p, nullptr) << move.point;
  p->x += move.dx;
  p->y += move.dy;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordCase; without it a failing case is printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

class Records : public ::testing::TestWithParam<RecordCase> {};

TEST_P(Records, ResultFollowsAMovedParent) {
  Scene s;
  GetParam().build(s);
  // Nothing is evaluated between build and move, so a record that keeps its result's starting
  // position relative to the parents must have taken it while being built.
  MovePoint(s.layer, GetParam().move);
  const auto report = s.Evaluate();
  EXPECT_EQ(report.failed, 0);
  EXPECT_EQ(report.cyclic, 0);
  ExpectMoved(GetParam(), s.layer);
}

// A suite of its own, so that it can be instantiated with only the cases that have a degenerate
// move. The tests of Records are not run again for it.
class DegenerateRecords : public Records {};

TEST_P(DegenerateRecords, KeepTheResultAndReportIt) {
  Scene s;
  GetParam().build(s);
  // Settles the result first, so that the samples taken below are a computed position and not the
  // placeholder given at creation.
  s.Evaluate();
  const GObject* result = Named(s.layer, "R");
  const Samples before = Geometry(result);
  // Dereferences the optional unchecked, which holds because WithDegenerateInputs supplies the
  // cases.
  MovePoint(s.layer, *GetParam().degenerate);
  s.Evaluate();
  EXPECT_EQ(result->GetSource()->GetStatus(), GSourceStatus::Degenerate);
  EXPECT_FALSE(result->GetSource()->GetStatusText().IsEmpty());
  EXPECT_TRUE(result->IsFinite());
  // Only point results must stay exactly where they were; an outline is merely required to remain
  // finite.
  if (result->Is<GPoint>()) ExpectSamples(Geometry(result), before, 0.0);
}

TEST_P(Records, ALostParentKeepsTheResultAndReportsIt) {
  Scene s;
  GetParam().build(s);
  s.Evaluate();
  GObject* result = Named(s.layer, "R");
  GSource* record = result->GetSource();
  const Samples before = Geometry(result);
  GObject* parent = record->GetAtSrc(0);
  record->SetAtSrc(0, nullptr);
  // Updates this record directly instead of evaluating the document, so the status read next comes
  // from the empty slot alone.
  record->Update();
  EXPECT_NE(record->GetStatus(), GSourceStatus::Ok);
  ExpectSamples(Geometry(result), before, 0.0);
  // Refills the slot so that the scene is torn down with the record as it was built. This is
  // reached even after a mismatch, since none of the checks above ends the test.
  record->SetAtSrc(0, parent);
}

TEST_P(Records, DeletingAParentLeavesNoDanglingInput) {
  Scene s;
  GetParam().build(s);
  s.Evaluate();
  GLayer::DeleteObject(s.layer, Named(s.layer, GetParam().move.point));
  EXPECT_EQ(Named(s.layer, GetParam().move.point), nullptr);
  // The record may have gone with its parent or may have stayed; both pass, as long as each
  // remaining record refers only to objects that are still in the layer.
  for (const GSource* record : s.layer->GetSources()) {
    std::vector<GObject*> inputs;
    record->CollectInputs(inputs);
    for (const GObject* input : inputs) EXPECT_TRUE(s.layer->HasObject(input)) << record->GetClassName();
  }
  const auto report = s.Evaluate();
  // The failed count is left unchecked on purpose of scope: a record that survives without its
  // parent may report a problem, but it must not form a cycle or produce non-finite coordinates.
  EXPECT_EQ(report.cyclic, 0);
  for (const GObject* o : s.layer->GetObjects()) EXPECT_TRUE(o->IsFinite());
}

TEST_P(Records, ReloadKeepsClassParentsValuesAndBehaviour) {
  Scene s;
  GetParam().build(s);
  s.Evaluate();
  GDocument reloaded;
  s.Reload(reloaded);
  const GSource* original = RecordOf(s.layer);
  const GSource* copy = RecordOf(reloaded.GetTopLayer());
  ASSERT_NE(copy, nullptr);
  EXPECT_STREQ(copy->GetClassName(), original->GetClassName());
  EXPECT_EQ(copy->GetKind(), original->GetKind());
  // Has to stop the test on a mismatch, because the loop indexes both records with the same i.
  ASSERT_EQ(copy->GetSrcCount(), original->GetSrcCount());
  for (int i = 0; i < copy->GetSrcCount(); ++i) {
    // The two documents hold different objects, so parents are matched by name and class, not by
    // pointer.
    EXPECT_EQ(copy->GetAtSrc(i)->GetName(), original->GetAtSrc(i)->GetName()) << "parent " << i;
    EXPECT_STREQ(copy->GetAtSrc(i)->GetClassName(), original->GetAtSrc(i)->GetClassName());
  }
  ASSERT_EQ(copy->GetDataCount(), original->GetDataCount());
  for (int i = 0; i < copy->GetDataCount(); ++i) {
    EXPECT_EQ(copy->GetAtData(i)->GetName(), original->GetAtData(i)->GetName());
    // Compared exactly: storing and loading must not round a value.
    EXPECT_EQ(copy->GetAtData(i)->GetValue(), original->GetAtData(i)->GetValue());
  }
  // Both documents answer the same move alike, so the record's own fields came back too.
  MovePoint(reloaded.GetTopLayer(), GetParam().move);
  // MovePoint changed only the coordinates; this recomputes the reloaded records before
  // ExpectMoved reads them.
  reloaded.AutoCreateAll();
  ExpectMoved(GetParam(), reloaded.GetTopLayer());
}

std::vector<RecordCase> WithDegenerateInputs() {
  std::vector<RecordCase> cases;
  // Keeps table order and copies the cases, so the filtered list does not depend on kCases
  // afterwards.
  std::copy_if(std::begin(kCases), std::end(kCases), std::back_inserter(cases),
               [](const RecordCase& c) { return c.degenerate.has_value(); });
  return cases;
}

std::string CaseName(const testing::TestParamInfo<RecordCase>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryClass, Records, ::testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(WithDegenerateInputs, DegenerateRecords, ::testing::ValuesIn(WithDegenerateInputs()), CaseName);
}  // namespace
