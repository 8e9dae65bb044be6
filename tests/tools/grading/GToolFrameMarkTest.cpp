// Frame grading from events: frames defined by two clicks (redefined, one point twice),
// deleted by a right and a left click, shown with Ctrl; the nest each frame gives, point by
// point at every size; refusals, undo steps and the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GPieceBuilder.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "render/GRecordingDC.h"
#include "support/CUndoManage.h"
#include "support/ToolFixture.h"
#include "tools/grading/GToolFrameMark.h"
#include "tools/grading/GradingFileRoundTrip.h"

namespace {
// The piece a (0, 0), b (20, 0), m (25, 15), c (20, 30), d (0, 30) at global (10, 10), outline
// a b m c d. Rules per size step: a and b stay, c and d rise by 2; m has none.
class FrameMarkTest : public ToolFixture {
 protected:
  void SetUp() override {
    GPieceBuilder build(doc, "front", GCoordinate(10, 10));
    GPoint* a = build.Point("a", 0, 0);
    GPoint* b = build.Point("b", 20, 0);
    GPoint* m = build.Point("m", 25, 15);
    GPoint* c = build.Point("c", 20, 30);
    GPoint* d = build.Point("d", 0, 30);
    piece = build.Outline({a, b, m, c, d});
    piece->CreateSewStruct();
    piece->CreatePatternMark();
    for (const auto& [name, rise] : {std::pair{"a", 0.0}, {"b", 0.0}, {"c", 2.0}, {"d", 2.0}}) {
      MarkPointSut rule;
      rule.SetPoint(NamedIn(piece, name));
      rule.GetDataY()->SetValue(rise);
      piece->GetMakData()->AddMarkPoint(rule);
    }
    piece->CreateMark();
    Start(piece);
    doc.SetModifiedFlag(0);
    tool.Enter();
  }

  GMarkData& Data() const { return *piece->GetMakData(); }
  // The frames as "first-second" names, in order.
  std::vector<std::string> Frames() const {
    std::vector<std::string> names;
    for (int i = 0; i < Data().GetMarkFrameCount(); ++i) {
      const GFrameData* f = Data().GetAtFrameData(i);
      names.push_back(f->GetFirst()->GetName().str() + "-" + f->GetSecond()->GetName().str());
    }
    return names;
  }
  void ClickPoints(const std::vector<std::string>& names) {
    for (const std::string& name : names) Click(tool, name);
  }
  // A right click on the middle of the segment between two points.
  void RClickBetween(const std::string& first, const std::string& second) {
    const GPoint g = Global((Named(first)->x + Named(second)->x) / 2, (Named(first)->y + Named(second)->y) / 2);
    RClickAt(tool, g.x, g.y);
  }
  // The outline of a size has a vertex at (x, y) (the piece's frame).
  static bool HasVertex(const GOutline& outline, double x, double y) {
    for (int i = 0; i < outline.GetSize(); ++i) {
      if (std::abs(outline.GetX(i) - x) < 1e-9 && std::abs(outline.GetY(i) - y) < 1e-9) return true;
    }
    return false;
  }

  GPattern* piece = nullptr;
  GToolFrameMark tool{&doc, &view};
};

TEST_F(FrameMarkTest, TwoClicksDefineAFrameAndAFrameOnTheFirstPointIsRedefined) {
  const int undoCount = GetUndoManage()->GetUndoCount();
  ClickPoints({"b"});
  EXPECT_EQ(tool.GetFirstPoint(), Named("b"));
  EXPECT_EQ(Data().GetMarkFrameCount(), 0);
  ClickPoints({"c"});
  EXPECT_EQ(Frames(), std::vector<std::string>{"b-c"});
  EXPECT_EQ(tool.GetFirstPoint(), nullptr);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  const GFrameData* frame = Data().GetAtFrameData(0);
  ClickPoints({"b", "b"});  // one point twice: the same frame, redefined
  EXPECT_EQ(Frames(), std::vector<std::string>{"b-b"});
  EXPECT_EQ(Data().GetAtFrameData(0), frame);
  ClickPoints({"c", "a"});
  EXPECT_EQ(Frames(), (std::vector<std::string>{"b-b", "c-a"}));
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 3);
  EXPECT_EQ(tool.IsIdeal(), TRUE);
}

TEST_F(FrameMarkTest, ARightClickMarksAFrameAndTheNextLeftClickAnywhereDeletesIt) {
  ClickPoints({"b", "c", "d", "a"});
  const auto before = Bytes();
  RClickBetween("d", "a");
  ASSERT_NE(tool.GetDeletionFrame(), nullptr);
  EXPECT_EQ(tool.GetDeletionFrame(), Data().GetAtFrameData(1));
  EXPECT_EQ(tool.IsIdeal(), FALSE);
  RClickAt(tool, 0, -50);  // a second right click unmarks it
  EXPECT_EQ(tool.GetDeletionFrame(), nullptr);
  RClickBetween("d", "a");
  ClickLocal(tool, 10, 10);  // away from every point
  EXPECT_EQ(Frames(), std::vector<std::string>{"b-c"});
  EXPECT_EQ(tool.GetDeletionFrame(), nullptr);
  EXPECT_EQ(tool.GetFirstPoint(), nullptr);  // the click picked nothing
  tool.Exit();
  ExpectUndoRedoBytes(before);
}

TEST_F(FrameMarkTest, CtrlShowsEveryFrameAndOtherwiseOnlyTheFrameOfThePointUnderTheMouse) {
  ClickPoints({"b", "c", "d", "a"});
  auto framesDrawn = [this] {
    GRecordingDC dc;
    tool.OnDraw(&dc);
    int segments = 0;
    for (const GRecordedPrimitive* line : dc.OfKind(GPrimitiveKind::Line)) {
      segments += line->pen.GetColor() == GToolFrameMark::kFrameColor;
    }
    return segments;
  };
  MoveLocal(tool, 10, 10);
  EXPECT_EQ(framesDrawn(), 0);
  MoveLocal(tool, Named("d")->x, Named("d")->y);
  EXPECT_EQ(tool.GetHotFrame(), Data().GetAtFrameData(1));
  EXPECT_EQ(framesDrawn(), 1);
  events.KeyDown(tool, VK_CONTROL);
  EXPECT_TRUE(tool.ShowsAllFrames());
  EXPECT_EQ(framesDrawn(), 2);
  events.KeyUp(tool, VK_CONTROL);
  EXPECT_FALSE(tool.ShowsAllFrames());
  EXPECT_EQ(framesDrawn(), 1);
}

// m lies in the frame's stretch of outline or not; in size i (k = i - 2 steps from the base M)
// b stays at (20, 0) and c rises to (20, 30 + 2k).
TEST_F(FrameMarkTest, TheNestWithAFrameKeepsTheStretchsShapeAtEverySize) {
  struct Case {
    const char* what;
    std::vector<std::string> clicks;
    // Where m goes in the size k steps from the base.
    double (*mx)(double k);
    double (*my)(double k);
  };
  const Case cases[] = {
      // Carried along the contour halfway between b and c: up by k.
      {"no frame", {}, [](double) { return 25.0; }, [](double k) { return 15 + k; }},
      // Scaled about b with the segment b-c, by (30 + 2k) / 30.
      {"frame b-c", {"b", "c"}, [](double k) { return 20 + 5 * (30 + 2 * k) / 30; },
       [](double k) { return 15 * (30 + 2 * k) / 30; }},
      // The whole outline after b moves with b, which stays; a, c, d keep their rules.
      {"frame b-b", {"b", "b"}, [](double) { return 25.0; }, [](double) { return 15.0; }},
      // The stretch from c on to b holds d and a, not m.
      {"frame c-b", {"c", "b"}, [](double) { return 25.0; }, [](double k) { return 15 + k; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    while (Data().GetMarkFrameCount() > 0) Data().DeleteMarkFrame(Data().GetAtFrameData(0));
    piece->CreateMark();
    ClickPoints(c.clicks);
    const GMarkNest& nest = piece->GetMarkNest();
    ASSERT_EQ(nest.GetCount(), 5);
    const int base = piece->GetPatternMark()->GetBaseIndex();
    for (int size = 0; size < nest.GetCount(); ++size) {
      const double k = size - base;
      const GOutline& outline = *nest.GetAt(size);
      EXPECT_TRUE(HasVertex(outline, c.mx(k), c.my(k))) << "m, size " << size;
      EXPECT_TRUE(HasVertex(outline, 20, 0)) << "b, size " << size;
      EXPECT_TRUE(HasVertex(outline, 20, 30 + 2 * k)) << "c, size " << size;
      EXPECT_TRUE(HasVertex(outline, 0, 30 + 2 * k)) << "d, size " << size;
    }
  }
}

TEST_F(FrameMarkTest, RefusedClicksChangeNothing) {
  ClickPoints({"b", "c"});
  ExpectRefusals(tool, {
      {"a click away from every point", [&] { ClickLocal(tool, 10, 10); }},
      {"a right click abandons the first point", [&] { ClickPoints({"d"}); RClickAt(tool, 0, -50); }},
      {"a right click away from every frame", [&] { RClickAt(tool, 0, -50); }},
      {"a double click on a piece with its structures", [&] { DblClickLocal(tool, 10, 10); }},
  });
}

TEST_F(FrameMarkTest, FramesSaveAndReloadAsTheyWereAndGoWithTheirPoints) {
  ClickPoints({"b", "c", "d", "d"});
  GDocument loaded;
  ExpectFileRoundTrip(doc, loaded);
  ASSERT_EQ(loaded.GetTopLayer()->GetPatterns().size(), 1u);
  const GMarkData& data = *loaded.GetTopLayer()->GetPatterns()[0]->GetMakData();
  ASSERT_EQ(data.GetMarkFrameCount(), 2);
  EXPECT_EQ(data.GetAtFrameData(1)->GetFirst()->GetName().str(), "d");
  EXPECT_EQ(data.GetAtFrameData(1)->GetSecond(), data.GetAtFrameData(1)->GetFirst());
  // Deleting a frame's point deletes the frame.
  tool.Exit();
  GLayer::DeleteObject(piece, Named("c"));
  EXPECT_EQ(Frames(), std::vector<std::string>{"d-d"});
}
}  // namespace
