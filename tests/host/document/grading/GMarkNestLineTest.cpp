// The nest with line rules and the scale record, checked point by point against the rules of
// docs/grading.md: a point on the left of a line moves across it by the spread interpolated
// at its place along the line, point and line shifts add, the scale about its point follows,
// and the base point correction comes last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"
#include "host/objects/GMath.h"
#include "host/toolbase/GApplicationState.h"

namespace {
constexpr double kExact = 1e-9;

class NestLineTest : public testing::Test {
 protected:
  NestLineTest() { GApplicationState::Reset(); }
  ~NestLineTest() override { GApplicationState::Reset(); }

  // A 40 x 60 rectangle A Q B C D (Q a quarter along the bottom edge), sizes XS to XL, base M.
  GPattern* Rectangle(GDocument& into) {
    GPieceBuilder b(into, "rect", GCoordinate(5, 7));
    corners = {b.Point("A", 0, 0), b.Point("Q", 10, 0), b.Point("B", 40, 0), b.Point("C", 40, 60),
               b.Point("D", 0, 60)};
    GPattern* piece = b.Outline(std::vector<GObject*>(corners.begin(), corners.end()));
    piece->CreatePatternMark();
    return piece;
  }

  static void AddLine(GPattern* piece, double x1, double y1, double x2, double y2, double d1, double d2) {
    MarkLineSut line;
    line.SetPoint1(GPoint(x1, y1));
    line.SetPoint2(GPoint(x2, y2));
    line.GetData1()->SetValue(d1);
    line.GetData2()->SetValue(d2);
    piece->GetMakData()->AddMarkLine(line);
  }

  // Whether the outline has a sample within kExact of (x, y).
  static bool HasSampleAt(const GOutline& outline, double x, double y) {
    for (int i = 0; i < outline.GetSize(); ++i) {
      if (GMath::Distance(outline.GetX(i), outline.GetY(i), x, y) < kExact) return true;
    }
    return false;
  }

  // Every size's outline is the five corners, each at base + k x its step (k the size steps
  // from the base size).
  void ExpectCorners(GPattern* piece, const std::vector<GPoint>& steps, const std::string& label) {
    piece->CreateMark();
    const GMarkNest& nest = piece->GetMarkNest();
    ASSERT_EQ(nest.GetCount(), 5) << label;
    for (int size = 0; size < 5; ++size) {
      const GOutline& outline = *nest.GetAt(size);
      const int k = size - 2;
      ASSERT_EQ(outline.GetSize(), 5) << label << ", size " << size;
      for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(HasSampleAt(outline, corners[i]->x + k * steps[i].x, corners[i]->y + k * steps[i].y))
            << label << ": " << corners[i]->GetName().str() << " in size " << size;
      }
    }
  }

  GDocument doc;
  std::vector<GPoint*> corners;
};

// Expected steps per corner A Q B C D, worked out from the rules by hand.
TEST_F(NestLineTest, PointsLeftOfALineMoveByTheSpreadAtTheirPlaceAndPointRulesAdd) {
  struct Line {
    double x1, y1, x2, y2, d1, d2;
  };
  struct Case {
    const char* label;
    std::vector<Line> lines;
    bool ruleOnA;  // A graded by (-1, -0.5) per step, which rule 2 carries to every corner
    std::vector<GPoint> steps;
  };
  const Case cases[] = {
      // Left of a line running right is above it: C and D rise by 1.
      {"across", {{-5, 30, 45, 30, 1, 1}}, false, {{0, 0}, {0, 0}, {0, 0}, {0, 1}, {0, 1}}},
      // The same line drawn the other way: its left is below, A Q B go down by 1.
      {"reversed", {{45, 30, -5, 30, 1, 1}}, false, {{0, -1}, {0, -1}, {0, -1}, {0, 0}, {0, 0}}},
      // A negative spread moves the left part over the line.
      {"shrinking", {{-5, 30, 45, 30, -0.5, -0.5}}, false, {{0, 0}, {0, 0}, {0, 0}, {0, -0.5}, {0, -0.5}}},
      // Down at x = 20 the left is x > 20; the spread runs from 0.5 at y = 70 to 1.5 at y = -10:
      // B (t = 70/80) 1.375, C (t = 10/80) 0.625.
      {"wedge", {{20, 70, 20, -10, 0.5, 1.5}}, false, {{0, 0}, {0, 0}, {1.375, 0}, {0.625, 0}, {0, 0}}},
      // Beyond its ends the spread is the nearer end's: the line from x = 10 to 30 at y = 30
      // gives D (t < 0) 1 and C (t > 1) 3.
      {"clamped", {{10, 30, 30, 30, 1, 3}}, false, {{0, 0}, {0, 0}, {0, 0}, {0, 3}, {0, 1}}},
      // Points on the line stay: A, Q and B lie on the bottom edge's line, C and D above it.
      {"on the line", {{-5, 0, 45, 0, 2, 2}}, false, {{0, 0}, {0, 0}, {0, 0}, {0, 2}, {0, 2}}},
      {"degenerate", {{10, 30, 10, 30, 2, 2}}, false, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}}},
      // Two lines and a point rule add up.
      {"combined",
       {{-5, 30, 45, 30, 1, 1}, {20, 70, 20, -10, 0.5, 1.5}},
       true,
       {{-1, -0.5}, {-1, -0.5}, {0.375, -0.5}, {-0.375, 0.5}, {-1, 0.5}}},
  };
  for (const Case& c : cases) {
    GDocument fresh;
    GPattern* piece = Rectangle(fresh);
    for (const Line& l : c.lines) AddLine(piece, l.x1, l.y1, l.x2, l.y2, l.d1, l.d2);
    if (c.ruleOnA) {
      MarkPointSut rule;
      rule.SetPoint(corners[0]);
      rule.GetDataX()->SetValue(-1);
      rule.GetDataY()->SetValue(-0.5);
      piece->GetMakData()->AddMarkPoint(rule);
    }
    ExpectCorners(piece, c.steps, c.label);
  }
}

// Per-size steps: the table on the first increment gives each step's pair (d1, d2).
TEST_F(NestLineTest, TableOnTheFirstIncrementGivesEachStep) {
  GPattern* piece = Rectangle(doc);
  AddLine(piece, -5, 30, 45, 30, 1, 1);
  GData2Array* table = piece->GetMakData()->GetAtMarkLine(0)->GetData1()->CreateRelData(4);
  const double steps[] = {0.5, 1, 2, 4};  // XS->S, S->M, M->L, L->XL
  for (int k = 0; k < 4; ++k) {
    GData2 entry;
    entry.SetValue(0, steps[k]);
    entry.SetValue(1, steps[k]);
    table->SetAt(k, entry);
  }
  piece->CreateMark();
  const double rise[] = {-1.5, -1, 0, 2, 6};  // summed from the base size M
  for (int size = 0; size < 5; ++size) {
    const GOutline& outline = *piece->GetMarkNest().GetAt(size);
    EXPECT_TRUE(HasSampleAt(outline, 40, 60 + rise[size])) << "C in size " << size;
    EXPECT_TRUE(HasSampleAt(outline, 0, 0)) << "A in size " << size;
  }
}

// Scaled about A by 10 % a step with the base point C held: P_i = f P - (f - 1) C with
// f = 1 + 0.1 k, A at the origin.
TEST_F(NestLineTest, ScaleAboutItsPointThenTheBasePointHeld) {
  GPattern* piece = Rectangle(doc);
  MarkScaleSut scale;
  scale.SetPoint(corners[0]);
  scale.GetValue()->SetValue(10);
  piece->GetMakData()->SetMarkScale(scale);
  piece->GetPatternMark()->SetBasePoint(corners[3]);
  piece->CreateMark();
  for (int size = 0; size < 5; ++size) {
    const double f = 1 + 0.1 * (size - 2);
    const GOutline& outline = *piece->GetMarkNest().GetAt(size);
    ASSERT_EQ(outline.GetSize(), 5);
    for (const GPoint* corner : corners) {
      EXPECT_TRUE(HasSampleAt(outline, f * corner->x - (f - 1) * 40, f * corner->y - (f - 1) * 60))
          << corner->GetName().str() << " in size " << size;
    }
  }
}

// The value counts within ±100 % a step, and a size the scale shrinks to nothing or turns
// inside out is left empty.
TEST_F(NestLineTest, ScaleBeyondItsRangeIsBoundedAndSizesWithoutAPositiveFactorAreEmpty) {
  GPattern* piece = Rectangle(doc);
  MarkScaleSut scale;
  scale.SetPoint(corners[0]);
  struct Case {
    double percent;
    std::vector<double> factors;  // XS to XL; 0 for an empty size
  };
  const Case cases[] = {{150, {0, 0, 1, 2, 3}}, {-60, {2.2, 1.6, 1, 0.4, 0}}, {-1e9, {3, 2, 1, 0, 0}}};
  for (const Case& c : cases) {
    scale.GetValue()->SetValue(c.percent);
    piece->GetMakData()->SetMarkScale(scale);
    piece->CreateMark();
    for (int size = 0; size < 5; ++size) {
      const GOutline& outline = *piece->GetMarkNest().GetAt(size);
      const double f = c.factors[static_cast<size_t>(size)];
      if (f == 0) {
        EXPECT_EQ(outline.GetSize(), 0) << c.percent << " in size " << size;
        continue;
      }
      EXPECT_TRUE(HasSampleAt(outline, 40 * f, 60 * f)) << c.percent << " in size " << size;
    }
  }
}

// On the sample skirt a line across the hip lifts everything above it, the hip curve's samples
// included, and leaves the hem; the slash points on the waist are no members and change
// nothing.
TEST_F(NestLineTest, CurvesAboveALineMoveWithItOnTheSampleSkirt) {
  GSampleDocument::Build(doc);
  GPattern* skirt = nullptr;
  for (GPattern* p : doc.GetTopLayer()->GetPatterns()) {
    if (p->GetName() == CString("Skirt")) skirt = p;
  }
  ASSERT_NE(skirt, nullptr);
  skirt->CreatePatternMark();
  AddLine(skirt, -5, 30, 35, 30, 0.75, 0.75);
  skirt->CreateMark();
  const GMarkNest& nest = skirt->GetMarkNest();
  ASSERT_EQ(nest.GetCount(), 5);
  const GOutline& base = *nest.GetAt(2);
  for (int size = 0; size < 5; ++size) {
    const GOutline& outline = *nest.GetAt(size);
    ASSERT_EQ(outline.GetSize(), base.GetSize()) << "size " << size;
    const double rise = 0.75 * (size - 2);
    for (int i = 0; i < base.GetSize(); ++i) {
      EXPECT_NEAR(outline.GetX(i), base.GetX(i), kExact) << i << " in size " << size;
      EXPECT_NEAR(outline.GetY(i), base.GetY(i) + (base.GetY(i) > 30 ? rise : 0.0), kExact)
          << i << " in size " << size;
    }
  }
}
}  // namespace
