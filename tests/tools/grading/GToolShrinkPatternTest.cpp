// Shrinkage from events: records made by four clicks, their ratio edited by a click (also while
// a record is half picked), marked by a right click and deleted by the next left click; the
// nest each ratio gives, size by size, with grading rules and a base point; refused ratios,
// cancelled dialogs, undo steps and the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "host/document/GShrinkDataArray.h"
#include "support/CUndoManage.h"
#include "tools/grading/GToolShrinkPattern.h"
#include "tools/grading/GradingFileRoundTrip.h"
#include "tools/grading/GradingToolFixture.h"

namespace {
// The piece of the grading fixture: a (0, 0), b (20, 0), c (20, 30), d (0, 30), inner points
// p (5, 10) and q (13, 10).
class ShrinkPatternTest : public GradingFixture<GToolShrinkPattern> {
 protected:
  void SetUp() override {
    GradingFixture::SetUp();
    piece->CreateMark();
    Start(piece);  // the undo check point with the nest
    doc.SetModifiedFlag(0);
    tool.Enter();
  }

  GShrinkDataArray& Records() const { return *piece->GetShrinkData(); }
  // Four clicks with the ratio dialog answered by `answer`.
  void MakeRecord(const std::vector<std::string>& names, const std::string& answer) {
    dialogs.Queue(answer);
    for (const std::string& name : names) Click(tool, name);
  }
  // A click on the side a-d of the record from a-b to d-c, which edits the ratio.
  void ClickRecord(const std::string& answer) {
    dialogs.Queue(answer);
    ClickLocal(tool, 0, 15);
  }
  void AddRule(const std::string& name, double dy) {
    MarkPointSut rule;
    rule.SetPoint(Named(name));
    rule.GetDataY()->SetValue(dy);
    piece->GetMakData()->AddMarkPoint(rule);
  }
  // The outline of size `size` has a vertex at (x, y), in the piece's frame, within 1e-9.
  ::testing::AssertionResult HasVertex(int size, double x, double y) const {
    const GOutline& outline = *piece->GetMarkNest().GetAt(size);
    for (int i = 0; i < outline.GetSize(); ++i) {
      if (std::abs(outline.GetX(i) - x) < 1e-9 && std::abs(outline.GetY(i) - y) < 1e-9) {
        return ::testing::AssertionSuccess();
      }
    }
    return ::testing::AssertionFailure() << "no vertex at (" << x << ", " << y << ") in size " << size;
  }
  int Base() const { return piece->GetPatternMark()->GetBaseIndex(); }
  // The stretch a ratio in percent gives: 100 / (100 - ratio).
  static double Factor(double ratio) { return 100.0 / (100.0 - ratio); }
};

TEST_F(ShrinkPatternTest, FourClicksMakeARecordAfterItsRatioIsAsked) {
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  const int sizes[] = {GToolShrinkPattern::kBeginFirst, GToolShrinkPattern::kBeginPair,
                       GToolShrinkPattern::kEndFirst};
  const char* names[] = {"a", "b", "d"};
  for (int i = 0; i < 3; ++i) {
    Click(tool, names[i]);
    EXPECT_EQ(tool.GetPicks().GetSize(), sizes[i]) << names[i];
  }
  EXPECT_EQ(Records().GetShrinkDataCount(), 0);
  dialogs.Queue("3");
  Click(tool, "c");
  EXPECT_EQ(dialogs.GetOpened().back(), "value: shrinkage");
  ASSERT_EQ(Records().GetShrinkDataCount(), 1);
  const GShrinkData& record = *Records().GetAtShrinkData(0);
  for (int i = 0; i < GShrinkData::kPoints; ++i) {
    EXPECT_EQ(record.GetPoint(i), Named(std::string(1, "abdc"[i]))) << i;
  }
  EXPECT_DOUBLE_EQ(record.GetRatio()->GetValue(), 3.0);
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolShrinkPattern::kNoPick);
  EXPECT_EQ(doc.IsModified(), 1);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  ExpectUndoRedoBytes(before);
}

// The record from the pair a-b to the pair d-c stretches the piece along y from y = 0 to y = 30
// by 100 / (100 - r); a click on it edits r, one undo step each.
TEST_F(ShrinkPatternTest, TheNestIsStretchedBetweenThePairsByTheRatio) {
  MakeRecord({"a", "b", "d", "c"}, "0");
  const double ratios[] = {0.0, 3.0, -2.0, 50.0, 99.0, -99.0};
  for (double ratio : ratios) {
    SCOPED_TRACE(ratio);
    const auto before = Bytes();
    ClickRecord(std::to_string(ratio));
    EXPECT_DOUBLE_EQ(Records().GetAtShrinkData(0)->GetRatio()->GetValue(), ratio);
    if (ratio != 0.0) {
      ExpectUndoRedoBytes(before);
      piece = doc.GetCurrPattern();  // undo and redo replaced the document's objects
    }
    const double top = 30 * Factor(ratio);
    for (int size = 0; size < piece->GetMarkNest().GetCount(); ++size) {
      EXPECT_TRUE(HasVertex(size, 0, 0));
      EXPECT_TRUE(HasVertex(size, 20, 0));
      EXPECT_TRUE(HasVertex(size, 20, top));
      EXPECT_TRUE(HasVertex(size, 0, top));
    }
  }
}

// a and b stay, c and d rise by 1 a size step, so the end pair lies at y = 30 + k in the size
// k steps from the base, which is stretched to f (30 + k); with the base point at d the whole
// size moves back so that d stays at (0, 30).
TEST_F(ShrinkPatternTest, EachSizeIsStretchedBetweenItsGradedPairsAndTheBasePointStays) {
  AddRule("a", 0);
  AddRule("b", 0);
  AddRule("c", 1);
  AddRule("d", 1);
  const double f = Factor(4);
  struct Case {
    const char* what;
    GPoint* basePoint;
  };
  for (const Case& c : {Case{"no base point", nullptr}, Case{"base point d", Named("d")}}) {
    SCOPED_TRACE(c.what);
    piece->GetPatternMark()->SetBasePoint(c.basePoint);
    piece->CreateMark();
    if (Records().GetShrinkDataCount() == 0) MakeRecord({"a", "b", "d", "c"}, "4");
    piece->CreateMark();
    for (int size = 0; size < piece->GetMarkNest().GetCount(); ++size) {
      const double k = size - Base();
      const double lift = c.basePoint ? f * (30 + k) - 30 : 0.0;
      EXPECT_TRUE(HasVertex(size, 0, -lift));
      EXPECT_TRUE(HasVertex(size, 20, -lift));
      EXPECT_TRUE(HasVertex(size, 20, f * (30 + k) - lift));
      EXPECT_TRUE(HasVertex(size, 0, f * (30 + k) - lift));
    }
  }
}

// The pairs p-q (y = 10) and d-c (y = 30): below the begin pair nothing moves, the band
// between the pairs is stretched, and beyond the end pair everything moves by the band's
// growth. A record whose pairs share their midpoint stretches nothing.
TEST_F(ShrinkPatternTest, OnlyTheBandBetweenThePairsIsStretched) {
  MakeRecord({"p", "q", "d", "c"}, "20");
  const double f = Factor(20);
  const double mid = (5.0 + 13.0) / 2;
  // From the begin station (9, 10) towards the end station (10, 30).
  const double ux = (10 - mid) / std::hypot(10 - mid, 20.0), uy = 20 / std::hypot(10 - mid, 20.0);
  const double band = std::hypot(10 - mid, 20.0);
  auto moved = [&](double x, double y, double& mx, double& my) {
    const double along = std::clamp((x - mid) * ux + (y - 10) * uy, 0.0, band);
    mx = x + (f - 1) * along * ux;
    my = y + (f - 1) * along * uy;
  };
  for (int size = 0; size < piece->GetMarkNest().GetCount(); ++size) {
    EXPECT_TRUE(HasVertex(size, 0, 0));
    EXPECT_TRUE(HasVertex(size, 20, 0));
    for (const auto& [x, y] : {std::pair{20.0, 30.0}, {0.0, 30.0}}) {
      double mx, my;
      moved(x, y, mx, my);
      EXPECT_TRUE(HasVertex(size, mx, my));
    }
  }
  Records().RemoveAtShrinkData(0);
  MakeRecord({"a", "c", "b", "d"}, "20");
  piece->CreateMark();
  EXPECT_TRUE(HasVertex(Base(), 20, 30));
}

TEST_F(ShrinkPatternTest, ARatioThatLeavesNoFabricOrDoublesItIsRefusedAndChangesNothing) {
  MakeRecord({"a", "b", "d", "c"}, "3");
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  doc.SetModifiedFlag(0);
  for (const char* answer : {"100", "150", "-100", "1e6", "200/2"}) {
    SCOPED_TRACE(answer);
    MakeRecord({"a", "b", "d", "c"}, answer);
    ClickRecord(answer);
    ASSERT_EQ(dialogs.GetRefused().size(), 2u);
    for (const GScriptedDialogs::Refusal& refusal : dialogs.GetRefused()) {
      EXPECT_EQ(refusal.reason, GToolShrinkPattern::kRatioExpected);
    }
    EXPECT_EQ(TakeRefusedAnswers(), (std::vector<std::string>{answer, answer}));
    EXPECT_EQ(Records().GetShrinkDataCount(), 1);
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
    EXPECT_EQ(tool.IsIdeal(), TRUE);
  }
}

TEST_F(ShrinkPatternTest, RefusedClicksAndCancelledDialogsChangeNothing) {
  MakeRecord({"a", "b", "d", "c"}, "3");
  ExpectRefusals(tool, {
      {"a click away from every point and record", [&] { ClickLocal(tool, 10, 20); }},
      {"the ratio of a new record cancelled", [&] { MakeRecord({"a", "b", "c", "d"}, "cancel"); }},
      {"the ratio of a record cancelled", [&] { ClickRecord("cancel"); }},
      {"picks abandoned by a right click", [&] {
         Click(tool, "p");
         Click(tool, "q");
         RClickAt(tool, 0, -50);
       }},
      {"a right click away from every record", [&] { RClickAt(tool, 0, -50); }},
      {"a record marked, then unmarked", [&] {
         RClickAt(tool, Global(0, 15).x, Global(0, 15).y);
         RClickAt(tool, 0, -50);
       }},
  });
}

TEST_F(ShrinkPatternTest, AClickOnARecordEditsItsRatioWhileTheHalfPickedRecordKeepsItsPicks) {
  MakeRecord({"a", "b", "d", "c"}, "3");
  Click(tool, "p");
  Click(tool, "q");
  ClickRecord("5");
  EXPECT_DOUBLE_EQ(Records().GetAtShrinkData(0)->GetRatio()->GetValue(), 5.0);
  ASSERT_EQ(tool.GetPicks().GetSize(), GToolShrinkPattern::kBeginPair);
  EXPECT_EQ(tool.GetPicks().PointAt(1), Named("q"));
  // The same point may stand in both pairs.
  Click(tool, "q");
  MakeRecord({"c"}, "2");
  ASSERT_EQ(Records().GetShrinkDataCount(), 2);
  EXPECT_EQ(Records().GetAtShrinkData(1)->GetPoint(2), Named("q"));
}

TEST_F(ShrinkPatternTest, ARightClickAbandonsPicksThenUnmarksThenMarksAndALeftClickDeletes) {
  MakeRecord({"a", "b", "d", "c"}, "3");
  const GPoint onRecord = Global(0, 15);
  Click(tool, "p");
  RClickAt(tool, onRecord.x, onRecord.y);  // abandons the pick, marks nothing
  EXPECT_EQ(tool.GetPicks().GetSize(), GToolShrinkPattern::kNoPick);
  EXPECT_EQ(tool.GetDeletionRecord(), nullptr);
  RClickAt(tool, onRecord.x, onRecord.y);
  EXPECT_EQ(tool.GetDeletionRecord(), Records().GetAtShrinkData(0));
  RClickAt(tool, onRecord.x, onRecord.y);  // unmarks
  EXPECT_EQ(tool.GetDeletionRecord(), nullptr);
  RClickAt(tool, onRecord.x, onRecord.y);
  const auto before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  ClickLocal(tool, 10, 20);  // anywhere
  EXPECT_EQ(Records().GetShrinkDataCount(), 0);
  EXPECT_EQ(tool.IsIdeal(), TRUE);
  EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount + 1);
  for (int size = 0; size < piece->GetMarkNest().GetCount(); ++size) EXPECT_TRUE(HasVertex(size, 0, 30));
  ExpectUndoRedoBytes(before);
}

TEST_F(ShrinkPatternTest, RecordsSaveAndReloadAndGoWithTheirPoints) {
  MakeRecord({"a", "b", "d", "c"}, "3");
  MakeRecord({"a", "d", "b", "b"}, "-1.5");
  GDocument loaded;
  const std::string text = ExpectFileRoundTrip(doc, loaded);
  const GPattern* front = loaded.GetTopLayer()->GetPatterns()[0];
  ASSERT_EQ(front->GetShrinkData()->GetShrinkDataCount(), 2);
  const GShrinkData& second = *front->GetShrinkData()->GetAtShrinkData(1);
  EXPECT_EQ(second.GetPoint(3)->GetName().str(), "b");
  EXPECT_DOUBLE_EQ(second.GetRatio()->GetValue(), -1.5);
  EXPECT_TRUE(front->GetMarkNest().GetAt(0)->GetSize() > 0);
  // A file of version 3, without shrinkage, loads with none.
  nlohmann::json older = nlohmann::json::parse(text);
  older["version"] = 3;
  older["layers"][0]["pieces"][0]["grading"].erase("shrinkage");
  GDocument fromOlder;
  ASSERT_TRUE(GDocumentFile::Parse(older.dump(), fromOlder).ok);
  EXPECT_EQ(fromOlder.GetTopLayer()->GetPatterns()[0]->GetShrinkData()->GetShrinkDataCount(), 0);
  // A stored ratio of 100 % is refused with its place.
  std::string broken = text;
  const std::string three = "\"value\": 3.0,";
  ASSERT_NE(broken.find(three), std::string::npos);
  broken.replace(broken.find(three), three.size(), "\"value\": 100,");
  GDocument refused;
  const GDocumentFileResult result = GDocumentFile::Parse(broken, refused);
  EXPECT_FALSE(result.ok);
  EXPECT_NE(result.error.find("grading.shrinkage[0].ratio.value"), std::string::npos) << result.error;
  // Deleting a point of a record deletes the record.
  tool.Exit();
  GLayer::DeleteObject(piece, Named("c"));
  ASSERT_EQ(Records().GetShrinkDataCount(), 1);
  EXPECT_EQ(Records().GetAtShrinkData(0)->GetPoint(1), Named("d"));
}
}  // namespace
