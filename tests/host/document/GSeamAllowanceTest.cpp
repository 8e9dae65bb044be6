// Seam-allowance cut lines built from outline segments: exact widths along straight segments
// and curve samples, the corner treatments, tapering, straight cut lines, and simple cut lines
// on concave pieces.
#include "host/document/GSeamAllowance.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "host/document/PointSewTypeEum.h"
#include "host/objects/GMath.h"
#include "host/objects/GSegment.h"
#include "support/PolygonChecks.h"

namespace {
constexpr double kExact = 1e-6;
constexpr double kPi = 3.14159265358979323846;

GSeamSegment Straight(const GVector2& a, const GVector2& b, double width) {
  GSeamSegment s;
  s.xs = {a.x, b.x};
  s.ys = {a.y, b.y};
  s.start.width = s.end.width = width;
  return s;
}

// One straight segment per edge of the polygon, edge i with widths[i] (or widths[0] for all).
std::vector<GSeamSegment> Edges(const std::vector<GVector2>& corners, const std::vector<double>& widths) {
  std::vector<GSeamSegment> segments;
  for (size_t i = 0; i < corners.size(); ++i) {
    segments.push_back(Straight(corners[i], corners[(i + 1) % corners.size()], widths.size() > 1 ? widths[i] : widths[0]));
  }
  return segments;
}

GOutline Outline(const std::vector<GVector2>& corners) {
  GOutline outline;
  for (const GVector2& c : corners) outline.AddPoint(c.x, c.y);
  return outline;
}

GOutline CutLine(const std::vector<GSeamSegment>& segments) {
  std::vector<double> xs, ys;
  EXPECT_TRUE(GSeamAllowance::Build(segments, xs, ys));
  GOutline cut;
  cut.SetPoints(xs, ys);
  return cut;
}

testing::AssertionResult HasVertex(const GOutline& cut, const GVector2& p, double tolerance = 1e-7) {
  for (int i = 0; i < cut.GetSize(); ++i) {
    if (std::hypot(cut.GetX(i) - p.x, cut.GetY(i) - p.y) <= tolerance) return testing::AssertionSuccess();
  }
  return testing::AssertionFailure() << "no vertex at (" << p.x << ", " << p.y << ")";
}

// Along every straight segment whose allowance shows, points at a quarter, half and three
// quarters of it lie exactly their width from the cut line.
void ExpectWidthsAlong(const std::vector<GSeamSegment>& segments, const GOutline& cut) {
  for (size_t i = 0; i < segments.size(); ++i) {
    const GSeamSegment& s = segments[i];
    for (double t : {0.25, 0.5, 0.75}) {
      const double x = s.xs[0] + (s.xs[1] - s.xs[0]) * t, y = s.ys[0] + (s.ys[1] - s.ys[0]) * t;
      EXPECT_NEAR(cut.HitDistance(x, y), s.start.width, kExact) << "segment " << i << " at " << t;
    }
  }
}

struct ShapeCase {
  const char* name;
  std::vector<GVector2> corners;
  bool allowanceShowsAlongEverySegment;
};

const std::vector<ShapeCase>& Shapes() {
  static const std::vector<ShapeCase> shapes = {
      {"rectangle", {{0, 0}, {0, 30}, {20, 30}, {20, 0}}, true},
      {"rectangle counter-clockwise", {{0, 0}, {20, 0}, {20, 30}, {0, 30}}, true},
      {"L-shape", {{0, 0}, {0, 30}, {10, 30}, {10, 10}, {25, 10}, {25, 0}}, true},
      {"slanted concave", {{0, 0}, {2, 25}, {12, 18}, {22, 26}, {20, 0}, {10, 6}}, true},
      // A notch narrower than two widths: the allowances of its sides overlap.
      {"narrow notch", {{0, 0}, {0, 20}, {9.2, 20}, {10, 5}, {10.8, 20}, {20, 20}, {20, 0}}, false},
      {"waist dart", {{0, 0}, {0, 34}, {23, 34}, {23, 0}, {11.5, 0}, {10, 14}, {8.5, 0}}, false},
  };
  return shapes;
}

TEST(GSeamAllowanceTest, CutLinesOfStraightPiecesAreSimpleAndKeepTheirWidths) {
  for (const ShapeCase& shape : Shapes()) {
    for (double width : {0.5, 1.0, 2.5}) {
      SCOPED_TRACE(std::string(shape.name) + ", width " + std::to_string(width));
      const std::vector<GSeamSegment> segments = Edges(shape.corners, {width});
      const GOutline net = Outline(shape.corners);
      const GOutline cut = CutLine(segments);
      EXPECT_TRUE(PolygonChecks::IsSimple(cut));
      EXPECT_TRUE(PolygonChecks::Encloses(cut, net));
      EXPECT_GE(PolygonChecks::NearestVertexDistance(cut, net), width - kExact);
      if (shape.allowanceShowsAlongEverySegment) ExpectWidthsAlong(segments, cut);
    }
  }
}

TEST(GSeamAllowanceTest, EachSegmentHasItsOwnWidth) {
  // A hem of 4 cm along the bottom (the last edge), 1 cm elsewhere.
  const std::vector<GVector2> corners = {{0, 0}, {0, 30}, {20, 30}, {20, 0}};
  const std::vector<GSeamSegment> segments = Edges(corners, {1, 1, 1, 4});
  const GOutline cut = CutLine(segments);
  ASSERT_EQ(cut.GetSize(), 4);
  for (const GVector2& corner : std::vector<GVector2>{{-1, -4}, {-1, 31}, {21, 31}, {21, -4}}) {
    EXPECT_TRUE(HasVertex(cut, corner));
  }
  ExpectWidthsAlong(segments, cut);
  // The cut line runs like the outline (clockwise), from the vertex nearest its start.
  EXPECT_LT(GMath::SignedArea(cut.GetXArray().data(), cut.GetYArray().data(), cut.GetSize()), 0.0);
  EXPECT_TRUE(HasVertex(cut, {cut.GetX(0), cut.GetY(0)}));
  EXPECT_NEAR(cut.GetX(0), -1, 1e-9);
  EXPECT_NEAR(cut.GetY(0), -4, 1e-9);
}

// A flared panel: the side seam C-D slants outward down to the hem D-A. Side 1 cm, hem 4 cm.
class FlaredHemCorner : public testing::Test {
 protected:
  std::vector<GSeamSegment> Segments(long sideEndType, long hemStartType, double extra = 0.0) {
    std::vector<GSeamSegment> segments = Edges({a, b, c, d}, {1, 1, 1, 4});
    segments[2].end.type = sideEndType;
    segments[2].end.extra = extra;
    segments[3].start.type = hemStartType;
    segments[3].start.extra = extra;
    return segments;
  }
  // The side seam's cut line: the side line moved 1 cm outward.
  GVector2 SideCutPoint(double along) const { return d + outward + direction * along; }
  double DistanceToSideLine(const GVector2& p) const { return std::abs((p - d).Cross(direction)); }
  // Where a line through p in direction `towards` reaches the height y.
  static GVector2 AtHeight(const GVector2& p, const GVector2& towards, double y) {
    return p + towards * ((y - p.y) / towards.y);
  }

  const GVector2 a{0, 0}, b{0, 40}, c{20, 40}, d{24, 0};
  const GVector2 direction = (d - c).Unit();
  const GVector2 outward = direction.Left();  // clockwise outline: outward is on the left
};

TEST_F(FlaredHemCorner, PlainCornerMeetsAtTheCrossingOfTheCutLines) {
  const GOutline cut = CutLine(Segments(SEW_PLAIN, SEW_PLAIN));
  const GVector2 crossing = AtHeight(SideCutPoint(0), direction, -4);
  EXPECT_TRUE(HasVertex(cut, crossing));
  EXPECT_NEAR(DistanceToSideLine(crossing), 1, kExact);
}

TEST_F(FlaredHemCorner, SquareCornerStartsTheHemSquareWhereTheSideCutLineMeetsTheHemLine) {
  const GOutline cut = CutLine(Segments(SEW_SQUARE, SEW_PLAIN));
  const GVector2 meeting = AtHeight(SideCutPoint(0), direction, 0);
  EXPECT_TRUE(HasVertex(cut, meeting));
  EXPECT_TRUE(HasVertex(cut, {meeting.x, -4}));
  EXPECT_NEAR(DistanceToSideLine(meeting), 1, kExact);
  EXPECT_TRUE(PolygonChecks::IsSimple(cut));
}

TEST_F(FlaredHemCorner, FoldedCornerMirrorsTheSideCutLineInTheHemLine) {
  const GOutline cut = CutLine(Segments(SEW_FOLD, SEW_PLAIN));
  const GVector2 meeting = AtHeight(SideCutPoint(0), direction, 0);
  const GVector2 mirrored{direction.x, -direction.y};
  const GVector2 foldEnd = AtHeight(meeting, mirrored, -4);
  EXPECT_TRUE(HasVertex(cut, meeting));
  EXPECT_TRUE(HasVertex(cut, foldEnd));
  // Folded up along the hem line, the end of the hem allowance lies on the side's cut line.
  EXPECT_NEAR(DistanceToSideLine({foldEnd.x, 4}), 1, kExact);
  EXPECT_LT(foldEnd.x, meeting.x);  // the side flares out, so the hem allowance's end slants back in
  EXPECT_TRUE(PolygonChecks::IsSimple(cut));
}

TEST_F(FlaredHemCorner, CutCornerTakesTheTipOffAtItsExtraLength) {
  const GOutline cut = CutLine(Segments(SEW_CUT, SEW_PLAIN, 0.5));
  const GVector2 crossing = AtHeight(SideCutPoint(0), direction, -4);
  EXPECT_FALSE(HasVertex(cut, crossing, 1e-3));
  EXPECT_TRUE(HasVertex(cut, crossing - direction * 0.5));
  EXPECT_TRUE(HasVertex(cut, crossing + GVector2{-0.5, 0}));
}

TEST_F(FlaredHemCorner, TreatmentOfTheHemStartShapesTheCornerWhenTheSideEndIsPlain) {
  // Square on the hem's start: the hem's cut line runs on to the side line, then square to it.
  const GOutline cut = CutLine(Segments(SEW_PLAIN, SEW_SQUARE));
  const GVector2 meeting = AtHeight(d, direction, -4);
  EXPECT_TRUE(HasVertex(cut, meeting));
  EXPECT_TRUE(HasVertex(cut, meeting + outward));
}

TEST(GSeamAllowanceTest, CurvesAreOffsetAlongTheirSamples) {
  // A half disc: the diameter from (-10, 0) to (10, 0) and the arc over the top back to it.
  GSeamSegment arc;
  for (int i = 0; i <= 48; ++i) {
    const double a = kPi * i / 48.0;
    arc.xs.push_back(10 * std::cos(a));
    arc.ys.push_back(10 * std::sin(a));
  }
  arc.start.width = arc.end.width = 1.5;
  const std::vector<GSeamSegment> segments = {arc, Straight({-10, 0}, {10, 0}, 1.5)};
  const GOutline cut = CutLine(segments);
  EXPECT_TRUE(PolygonChecks::IsSimple(cut));
  for (size_t i = 0; i + 1 < arc.xs.size(); ++i) {
    const double mx = (arc.xs[i] + arc.xs[i + 1]) / 2, my = (arc.ys[i] + arc.ys[i + 1]) / 2;
    EXPECT_NEAR(cut.HitDistance(mx, my), 1.5, kExact) << "sample step " << i;
  }
}

TEST(GSeamAllowanceTest, TightConcaveCurveGivesASimpleCutLine) {
  // A 20 x 10 piece with a notch of radius 1 in its top edge, allowance 2 cm: offsetting the
  // notch's samples one by one would loop over itself.
  GSeamSegment notch;
  for (int i = 0; i <= 24; ++i) {
    const double a = kPi + kPi * i / 24.0;  // from (9, 10) down through (10, 9) to (11, 10)
    notch.xs.push_back(10 + std::cos(a));
    notch.ys.push_back(10 + std::sin(a));
  }
  notch.start.width = notch.end.width = 2;
  const std::vector<GSeamSegment> segments = {Straight({0, 0}, {0, 10}, 2), Straight({0, 10}, {9, 10}, 2), notch,
                                              Straight({11, 10}, {20, 10}, 2), Straight({20, 10}, {20, 0}, 2),
                                              Straight({20, 0}, {0, 0}, 2)};
  GOutline net;
  for (const GSeamSegment& s : segments) {
    for (size_t i = 0; i + 1 < s.xs.size(); ++i) net.AddPoint(s.xs[i], s.ys[i]);
  }
  const GOutline cut = CutLine(segments);
  EXPECT_TRUE(PolygonChecks::IsSimple(cut));
  EXPECT_TRUE(PolygonChecks::Encloses(cut, net));
  EXPECT_GE(PolygonChecks::NearestVertexDistance(cut, net), 2 - kExact);
  EXPECT_NEAR(cut.HitDistance(5, 10), 2, kExact);
}

TEST(GSeamAllowanceTest, WidthTapersLinearlyAlongASegment) {
  std::vector<GSeamSegment> segments = Edges({{0, 0}, {0, 30}, {20, 30}, {20, 0}}, {1});
  segments[0].start.width = 1;
  segments[0].end.width = 3;
  const GOutline cut = CutLine(segments);
  // The left side runs up from (0, 0) to (0, 30); outward is -x.
  EXPECT_LT(cut.HitDistance(-1, 0), kExact);
  EXPECT_LT(cut.HitDistance(-2, 15), kExact);
  EXPECT_LT(cut.HitDistance(-3, 30), kExact);
}

// Along a curve whose width tapers, the cut line has one vertex per inner sample, each on the
// offset lines of the tapered steps beside it: no teeth between the steps.
TEST(GSeamAllowanceTest, TaperAlongACurveHasOneVertexPerSampleOnTheSmoothTaper) {
  GSeamSegment arc;
  const int steps = 48;
  for (int i = 0; i <= steps; ++i) {
    const double a = kPi * i / steps;
    arc.xs.push_back(10 * std::cos(a));
    arc.ys.push_back(10 * std::sin(a));
  }
  arc.start.width = 1;
  arc.end.width = 3;
  const GOutline cut = CutLine({arc, Straight({-10, 0}, {10, 0}, 1)});
  EXPECT_TRUE(PolygonChecks::IsSimple(cut));
  // The vertices beside the arc (above the diameter's allowance corners) by angle: their
  // distance out from the arc grows smoothly from 1 to 3, each vertex within a hair of the
  // middle of its neighbours (a tooth stands out by up to 0.002 cm).
  std::vector<std::pair<double, double>> outward;
  for (int i = 0; i < cut.GetSize(); ++i) {
    const double x = cut.GetX(i), y = cut.GetY(i);
    if (y > 0.5) outward.emplace_back(std::atan2(y, x), std::hypot(x, y) - 10);
  }
  std::sort(outward.begin(), outward.end());
  EXPECT_LE(outward.size(), static_cast<size_t>(steps + 1));
  EXPECT_GE(outward.size(), static_cast<size_t>(steps - 3));
  for (size_t i = 1; i + 1 < outward.size(); ++i) {
    const auto& [a0, r0] = outward[i - 1];
    const auto& [a1, r1] = outward[i];
    const auto& [a2, r2] = outward[i + 1];
    const double between = r0 + (r2 - r0) * (a1 - a0) / (a2 - a0);
    EXPECT_NEAR(r1, between, 1e-4) << "vertex at angle " << a1;
  }
  // The first and last inner samples, a 48th of the way in from either end.
  EXPECT_NEAR(outward.front().second, 1 + 2.0 / steps, 0.01);
  EXPECT_NEAR(outward.back().second, 3 - 2.0 / steps, 0.01);
}

TEST(GSeamAllowanceTest, StraightOptionCutsACurvedSegmentAlongTheChordOfItsOffsetEnds) {
  // The top edge bulges up by 0.4 cm; its cut line runs straight 1 cm above its ends.
  GSeamSegment top;
  for (int i = 0; i <= 20; ++i) {
    const double x = i;
    top.xs.push_back(x);
    top.ys.push_back(10 + 0.4 * std::sin(kPi * x / 20));
  }
  top.start.width = top.end.width = 1;
  top.straight = true;
  std::vector<GSeamSegment> segments = {Straight({0, 0}, {0, 10}, 1), top, Straight({20, 10}, {20, 0}, 1),
                                        Straight({20, 0}, {0, 0}, 1)};
  GOutline cut = CutLine(segments);
  // Both offset ends stand 1 cm out from the first and last sample steps, at the same height.
  const GVector2 startOffset =
      GVector2{0, 10} + GVector2{top.xs[1] - top.xs[0], top.ys[1] - top.ys[0]}.Unit().Left();
  EXPECT_TRUE(HasVertex(cut, {-1, startOffset.y}));
  EXPECT_TRUE(HasVertex(cut, {21, startOffset.y}));
  EXPECT_LT(cut.HitDistance(10, startOffset.y), kExact);  // on the chord, less than 1 cm above the bulge
  EXPECT_LT(startOffset.y - 10.4, 0.7);
  top.straight = false;
  segments[1] = top;
  cut = CutLine(segments);
  EXPECT_NEAR(cut.HitDistance(10, 10.4), 1, kExact);
}

TEST(GSeamAllowanceTest, ZeroWidthLeavesTheOutlineAsCutLineAlongTheSegment) {
  const std::vector<GVector2> corners = {{0, 0}, {0, 30}, {20, 30}, {20, 0}};
  const GOutline cut = CutLine(Edges(corners, {0, 1, 1, 1}));
  // The left side has none: its neighbours' cut lines run on to its line.
  EXPECT_TRUE(HasVertex(cut, {0, -1}));
  EXPECT_TRUE(HasVertex(cut, {0, 31}));
  EXPECT_LT(cut.HitDistance(0, 15), kExact);
}

TEST(GSeamAllowanceTest, RefusesOutlinesWithoutAreaAndOutOfRangeInput) {
  std::vector<double> xs, ys;
  EXPECT_FALSE(GSeamAllowance::Build({}, xs, ys));
  EXPECT_FALSE(GSeamAllowance::Build(Edges({{0, 0}, {5, 0}, {10, 0}}, {1}), xs, ys));
  EXPECT_TRUE(xs.empty());
  const std::vector<GVector2> square = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
  for (double width : {-1.0, std::nan(""), GSeamAllowance::kMaxWidth * 2}) {
    EXPECT_FALSE(GSeamAllowance::Build(Edges(square, {width}), xs, ys)) << width;
  }
  std::vector<GSeamSegment> far = Edges(square, {1});
  far[0].xs[0] = 1e300;
  EXPECT_FALSE(GSeamAllowance::Build(far, xs, ys));
}
}  // namespace
