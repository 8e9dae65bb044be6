// The host commands of event scripts: moving points as a drag does (derived pieces follow,
// computed points refuse), typing values, moving and turning pieces, fabric groups, and the
// clipboard commands routed to the active tool. Every edit is one undo step; a refused one
// changes nothing.
#include "app/GHostCommands.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/SampleSessionFixture.h"
#include "app/GPieceBuilder.h"
#include "app/GTargetResolver.h"
#include "framework/GToolRegistry.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GData.h"
#include "host/toolbase/GBaseTool.h"
#include "support/CUndoManage.h"
#include "support/GeometryAssertions.h"
#include "support/PieceDocument.h"

namespace {
// A tool with a clipboard: it logs Copy, Paste and the keys it gets; it can paste only after
// a copy.
class ClipboardTool : public GBaseTool {
 public:
  using GBaseTool::GBaseTool;
  static std::ostringstream& Log() {
    static std::ostringstream log;
    return log;
  }
  int CanCopy() override { return TRUE; }
  int CanPaste() override { return m_copied ? TRUE : FALSE; }
  void Copy() override {
    m_copied = true;
    Log() << "copy;";
  }
  void Paste() override { Log() << "paste;"; }
  void OnKeyDown(UINT key, UINT, UINT) override { Log() << "kd " << key << ";"; }

 private:
  bool m_copied = false;
};

class HostCommandsTest : public SampleSessionFixture {
 protected:
  GPattern* Piece(const std::string& name) { return GTargetResolver::FindPiece(session.Document(), name); }
  GPoint Global(const std::string& target) {
    GScriptTarget t;
    t.form = GScriptTarget::Form::Named;
    t.name = target;
    double x = 0, y = 0;
    std::string message;
    EXPECT_TRUE(GTargetResolver::Resolve(t, session.Document(), x, y, message)) << message;
    return GPoint(x, y);
  }
  std::vector<unsigned char> Snapshot() { return PieceDocument::Snapshot(session.Document()); }
  int UndoCount() { return GetUndoManage()->GetUndoCount(); }
};
}  // namespace

TEST_F(HostCommandsTest, MovingAPointMovesWhatIsDerivedFromItAndIsUndone) {
  // The sleeve mirrored about its centre line B-E (x = 16): the image of A (0, 44) is the
  // 镜像 point at local (32, 44), placed 2 cm off the sleeve at (80, 0).
  ASSERT_TRUE(Play("tool mirror\nclick Sleeve.B\nclick B\nclick E\nclick @local 8,25\nexpect pieces 4")) << error;
  const std::vector<GPoint*> members = GTargetResolver::OutlinePoints(Piece("镜像"));
  GPoint* image = nullptr;
  for (GPoint* p : members) {
    if (std::hypot(p->x - 32, p->y - 44) < 1e-9) image = p;
  }
  ASSERT_NE(image, nullptr);
  const int steps = UndoCount();

  ASSERT_TRUE(Play("command move-point Sleeve.A 79,43\nexpect point Sleeve.A 79,43")) << error;
  EXPECT_POINT_NEAR(*image, GPoint(33, 43), 1e-9);
  EXPECT_EQ(UndoCount(), steps + 1);
  EXPECT_EQ(session.ToolName(), "mirror");
  ASSERT_TRUE(Play("undo\nexpect point Sleeve.A 80,44")) << error;
}

TEST_F(HostCommandsTest, AShapingPointMovesThroughItsRecordAndKeepsItsNewPlace) {
  // c1 shapes the cap between A (0, 44) and the key point c2 (8, 51); moved, it keeps its
  // new place relative to them when A moves afterwards.
  ASSERT_TRUE(Play("command move-point Sleeve.c1 84,47\ncommand move-point Sleeve.A 80,42")) << error;
  // Relative to A-c2, c1 stood at (4, 3) of the chord (8, 7) from A; the chord is now (8, 9).
  const double u = (4 * 8 + 3 * 7) / 113.0, v = (3 * 8 - 4 * 7) / 113.0;
  EXPECT_POINT_NEAR(Global("Sleeve.c1"), GPoint(80 + u * 8 - v * 9, 42 + u * 9 + v * 8), 1e-9);
}

TEST_F(HostCommandsTest, AComputedPointIsNotMovedAndNothingChanges) {
  ASSERT_TRUE(Play("tool mirror\nclick Sleeve.B\nclick B\nclick E\nclick @local 8,25")) << error;
  const auto before = Snapshot();
  const int steps = UndoCount();
  EXPECT_FALSE(Play("command move-point 镜像#6 0,0"));
  EXPECT_NE(error.find("t.vxs:1: point \"镜像#6\" is placed by its derivation record (kind 2)"), std::string::npos)
      << error;
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(UndoCount(), steps);
}

TEST_F(HostCommandsTest, ATypedAmountReshapesTheSpreadPiece) {
  // One cut from m2 to w2 translates the side of the skirt by 3 cm; without dart truing its
  // outline point 5 is the moved side waist C, placed 2 cm off the skirt's C before the
  // translation.
  ASSERT_TRUE(Play("setting AutoCorrectPleat 0\ntool multi-spread\npiece Skirt\nclick m2\nclick w2\nmove @local 30,30\n"
                   "answer \"3 3\"\nrclick @local 30,30\nexpect piece 平移"))
      << error;
  const GPoint unmoved(Global("Skirt.C").x + 2, Global("Skirt.C").y + 2);
  const GPoint at3 = Global("平移#5");
  ASSERT_GT(std::hypot(at3.x - unmoved.x, at3.y - unmoved.y), 2.9);
  ASSERT_TRUE(Play("command set-value 平移.长度 6\ncommand set-value 平移.长度[2] 2*3")) << error;
  EXPECT_POINT_NEAR(Global("平移#5"), GPoint(unmoved.x + 2 * (at3.x - unmoved.x), unmoved.y + 2 * (at3.y - unmoved.y)),
                    1e-9);
  GData* second = GHostCommands::FindValue(session.Document(), "平移.长度[2]", error);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(second->GetFormula(), "2*3");
}

TEST_F(HostCommandsTest, RefusedValuesAndUnknownNamesChangeNothing) {
  ASSERT_TRUE(Play("tool multi-spread\npiece Skirt\nclick m2\nclick w2\nmove @local 30,30\nanswer \"3 3\"\n"
                   "rclick @local 30,30"))
      << error;
  const auto before = Snapshot();
  struct Case {
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {"command set-value 平移.长度 2*nosuch", "t.vxs:1: value \"平移.长度\": "},
      {"command set-value 平移.长度 1/0", "t.vxs:1: value \"平移.长度\": "},
      {"command set-value 平移.长度[3] 1", "t.vxs:1: unknown value \"平移.长度[3]\" in piece \"平移\""},
      {"command set-value 平移.长度[0] 1", "t.vxs:1: bad value index in \"平移.长度[0]\""},
      {"command set-value Coat.x 1", "t.vxs:1: unknown piece \"Coat\""},
      {"command move-point Skirt.Q 1,1", "t.vxs:1: unknown point \"Q\" in piece \"Skirt\""},
      {"command move-point 平移#99 1,1", "t.vxs:1: no outline point \"平移#99\" (piece \"平移\" has "},
      {"command move-piece Coat 1,1", "t.vxs:1: unknown piece \"Coat\" (pieces: Bodice, Skirt, Sleeve, 平移)"},
      {"command select-group lining", "t.vxs:1: unknown fabric group \"lining\" (groups: shell fabric)"},
      {"command new-group \"shell fabric\"", "t.vxs:1: a fabric group \"shell fabric\" exists already"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(Play(c.line)) << c.line;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.line << "\n  gave: " << error;
  }
  EXPECT_EQ(Snapshot(), before);
}

TEST_F(HostCommandsTest, PiecesMoveAndTurnAboutTheirMiddle) {
  // The skirt spans local x 0..25.5 and y 0..60.8; moved to (50, -5), its box centre is
  // (62.75, 25.4).
  ASSERT_TRUE(Play("command move-piece Skirt 10,-5\nexpect point Skirt.B 50,55")) << error;
  ASSERT_TRUE(Play("command rotate-piece Skirt 90")) << error;
  // B stood (-12.75, 29.6) from the centre; a quarter turn counter-clockwise.
  EXPECT_POINT_NEAR(Global("Skirt.B"), GPoint(62.75 - 29.6, 25.4 - 12.75), 1e-9);
  EXPECT_DOUBLE_EQ(Piece("Skirt")->GetCoordinate().angle, 90);
  ASSERT_TRUE(Play("undo\nexpect point Skirt.B 50,55\nundo\nexpect point Skirt.B 40,60")) << error;
}

TEST_F(HostCommandsTest, ANewFabricGroupIsChosenForPiecesThatJoinOne) {
  ASSERT_TRUE(Play("command new-group lining")) << error;
  GLayer* top = session.Document().GetTopLayer();
  ASSERT_EQ(top->GetGroupCount(), 2);
  EXPECT_EQ(top->GetSelPatternGroup(), top->GetGroup(1));
  EXPECT_EQ(top->GetGroup(1)->GetName(), "lining");
  ASSERT_TRUE(Play("command select-group \"shell fabric\"")) << error;
  EXPECT_EQ(top->GetSelPatternGroup(), top->GetGroup(0));
  // A pocket of no group: the seam tool's double click puts it in the chosen group.
  GPieceBuilder pocket(session.Document(), "Pocket", GCoordinate(0, -30));
  pocket.Outline({pocket.Point("A", 0, 0), pocket.Point("B", 0, 15), pocket.Point("C", 12, 15), pocket.Point("D", 12, 0)});
  session.Document().AutoCreateAll();
  ASSERT_TRUE(Play("command select-group lining\npiece Pocket\ntool seam-allowance\ndblclick @local 6,7")) << error;
  EXPECT_TRUE(top->GetGroup(1)->FindPattern(Piece("Pocket")));
  EXPECT_FALSE(top->GetGroup(0)->FindPattern(Piece("Pocket")));
}

// A piece a tool makes is cut from its source's fabric: the mirrored sleeve is in the shell
// fabric group and gets its seam allowance without a group being chosen.
TEST_F(HostCommandsTest, AMirroredPieceJoinsItsSourcesFabricGroup) {
  ASSERT_TRUE(Play("tool mirror\nclick Sleeve.B\nclick B\nclick E\nclick @local 8,25\npiece 镜像\n"
                   "tool seam-allowance\ndblclick @local 10,20"))
      << error;
  GPattern* mirrored = Piece("镜像");
  EXPECT_TRUE(session.Document().GetTopLayer()->GetGroup(0)->FindPattern(mirrored));
  EXPECT_NE(mirrored->GetPatternSew(), nullptr);
  EXPECT_TRUE(session.Dialogs().GetUnexpected().empty());
}

TEST_F(HostCommandsTest, ClipboardCommandsAndKeysGoToTheActiveTool) {
  GToolRegistry::Register<ClipboardTool>("test-clipboard");
  ClipboardTool::Log().str("");
  EXPECT_FALSE(Play("command copy"));
  EXPECT_EQ(error, "t.vxs:1: no active tool to copy from");
  ASSERT_TRUE(Play("tool test-clipboard")) << error;
  EXPECT_FALSE(Play("command paste"));
  EXPECT_EQ(error, "t.vxs:1: the tool \"test-clipboard\" has nothing to paste");
  // Ctrl+V with nothing to paste is a disabled menu command: nothing happens.
  ASSERT_TRUE(Play("key v ctrl\ncommand copy\ncommand paste\nkey c ctrl\nkeydown ctrl\nkey v\nkeyup ctrl\nkey v")) << error;
  EXPECT_EQ(ClipboardTool::Log().str(), "kd 17;copy;paste;kd 17;copy;kd 17;paste;kd 86;");
}

TEST_F(HostCommandsTest, CopyCommandsMakeTheirPieceInOneUndoStepEach) {
  const int before = UndoCount();
  ASSERT_TRUE(Play("tool cut\npiece Skirt\ncommand copy-piece\nexpect piece 复制\ncommand mirror-copy\n"
                   "expect piece 对称\nexpect pieces 5\nexpect current Skirt"))
      << error;
  EXPECT_EQ(UndoCount(), before + 2);
  EXPECT_EQ(session.ToolName(), "cut");  // the active tool goes on
  ASSERT_TRUE(Play("undo\nexpect pieces 4\nundo\nexpect pieces 3")) << error;
}

TEST_F(HostCommandsTest, CopyCommandsWithoutAPieceToCopyChangeNothing) {
  auto* bare = new GPattern(session.Document().GetTopLayer());
  bare->SetName("bare");
  session.Document().GetTopLayer()->AddPattern(bare);
  const int undoCount = UndoCount();
  struct Case {
    GPattern* current;
    const char* line;
    const char* error;
  };
  const Case cases[] = {
      {nullptr, "command copy-piece", "t.vxs:1: no current piece to copy"},
      {bare, "command mirror-copy", "t.vxs:1: piece \"bare\" has no outline to copy"},
      {bare, "command copy-piece now", "t.vxs:1: \"command copy-piece\": unexpected \"now\""},
  };
  for (const Case& c : cases) {
    session.Document().SetCurrPattern(c.current, 2);
    const auto before = Snapshot();
    EXPECT_FALSE(Play(c.line)) << c.line;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.line << "\n  gave: " << error;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(UndoCount(), undoCount);
  }
}
