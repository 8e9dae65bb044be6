/*
 * Checks how positions on a closed outline are sorted against a series of cuts: fixed, in a strip
 * between two neighbouring cuts, or beyond the last cut. The first tests feed bare positions to
 * the classifying calls as table rows. The rotation tests build small closed lists of points, look
 * up where each cut meets them, and expect the list to start at a fixed vertex or the call to
 * refuse. The last test goes from a point back to its cut. Members are compared by pointer, so
 * coordinates play no part.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "geometry/GOutlineList.h"
#include "host/objects/GPoint.h"
#include "tools/spread/GSpreadRegions.h"

namespace {
struct CutPositions {
  int first;
  int second;
};

// Sets the two indices and no point pointers, so the calls tested with these cuts must work from
// positions alone. The order of the pairs is the order of the cuts.
SpreadCutArray Cuts(std::initializer_list<CutPositions> positions) {
  SpreadCutArray cuts;
  for (const CutPositions& p : positions) {
    SpreadCutSut cut;
    cut.firstIndex = p.first;
    cut.secondIndex = p.second;
    cuts.push_back(cut);
  }
  return cuts;
}

// In the expected values, side 1 lies between the first ends of cuts `strip` and `strip` + 1, and
// side 2 between their second ends. Side 0 lies beyond the last cut, with `strip` the index of
// that cut. A pair of -1 covers fixed positions and cut points alike, so this result alone does
// not tell them apart.
struct ClassifyCase {
  const char* layout;
  SpreadCutArray cuts;
  int position;
  int strip;
  int side;
};

TEST(SpreadRegionsTest, ClassifiesEveryRegion) {
  // Three cuts across a list of 17 positions: cuts at 2-14, 4-12 and 6-10.
  const SpreadCutArray ladder = Cuts({{2, 14}, {4, 12}, {6, 10}});
  // Two cuts whose strips wrap past the end of the list: 14-4 and 16-2.
  const SpreadCutArray wrapping = Cuts({{14, 4}, {16, 2}});
  // In the ladder, position 3 lies between first ends 2 and 4, and 13 between second ends 12 and
  // 14, so both belong to strip 0. In the wrapping layout the last cut runs from 16 over the end
  // to 2, which puts 0 and 1 beyond it.
  const ClassifyCase cases[] = {
      {"ladder, before the first cut", ladder, 0, -1, -1},
      {"ladder, before the first cut", ladder, 1, -1, -1},
      {"ladder, closing position", ladder, 16, -1, -1},
      {"ladder, after b(0)", ladder, 15, -1, -1},
      {"ladder, a cut point", ladder, 2, -1, -1},
      {"ladder, a cut point", ladder, 12, -1, -1},
      {"ladder, strip 0 first side", ladder, 3, 0, 1},
      {"ladder, strip 0 second side", ladder, 13, 0, 2},
      {"ladder, strip 1 first side", ladder, 5, 1, 1},
      {"ladder, strip 1 second side", ladder, 11, 1, 2},
      {"ladder, beyond the last cut", ladder, 7, 2, 0},
      {"ladder, beyond the last cut", ladder, 9, 2, 0},
      {"wrapping, strip 0 first side", wrapping, 15, 0, 1},
      {"wrapping, strip 0 second side", wrapping, 3, 0, 2},
      {"wrapping, beyond the last cut past the end", wrapping, 0, 1, 0},
      {"wrapping, beyond the last cut past the end", wrapping, 1, 1, 0},
      {"wrapping, fixed", wrapping, 8, -1, -1},
      {"wrapping, a cut point", wrapping, 16, -1, -1},
      {"one cut: nothing moves", Cuts({{2, 8}}), 5, -1, -1},
      {"one cut: nothing moves", Cuts({{2, 8}}), 0, -1, -1},
  };
  for (const ClassifyCase& c : cases) {
    // 99 is no valid result, so a call that leaves an output unwritten fails even where -1 is
    // expected.
    int strip = 99, side = 99;
    GSpreadRegions::ClassifyOutlineIndex(strip, side, c.cuts, c.position);
    EXPECT_EQ(strip, c.strip) << c.layout << ", position " << c.position;
    EXPECT_EQ(side, c.side) << c.layout << ", position " << c.position;
  }
}

struct BeyondCase {
  const char* order;
  int p, q, r, s;  // a(0), b(0), a(n-1), b(n-1)
  int position;
  bool beyond;
};

// The arc meant is the one between r and s that avoids p and q, with its ends excluded. For p, q,
// r, s = 20, 30, 10, 40 the direct way from 10 to 40 meets the first cut, so the arc wraps: 45 and
// 5 are beyond, 25 is not. The list's length is not passed, so wrapping follows from the order of
// the positions.
TEST(SpreadRegionsTest, BeyondTheLastCutTakesTheArcBetweenItsEnds) {
  const BeyondCase cases[] = {
      {"q < s < r < p", 40, 10, 30, 20, 25, true},   {"q < s < r < p", 40, 10, 30, 20, 35, false},
      {"q < s < r < p", 40, 10, 30, 20, 30, false},  {"s < r < p < q", 30, 40, 20, 10, 15, true},
      {"s < r < p < q", 30, 40, 20, 10, 25, false},  {"r < p < q < s", 20, 30, 10, 40, 45, true},
      {"r < p < q < s", 20, 30, 10, 40, 5, true},    {"r < p < q < s", 20, 30, 10, 40, 25, false},
      {"p < q < s < r", 10, 20, 40, 30, 35, true},   {"p < q < s < r", 10, 20, 40, 30, 15, false},
      {"s < q < p < r", 30, 20, 40, 10, 45, true},   {"s < q < p < r", 30, 20, 40, 10, 5, true},
      {"s < q < p < r", 30, 20, 40, 10, 25, false},  {"q < p < r < s", 20, 10, 30, 40, 35, true},
      {"q < p < r < s", 20, 10, 30, 40, 45, false},  {"p < r < s < q", 10, 40, 20, 30, 25, true},
      {"p < r < s < q", 10, 40, 20, 30, 35, false},  {"r < s < q < p", 40, 30, 10, 20, 15, true},
      {"r < s < q < p", 40, 30, 10, 20, 25, false},
      // The last cut crossing the first one, and a last cut sharing an end with the first.
      {"p < s < r < q", 10, 40, 30, 20, 25, false},  {"r = p", 10, 40, 10, 30, 20, false},
  };
  for (const BeyondCase& c : cases) {
    const SpreadCutArray cuts = Cuts({{c.p, c.q}, {c.r, c.s}});
    EXPECT_EQ(GSpreadRegions::IsBeyondLastCut(cuts, c.position), c.beyond) << c.order << ", position " << c.position;
  }
  // With fewer than two cuts nothing is beyond, even position 5 between the ends of 2-8.
  EXPECT_FALSE(GSpreadRegions::IsBeyondLastCut(Cuts({{2, 8}}), 5));
  EXPECT_FALSE(GSpreadRegions::IsBeyondLastCut(SpreadCutArray(), 5));
}

class RotateTest : public testing::Test {
 protected:
  // The fixture owns the points through unique_ptr, so the returned pointers stay valid while the
  // vector grows.
  GPoint* Make() {
    points.push_back(std::make_unique<GPoint>(0, 0));
    return points.back().get();
  }
  static std::vector<GObject*> Members(const GOutlineList& list) {
    std::vector<GObject*> members;
    for (int i = 0; i < list.GetSize(); ++i) members.push_back(list.At(i));
    return members;
  }
  static GOutlineList ListOf(std::initializer_list<GPoint*> members) {
    GOutlineList list;
    for (GPoint* p : members) list.items.Add(p);
    return list;
  }
  // Cuts a0-b0 and a1-b1 at the first positions of their points in the list.
  static SpreadCutArray TwoCuts(const GOutlineList& list, GPoint* a0, GPoint* b0, GPoint* a1, GPoint* b1) {
    SpreadCutArray cuts(2);
    cuts[0].first = a0, cuts[0].second = b0, cuts[1].first = a1, cuts[1].second = b1;
    for (SpreadCutSut& cut : cuts) {
      // Running backwards lets the lowest index win. A closed list holds its starting point twice:
      // with a0 at 0 and 6, firstIndex is set to 6 and then to 0.
      for (int i = list.GetSize() - 1; i >= 0; --i) {
        if (list.At(i) == cut.first) cut.firstIndex = i;
        if (list.At(i) == cut.second) cut.secondIndex = i;
      }
    }
    return cuts;
  }
  std::vector<std::unique_ptr<GPoint>> points;
};

// The cuts take positions 0-4 and 1-3, leaving position 5 as the first fixed vertex. The list
// keeps its seven entries, because `fixed` is repeated to close it. The indices in `cuts` still
// describe the old order: a0 is recorded at 0 but now stands at 1.
TEST_F(RotateTest, StartsAtTheFirstFixedVertex) {
  GPoint *a0 = Make(), *a1 = Make(), *inner = Make(), *b1 = Make(), *b0 = Make(), *fixed = Make();
  GOutlineList list = ListOf({a0, a1, inner, b1, b0, fixed, a0});
  const SpreadCutArray cuts = TwoCuts(list, a0, b0, a1, b1);
  ASSERT_TRUE(GSpreadRegions::RotateOutlineToFixedVertex(list, cuts));
  // `inner` lies beyond the last cut; the doubled closing a0 is dropped.
  EXPECT_EQ(Members(list), (std::vector<GObject*>{fixed, a0, a1, inner, b1, b0, fixed}));
}

TEST_F(RotateTest, AListStartingAtAFixedVertexStaysAsItIs) {
  GPoint *fixed = Make(), *a0 = Make(), *a1 = Make(), *b1 = Make(), *b0 = Make();
  GOutlineList list = ListOf({fixed, a0, a1, b1, b0, fixed});
  const SpreadCutArray cuts = TwoCuts(list, a0, b0, a1, b1);
  ASSERT_TRUE(GSpreadRegions::RotateOutlineToFixedVertex(list, cuts));
  EXPECT_EQ(Members(list), (std::vector<GObject*>{fixed, a0, a1, b1, b0, fixed}));
}

// The closing a0 at position 5 matches no recorded index, since its cut holds 0, yet it must not
// pass for a fixed vertex.
TEST_F(RotateTest, FailsWithoutAFixedVertex) {
  // Every vertex is a cut point, or lies in a strip or beyond the last cut.
  GPoint *a0 = Make(), *a1 = Make(), *inner = Make(), *b1 = Make(), *b0 = Make();
  GOutlineList list = ListOf({a0, a1, inner, b1, b0, a0});
  const SpreadCutArray cuts = TwoCuts(list, a0, b0, a1, b1);
  EXPECT_FALSE(GSpreadRegions::RotateOutlineToFixedVertex(list, cuts));
  EXPECT_EQ(list.GetSize(), 6);
}

// The result pairs the cut's index with 1 for its first point or 2 for its second. The lower cut
// wins whichever end matches: p is the second point of cut 0 and the first of cut 1, and gives 0
// and 2. A point on no cut gives -1 for both.
TEST(SpreadRegionsTest, FindCutOfPointTakesTheFirstCutAndItsFirstPoint) {
  GPoint p, q, r, other;
  SpreadCutArray cuts(3);
  cuts[0].first = &q, cuts[0].second = &p;
  cuts[1].first = &p, cuts[1].second = &r;
  cuts[2].first = &r, cuts[2].second = &q;
  struct {
    GPoint* point;
    int cut, end;
  } const cases[] = {{&p, 0, 2}, {&q, 0, 1}, {&r, 1, 2}, {&other, -1, -1}};
  for (const auto& c : cases) {
    int cut = 99, end = 99;
    GSpreadRegions::FindCutOfPoint(cut, end, cuts, c.point);
    EXPECT_EQ(cut, c.cut);
    EXPECT_EQ(end, c.end);
  }
}
}  // namespace
