// Common pleat driven by clicks: every kind of dart with its first point on an outline vertex
// and inside an outline curve (records, parents, values, flags, where the derived points lie
// and that they follow their parents), the selection of the new dart, the truing at the mouth
// against the dart cap's geometry, the clicks the tool ignores, the previews, undo and redo.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GOutline.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GCurvePleateVertPointSource.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOuterLineFlagSource.h"
#include "host/sources/GOutlineSource.h"
#include "host/sources/GPleatDiamSource.h"
#include "host/sources/GPleatInnerDiamSource.h"
#include "host/sources/GPleatSource.h"
#include "host/sources/GSourceMidVertPoint.h"
#include "host/sources/GSourcePleateVertPoint.h"
#include "host/sources/GSourceVertPoint.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/ToolFixture.h"
#include "tools/dart/DartPieceChecks.h"
#include "tools/dart/GToolCommonPleat.h"

namespace {
using dart_checks::ExpectCapInOutline;
using dart_checks::HasRecord;
using dart_checks::Members;
using dart_checks::StraightSeamCap;

constexpr double K = GPieceBuilder::kKey;
constexpr double F = GPieceBuilder::kFree;
constexpr double kTol = 1e-9;
// Leg ends on a curve lie on its sampled contour.
constexpr double kCurveTol = 1e-6;

// Signed distance of p across the directed line a->b, left positive.
double Across(const GPoint& a, const GPoint& b, const GPoint& p) {
  return ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / GMath::Distance(a, b);
}

// The point at `d` to the left of a->b, standing at `at`.
GPoint LeftOf(const GPoint& a, const GPoint& b, const GPoint& at, double d) {
  const double len = GMath::Distance(a, b);
  return GPoint(at.x - d * (b.y - a.y) / len, at.y + d * (b.x - a.x) / len);
}

std::vector<GObject*> Parents(const GSource* record) {
  std::vector<GObject*> parents;
  for (int i = 0; i < record->GetSrcCount(); ++i) parents.push_back(record->GetAtSrc(i));
  return parents;
}

// One dart: the picks by point name ("" is a click on no point at `empty`, in the piece's
// frame), ended by a right click or not.
struct DartCase {
  const char* name;
  int mode;
  std::vector<const char*> picks;
  bool rightClick;
  bool onCurve;  // P1 lies inside the top curve
};
void PrintTo(const DartCase& c, std::ostream* os) { *os << c.name; }

class CommonPleatTest : public ToolFixture {
 protected:
  // Clockwise: P0 (0, 0), P3 (0, 30), the curved top P3-P2, P2 (20, 30), P1 (20, 0) and the
  // vertex V (10, 0) on the bottom edge; B3 (14, 0) on that edge and E1 (0, 15) on the left
  // edge without being members; T and T2 inside the top curve; I1 to I5 inside the piece, "out"
  // outside it.
  void SetUp() override {
    GPieceBuilder build(doc, "前片", GCoordinate(40, 30, 0));
    GPoint* p0 = build.Point("P0", 0, 0);
    GPoint* p3 = build.Point("P3", 0, 30);
    GPoint* p2 = build.Point("P2", 20, 30);
    GPoint* p1 = build.Point("P1", 20, 0);
    GPoint* v = build.Point("V", 10, 0);
    top = build.Curve("top", {{p3, K}, {build.FreePoint("t1", 10, 33), F}, {p2, K}});
    for (auto [name, x] : {std::pair{"T", 6.0}, std::pair{"T2", 12.0}}) {
      GPoint* t = build.Point(name, x, 33);
      top->MapPoint(&t->x, &t->y);
    }
    build.Point("B3", 14, 0);
    build.Point("E1", 0, 15);
    build.Point("I5", 18, 15);
    build.Point("I1", 10, 10);
    build.Point("I2", 11, 18);
    build.Point("I3", 9, 24);
    build.Point("out", 30, 10);
    piece = build.Outline({p0, p3, top, p2, p1, v});
    Start(piece);
    tool.Enter();
    GetSysSetting()->AutoCorrectPleat = 0;
  }

  void Pick(const DartCase& c) {
    for (const char* name : c.picks) {
      if (*name) {
        Click(tool, name);
      } else {
        MoveLocal(tool, empty.x, empty.y);
        ClickLocal(tool, empty.x, empty.y);
      }
    }
    if (c.rightClick) {
      const GPoint g = Global(empty.x, empty.y);
      RClickAt(tool, g.x, g.y);
    }
  }

  GPoint* P(const DartCase& c, int i) { return Named(c.picks[static_cast<size_t>(i)]); }

  // After an undo or redo the document holds new objects: the piece and its curve again.
  void Reattach() {
    piece = PieceNamed("前片");
    doc.SetCurrPattern(piece, 2);
    top = static_cast<GCurve*>(Members(piece)[2]);
  }

  static void ExpectFlags(GPattern* piece, const std::vector<std::pair<GPoint*, GPoint*>>& notches,
                          const std::vector<GPoint*>& drills) {
    ASSERT_EQ(piece->GetFlagPointCount(), static_cast<int>(notches.size() + drills.size()));
    int i = 0;
    for (auto [inner, at] : notches) {
      GSource* record = piece->GetFlagPoint(i++)->GetSource();
      ASSERT_TRUE(record && record->Is<GOuterLineFlagSource>());
      EXPECT_EQ(Parents(record), (std::vector<GObject*>{piece, inner, at}));
    }
    for (GPoint* at : drills) {
      GSource* record = piece->GetFlagPoint(i++)->GetSource();
      ASSERT_TRUE(record && record->Is<GInnerFlagSource>());
      EXPECT_EQ(Parents(record), (std::vector<GObject*>{at}));
    }
  }

  // A derived point: its record's class, held with the record by the piece.
  void ExpectDerived(const GObject* point) {
    ASSERT_NE(point, nullptr);
    EXPECT_TRUE(piece->HasObject(point));
    const std::vector<GSource*>& sources = piece->GetSources();
    EXPECT_NE(std::find(sources.begin(), sources.end(), point->GetSource()), sources.end());
  }

  // A leg end on the outline at `across` from the line P1->P2, with the record its side of P1
  // needs: a point record on a straight edge, a curve record on the top curve.
  void ExpectLegEnd(GObject* o, const GPoint& p1, const GPoint& p2, double across, bool onCurve) {
    ExpectDerived(o);
    auto* q = static_cast<GPoint*>(o);
    EXPECT_NEAR(Across(p1, p2, *q), across, kTol);
    EXPECT_LT(piece->HitDistance(q->x, q->y), onCurve ? kCurveTol : kTol);
    if (onCurve) {
      ASSERT_TRUE(HasRecord<GCurvePleateVertPointSource>(q));
      EXPECT_EQ(q->GetSource()->GetAtSrc(0), top);
    } else {
      EXPECT_TRUE(HasRecord<GSourcePleateVertPoint>(q));
    }
  }

  static void ExpectValues(const GSource* record, const std::vector<double>& values) {
    ASSERT_EQ(record->GetDataCount(), static_cast<int>(values.size()));
    for (int i = 0; i < record->GetDataCount(); ++i) {
      const GData* value = record->GetAtData(i);
      EXPECT_EQ(value->GetType(), DATA_LENGTH);
      EXPECT_NEAR(value->GetValue(), values[static_cast<size_t>(i)], kTol);
    }
  }

  // What the case's dart must be, for its parents where they are now.
  void ExpectDart(const DartCase& c, bool builtNow) {
    ASSERT_EQ(piece->GetPleatCount(), 1);
    GOutline* dart = piece->GetPleat(0);
    GSource* record = dart->GetSource();
    ASSERT_NE(record, nullptr);
    const std::vector<GObject*> parents = Parents(record);
    GPoint* p1 = P(c, 0);
    switch (c.mode) {
      case GToolCommonPleat::kStraightDart: {
        GPoint *p2 = P(c, 1), *p3 = P(c, 2);
        EXPECT_TRUE(record->Is<GPleatSource>() && record->GetKind() == GPleatSource::kKind);
        EXPECT_EQ(parents, (std::vector<GObject*>{p1, p3, p2}));
        ExpectValues(record, {});
        ExpectFlags(piece, {{p3, p1}, {p3, p2}}, {p3});
        break;
      }
      case GToolCommonPleat::kBisectorDart: {
        GPoint* p2 = P(c, 1);
        EXPECT_TRUE(record->Is<GPleatSource>() && record->GetKind() == GPleatSource::kKind);
        ASSERT_EQ(parents.size(), 3u);
        EXPECT_EQ(parents[0], p1);
        EXPECT_EQ(parents[2], p2);
        auto* m = static_cast<GPoint*>(parents[1]);
        ExpectDerived(m);
        ASSERT_TRUE(HasRecord<GSourceMidVertPoint>(m));
        EXPECT_EQ(Parents(m->GetSource()), (std::vector<GObject*>{p1, p2}));
        // On the perpendicular bisector of P1-P2, at the length the record keeps.
        EXPECT_NEAR(GMath::Distance(*m, *p1), GMath::Distance(*m, *p2), kTol);
        ASSERT_EQ(record->GetDataCount(), 1);
        EXPECT_EQ(record->GetAtData(0)->GetName(), CString(GToolCommonPleat::kLengthName));
        EXPECT_EQ(m->GetSource()->GetAtData(0), record->GetAtData(0));
        const GPoint mid((p1->x + p2->x) / 2, (p1->y + p2->y) / 2);
        EXPECT_POINT_NEAR(*m, LeftOf(*p1, *p2, mid, record->GetAtData(0)->GetValue()), kTol);
        // Built at the click: the length is the click's distance across P1->P2.
        if (builtNow) {
          EXPECT_NEAR(record->GetAtData(0)->GetValue(), Across(*p1, *p2, empty), kTol);
        }
        ExpectFlags(piece, {{m, p1}, {m, p2}}, {m});
        break;
      }
      case GToolCommonPleat::kDiamondDart: {
        GPoint *p2 = P(c, 1), *p3 = P(c, 2);
        EXPECT_TRUE(record->Is<GPleatDiamSource>());
        ASSERT_EQ(parents.size(), 5u);
        EXPECT_EQ(parents[2], p3);
        ExpectLegEnd(parents[0], *p1, *p2, 5.0, c.onCurve);
        ExpectLegEnd(parents[4], *p1, *p2, -5.0, c.onCurve);
        for (int k : {1, 3}) {
          ExpectDerived(parents[static_cast<size_t>(k)]);
          EXPECT_TRUE(HasRecord<GSourceVertPoint>(parents[static_cast<size_t>(k)]));
        }
        EXPECT_POINT_NEAR(*static_cast<GPoint*>(parents[1]), LeftOf(*p2, *p3, *p2, 6.0), kTol);
        EXPECT_POINT_NEAR(*static_cast<GPoint*>(parents[3]), LeftOf(*p2, *p3, *p2, -6.0), kTol);
        ExpectValues(record, {5.0, 6.0});
        auto q = [&](int k) { return static_cast<GPoint*>(parents[static_cast<size_t>(k)]); };
        ExpectFlags(piece, {{q(1), q(0)}, {q(3), q(4)}}, {q(1), q(3), p3});
        break;
      }
      case GToolCommonPleat::kWidthDart: {
        GPoint* p2 = P(c, 1);
        EXPECT_TRUE(record->Is<GPleatSource>() && record->GetKind() == GPleatSource::kKind);
        ASSERT_EQ(parents.size(), 3u);
        EXPECT_EQ(parents[1], p2);
        ExpectLegEnd(parents[0], *p1, *p2, 5.0, c.onCurve);
        ExpectLegEnd(parents[2], *p1, *p2, -5.0, c.onCurve);
        ExpectValues(record, {5.0});
        ExpectFlags(piece, {{p2, static_cast<GPoint*>(parents[0])}, {p2, static_cast<GPoint*>(parents[2])}}, {p2});
        break;
      }
      case GToolCommonPleat::kInnerDiamond: {
        GPoint *p2 = P(c, 1), *p3 = P(c, 2);
        EXPECT_TRUE(record->Is<GPleatInnerDiamSource>());
        ASSERT_EQ(parents.size(), 5u);
        EXPECT_EQ(parents[0], p1);
        EXPECT_EQ(parents[2], p3);
        EXPECT_EQ(parents[4], p1);
        auto* q1 = static_cast<GPoint*>(parents[1]);
        auto* q2 = static_cast<GPoint*>(parents[3]);
        for (GPoint* q : {q1, q2}) {
          ExpectDerived(q);
          EXPECT_TRUE(HasRecord<GSourceVertPoint>(q));
        }
        // Widest 5 to each side of P2 across P1->P2, the first on the right.
        EXPECT_POINT_NEAR(*q1, LeftOf(*p1, *p2, *p2, -5.0), kTol);
        EXPECT_POINT_NEAR(*q2, LeftOf(*p1, *p2, *p2, 5.0), kTol);
        ASSERT_EQ(record->GetDataCount(), 1);
        EXPECT_EQ(record->GetAtData(0)->GetName(), CString(GToolCommonPleat::kHalfWidthName));
        ExpectFlags(piece, {}, {p1, q1, p3, q2});
        break;
      }
      default: FAIL() << "no dart of mode " << c.mode;
    }
  }

  GPattern* piece = nullptr;
  GCurve* top = nullptr;
  GPoint empty{12, 8};
  GToolCommonPleat tool{&doc, &view};
};

class DartCaseTest : public CommonPleatTest, public testing::WithParamInterface<DartCase> {};

TEST_P(DartCaseTest, RecordsTheDartWithItsFlagsAndSelectsIt) {
  const DartCase& c = GetParam();
  if (c.onCurve) empty = GPoint(10, 22);
  const std::vector<GObject*> outline = Members(piece);
  const std::vector<unsigned char> before = Bytes();
  Pick(c);
  EXPECT_EQ(tool.GetMode(), GToolCommonPleat::kIdle);
  EXPECT_TRUE(tool.GetPicks().IsEmpty());
  ExpectDart(c, true);
  EXPECT_EQ(Members(piece), outline) << "the outline is not rewritten without AutoCorrectPleat";
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
  EXPECT_EQ(piece->GetSelectObject(), piece->GetPleat(0));
  EXPECT_EQ(tool.IsIdeal(), 0) << "the new dart is selected";
  RClickAt(tool, 0, 0);
  EXPECT_EQ(piece->GetSelectObject(), nullptr);
  EXPECT_EQ(tool.IsIdeal(), 1);
  ExpectUndoRedoBytes(before);
  Reattach();

  // The derived points follow their parents: the last inner pick moves (P1 for the bisector).
  GPoint* moved = c.mode == GToolCommonPleat::kBisectorDart ? Named("V") : P(c, static_cast<int>(c.picks.size()) - 1);
  if (c.mode == GToolCommonPleat::kBisectorDart && c.onCurve) moved = Named("T");
  moved->x += 1.5;
  moved->y -= 1.0;
  if (moved == Named("T")) top->MapPoint(&moved->x, &moved->y);
  EXPECT_EQ(doc.AutoCreateAll().failed, 0);
  ExpectDart(c, false);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, DartCaseTest,
    testing::Values(DartCase{"StraightFromVertex", GToolCommonPleat::kStraightDart, {"V", "B3", "I1"}, false, false},
                    DartCase{"StraightInCurve", GToolCommonPleat::kStraightDart, {"T", "T2", "I3"}, false, true},
                    DartCase{"BisectorFromVertex", GToolCommonPleat::kBisectorDart, {"V", "B3", ""}, false, false},
                    DartCase{"BisectorInCurve", GToolCommonPleat::kBisectorDart, {"T", "T2", ""}, false, true},
                    DartCase{"DiamondFromVertex", GToolCommonPleat::kDiamondDart, {"V", "I1", "I2"}, false, false},
                    DartCase{"DiamondInCurve", GToolCommonPleat::kDiamondDart, {"T", "I3", "I2"}, false, true},
                    DartCase{"WidthFromVertex", GToolCommonPleat::kWidthDart, {"V", "I1"}, true, false},
                    DartCase{"WidthInCurve", GToolCommonPleat::kWidthDart, {"T", "I3"}, true, true},
                    DartCase{"InnerDiamond", GToolCommonPleat::kInnerDiamond, {"I1", "I2", "I3"}, false, false}),
    [](const testing::TestParamInfo<DartCase>& info) { return std::string(info.param.name); });

// With AutoCorrectPleat the outline across the mouth becomes the dart cap (StraightSeamCap). The
// darts open on straight edges: M beyond D and L beyond F are the edges' far corners.
TEST_F(CommonPleatTest, AutoCorrectPleatTruesTheMouthWithTheDartCap) {
  struct Case {
    DartCase dart;
    const char *m, *l;
  } const cases[] = {{{"straight", GToolCommonPleat::kStraightDart, {"V", "B3", "I1"}, false, false}, "P0", "P1"},
                     {{"bisector", GToolCommonPleat::kBisectorDart, {"V", "B3", ""}, false, false}, "P0", "P1"},
                     {{"width", GToolCommonPleat::kWidthDart, {"E1", "I5"}, true, false}, "P3", "P0"}};
  GetSysSetting()->AutoCorrectPleat = 1;
  const std::vector<unsigned char> start = Bytes();
  for (const Case& k : cases) {
    const DartCase& c = k.dart;
    SCOPED_TRACE(c.name);
    const std::vector<unsigned char> before = Bytes();
    Pick(c);
    ASSERT_EQ(piece->GetPleatCount(), 1);
    GPoint *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
    ASSERT_TRUE(piece->GetPleat(0)->GetSource()->GetPleatPoints(&d, &e, &f, &g));
    ExpectCapInOutline(piece, StraightSeamCap(*d, *e, *f, *g, *Named(k.m), *Named(k.l)), Named(k.m), Named(k.l));
    EXPECT_EQ(piece->GetOutlineSource()->GetStatus(), GSourceStatus::Ok);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2);
    ExpectUndoRedoBytes(before);
    GetUndoManage()->Undo();
    Reattach();
  }
  EXPECT_EQ(Bytes(), start);
}

// The inner diamond lies inside the piece: nothing is trued, whatever the setting.
TEST_F(CommonPleatTest, TheInnerDiamondIsNeverTrued) {
  GetSysSetting()->AutoCorrectPleat = 1;
  const std::vector<GObject*> outline = Members(piece);
  Pick({"", GToolCommonPleat::kInnerDiamond, {"I1", "I2", "I3"}, false, false});
  EXPECT_EQ(piece->GetPleatCount(), 1);
  EXPECT_EQ(Members(piece), outline);
}

// Clicks that do not fit the picks so far change nothing and keep the state.
TEST_F(CommonPleatTest, IgnoresClicksThatDoNotFit) {
  struct Case {
    const char* name;
    std::vector<const char*> before;  // the picks that stand
    const char* click;                // "" a click on no point (at 3, 3)
    int mode;                         // the mode that stays
  } const cases[] = {
      {"outside point first", {}, "out", GToolCommonPleat::kIdle},
      {"nothing and no pleat first", {}, "", GToolCommonPleat::kIdle},
      {"the first point again", {"V"}, "V", GToolCommonPleat::kFirstOnOutline},
      {"outside point second", {"V"}, "out", GToolCommonPleat::kFirstOnOutline},
      {"nothing second", {"V"}, "", GToolCommonPleat::kFirstOnOutline},
      {"outline point after inner", {"I1"}, "V", GToolCommonPleat::kInnerDiamond},
      {"outline point as apex", {"V", "B3"}, "T", GToolCommonPleat::kBothOnOutline},
      {"outline point as tip", {"V", "I1"}, "B3", GToolCommonPleat::kOutlineThenInside},
      {"nothing as tip", {"V", "I1"}, "", GToolCommonPleat::kOutlineThenInside},
      {"outline point as last tip", {"I1", "I2"}, "V", GToolCommonPleat::kInnerDiamond},
      {"nothing as last tip", {"I1", "I2"}, "", GToolCommonPleat::kInnerDiamond},
  };
  const std::vector<unsigned char> snapshot = Bytes();
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (const char* name : k.before) Click(tool, name);
    const int size = tool.GetPicks().GetSize();
    if (*k.click) {
      Click(tool, k.click);
    } else {
      ClickLocal(tool, 3, 3);
    }
    EXPECT_EQ(tool.GetPicks().GetSize(), size);
    EXPECT_EQ(tool.GetMode(), k.mode);
    EXPECT_EQ(Bytes(), snapshot);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
    EXPECT_EQ(doc.GetCurrPattern(), piece);
    tool.Exit();
    EXPECT_EQ(tool.GetMode(), GToolCommonPleat::kIdle);
    EXPECT_EQ(tool.IsIdeal(), 1);
  }
}

// P1 no longer on the outline when the diamond or the leg widths are built: nothing is made and
// the tool goes idle.
TEST_F(CommonPleatTest, BuildsNothingWhenTheFirstPointLeftTheOutline) {
  for (bool rightClick : {false, true}) {
    SCOPED_TRACE(rightClick ? "widths" : "diamond");
    GPoint* b3 = Named("B3");
    b3->x = 14, b3->y = 0;
    Click(tool, "B3");
    Click(tool, "I1");
    b3->y = 3;
    const std::vector<unsigned char> snapshot = Bytes();
    if (rightClick) {
      RClickAt(tool, 0, 0);
    } else {
      Click(tool, "I2");
    }
    EXPECT_EQ(tool.GetMode(), GToolCommonPleat::kIdle);
    EXPECT_TRUE(tool.GetPicks().IsEmpty());
    EXPECT_EQ(piece->GetPleatCount(), 0);
    EXPECT_EQ(Bytes(), snapshot);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), 1);
  }
}

// With nothing picked, a click on a dart selects it and a right click clears the selection.
TEST_F(CommonPleatTest, SelectsADartByAClickInIt) {
  Pick({"", GToolCommonPleat::kInnerDiamond, {"I1", "I2", "I3"}, false, false});
  RClickAt(tool, 0, 0);
  ASSERT_EQ(tool.IsIdeal(), 1);
  ClickLocal(tool, 10, 17);
  EXPECT_EQ(piece->GetSelectObject(), piece->GetPleat(0));
  EXPECT_EQ(tool.IsIdeal(), 0);
  EXPECT_TRUE(tool.GetPicks().IsEmpty());
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), 2) << "a selection is no change of the document";
}

// The previews, in the piece's frame with the blue pen; the hatched diamond stands twice as wide
// as the dart starts.
TEST_F(CommonPleatTest, PreviewsEachPickState) {
  struct Case {
    const char* name;
    std::vector<const char*> picks;
    int fills;
    int lines;
    int polygons;  // outlines drawn closed (the diamonds)
  } const cases[] = {{"first point", {"V"}, 0, 1, 0},
                     {"two outline points", {"V", "B3"}, 1, 3, 0},
                     {"outline and inside", {"V", "I1"}, 1, 0, 1},
                     {"first inside", {"I1"}, 0, 1, 0},
                     {"two inside", {"I1", "I2"}, 1, 0, 1}};
  const GPoint x(12, 20);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    for (const char* name : k.picks) Click(tool, name);
    MoveLocal(tool, x.x, x.y);
    GRecordingDC rec;
    tool.OnDraw(&rec);
    EXPECT_EQ(rec.Count(GPrimitiveKind::FilledPolygon), k.fills);
    EXPECT_EQ(rec.Count(GPrimitiveKind::Line), k.lines);
    EXPECT_EQ(rec.Count(GPrimitiveKind::Polygon) + rec.Count(GPrimitiveKind::Polyline), k.polygons);
    for (const GRecordedPrimitive& p : rec.GetPrimitives()) EXPECT_EQ(p.pen.GetColor(), RGB(100, 100, 255));
    if (k.fills) {
      const GRecordedPrimitive* fill = rec.OfKind(GPrimitiveKind::FilledPolygon).front();
      std::vector<GPoint> expected;
      const GPoint& p1 = *Named(k.picks[0]);
      const GPoint& p2 = *Named(k.picks[1]);
      if (k.picks.size() == 2 && std::string(k.picks[1]) == "B3") {
        expected = {p1, p2, x};
      } else if (std::string(k.picks[0]) == "V") {
        expected = {LeftOf(p1, p2, p1, 10), LeftOf(p2, x, p2, 12), x, LeftOf(p2, x, p2, -12), LeftOf(p1, p2, p1, -10)};
      } else {
        expected = {p1, LeftOf(p1, p2, p2, 10), x, LeftOf(p1, p2, p2, -10)};
      }
      ASSERT_GE(fill->local.size(), expected.size());
      for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_POINT_NEAR(GPoint(fill->local[i].x, fill->local[i].y), expected[i], 1e-12) << i;
      }
    }
    tool.Exit();
  }
}
}  // namespace
