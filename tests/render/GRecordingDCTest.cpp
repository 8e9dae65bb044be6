// The recording backend: every primitive with its points in both coordinate systems, its pen,
// brush, frame and draw mode; and what a real tool's OnDraw leaves in it.
#include "render/GRecordingDC.h"

#include <gtest/gtest.h>

#include <cmath>

#include "app/GPieceBuilder.h"
#include "support/ToolFixture.h"
#include "tools/piece/GToolMirrorPattern.h"

namespace {
void ExpectPoint(const GRecordedPrimitive::Point& p, double x, double y) {
  EXPECT_NEAR(p.x, x, 1e-9);
  EXPECT_NEAR(p.y, y, 1e-9);
}
}  // namespace

TEST(RecordingDCTest, KeepsEveryPrimitiveWithPenBrushAndFrame) {
  GRecordingDC dc;
  CPen red(PS_DASH, 2, 0x0000FF);
  CBrush hatch(HS_CROSS, 0x00FF00);
  dc.SelectObject(&red);
  dc.SelectObject(&hatch);
  dc.SetDrawMode(7);
  dc.SaveCoord();
  dc.Attach(GCoordinate(10, 20, 90));  // local (1, 0) is global (10, 21)
  const double xs[3] = {0, 1, 1};
  const double ys[3] = {0, 0, 2};
  dc.DrawLine(0, 0, 1, 0, 0, 1);
  dc.DrawPolyline(xs, ys, 3);
  dc.FillPolygon(xs, ys, 3);
  dc.DrawCircle(1, 0, 0.5);
  dc.RestoreCoord();
  dc.SelectObject(static_cast<CPen*>(nullptr));
  dc.DrawText(3, 4, "A");
  dc.DrawPointMark(5, 6);
  dc.DrawIcon(7, 8, 8004);

  const auto& all = dc.GetPrimitives();
  ASSERT_EQ(all.size(), 7u);
  const GRecordedPrimitive& line = all[0];
  EXPECT_EQ(line.kind, GPrimitiveKind::Line);
  ExpectPoint(line.local[1], 1, 0);
  ExpectPoint(line.global[0], 10, 20);
  ExpectPoint(line.global[1], 10, 21);
  EXPECT_EQ(line.style, GDC::kLineArrow);
  EXPECT_EQ(line.startStyle, GDC::kLinePlain);
  EXPECT_EQ(line.pen.GetStyle(), PS_DASH);
  EXPECT_EQ(line.pen.GetWidth(), 2);
  EXPECT_EQ(line.pen.GetColor(), 0x0000FFu);
  EXPECT_EQ(line.brush.GetStyle(), BS_HATCHED);
  EXPECT_EQ(line.brush.GetHatch(), HS_CROSS);
  EXPECT_EQ(line.drawMode, 7);
  EXPECT_EQ(line.frame, GCoordinate(10, 20, 90));

  EXPECT_EQ(all[1].kind, GPrimitiveKind::Polyline);
  ASSERT_EQ(all[1].global.size(), 3u);
  ExpectPoint(all[1].global[2], 8, 21);
  EXPECT_EQ(all[2].kind, GPrimitiveKind::FilledPolygon);
  EXPECT_EQ(all[3].kind, GPrimitiveKind::Circle);
  EXPECT_DOUBLE_EQ(all[3].radius, 0.5);

  // After RestoreCoord the frame is global again; the null pen falls back to the default.
  const GRecordedPrimitive& text = all[4];
  EXPECT_EQ(text.kind, GPrimitiveKind::Text);
  EXPECT_EQ(text.text, "A");
  EXPECT_EQ(text.frame, GCoordinate());
  ExpectPoint(text.global[0], 3, 4);
  EXPECT_EQ(text.pen.GetColor(), 0u);
  EXPECT_EQ(all[5].kind, GPrimitiveKind::PointMark);
  EXPECT_EQ(all[6].iconId, 8004u);
  EXPECT_EQ(dc.Count(GPrimitiveKind::Line), 1);
  EXPECT_EQ(dc.OfKind(GPrimitiveKind::Icon).size(), 1u);
}

TEST(RecordingDCTest, BoundsCoverCirclesAndSkipNonFinitePoints) {
  GRecordingDC dc;
  double x1, y1, x2, y2;
  EXPECT_FALSE(dc.GetBounds(x1, y1, x2, y2));
  dc.DrawCircle(0, 0, 2);
  dc.DrawPointMark(5, NAN);
  dc.DrawLine(1, 1, 4, -1, 0, 0);
  dc.DrawPolyline(nullptr, nullptr, 3);  // a bad call records nothing to measure
  ASSERT_TRUE(dc.GetBounds(x1, y1, x2, y2));
  EXPECT_DOUBLE_EQ(x1, -2);
  EXPECT_DOUBLE_EQ(y1, -2);
  EXPECT_DOUBLE_EQ(x2, 4);
  EXPECT_DOUBLE_EQ(y2, 2);
  EXPECT_TRUE(dc.GetPrimitives().back().global.empty());
}

namespace {
class RecordedFeedbackTest : public ToolFixture {
 protected:
  void SetUp() override {
    GPieceBuilder build(doc, "piece", GCoordinate(30, 5, 0));
    GPoint* a = build.Point("a", 0, 0);
    GPoint* b = build.Point("b", 0, 20);
    GPoint* c = build.Point("c", 10, 20);
    GPoint* d = build.Point("d", 10, 0);
    piece = build.Outline({a, b, c, d});
    Start(piece);
  }
  GPattern* piece = nullptr;
};
}  // namespace

// The mirror tool's rubber line from the first axis point to the cursor: one line, in the
// piece's frame, with the tools' feedback pen.
TEST_F(RecordedFeedbackTest, MirrorToolDrawsItsRubberLineInThePieceFrame) {
  GToolMirrorPattern tool(&doc, &view);
  tool.Enter();
  Click(tool, "a");
  MoveLocal(tool, 4, 9);
  GRecordingDC dc;
  tool.OnDraw(&dc);
  const auto lines = dc.OfKind(GPrimitiveKind::Line);
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_EQ(dc.GetPrimitives().size(), 1u);
  const GRecordedPrimitive& rubber = *lines[0];
  EXPECT_EQ(rubber.frame, piece->GetCoordinate());
  ExpectPoint(rubber.local[0], 0, 0);
  ExpectPoint(rubber.local[1], 4, 9);
  ExpectPoint(rubber.global[1], 34, 14);
  EXPECT_EQ(rubber.pen.GetStyle(), PS_SOLID);
  EXPECT_EQ(rubber.pen.GetWidth(), 1);
  EXPECT_EQ(rubber.pen.GetColor(), 0xFF6464u);
  // The tool leaves the context as it found it.
  EXPECT_EQ(dc.GetCoord(), GCoordinate());
  EXPECT_EQ(dc.GetPen().GetColor(), 0u);
  tool.Exit();
}
