// The script player in a host session: events reach the tool with both points and the right
// flags, dialogs are answered or fail the script, errors name their line, tools are switched,
// and undo works from the document the session opened with.
#include "app/GScriptPlayer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>

#include "app/SampleSessionFixture.h"
#include "framework/GToolRegistry.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GSysSetting.h"
#include "host/toolbase/GBaseTool.h"
#include "support/CUndoManage.h"
#include "support/XmlCheck.h"

namespace {
// A tool of the test that writes every event it gets into a log, and asks for a value when
// the D key goes down.
class RecorderTool : public GBaseTool {
 public:
  RecorderTool(GDocument* doc, GDesignView* view) : GBaseTool(doc, view) { Log() << "new;"; }
  ~RecorderTool() override { Log() << "deleted;"; }
  static std::ostringstream& Log() {
    static std::ostringstream log;
    return log;
  }
  static double& Value() {
    static double value = 0;
    return value;
  }

  void Enter() override { Log() << "enter;"; }
  void Exit() override { Log() << "exit;"; }
  void OnLButtonDown(UINT f, CPoint p, GPoint g) override { Mouse("down", f, p, g); }
  void OnLButtonUp(UINT f, CPoint p, GPoint g) override { Mouse("up", f, p, g); }
  void OnLButtonDblClk(UINT f, CPoint p, GPoint g) override { Mouse("dbl", f, p, g); }
  void OnMouseMove(UINT f, CPoint p, GPoint g) override { Mouse("move", f, p, g); }
  void OnRButtonDown(UINT f, CPoint p, GPoint g) override { Mouse("rdown", f, p, g); }
  void OnKeyDown(UINT key, UINT, UINT) override {
    Log() << "kd " << key << ";";
    if (key != 'D') return;
    GData width("width", 4);
    width.SetValue(1.0);
    Log() << "dialog " << EditData(nullptr, &width, nullptr) << ";";
    Value() = width.GetValue();
  }
  void OnKeyUp(UINT key, UINT, UINT) override { Log() << "ku " << key << ";"; }

 private:
  static void Mouse(const char* what, UINT flags, CPoint p, const GPoint& g) {
    Log() << what << " " << flags << " " << p.x << "," << p.y << " " << g.x << "," << g.y << ";";
  }
};

class ScriptPlayerTest : public SampleSessionFixture {
 protected:
  ScriptPlayerTest() {
    GToolRegistry::Register<RecorderTool>("test-recorder");
    RecorderTool::Log().str("");
  }

  std::string Log() const { return RecorderTool::Log().str(); }
  // "x,y" of the device point of a global point in the session's view.
  std::string Device(double x, double y) {
    double dx, dy;
    session.View().GetGDC(nullptr)->GlobalToDevice(x, y, dx, dy);
    return std::to_string(std::lround(dx)) + "," + std::to_string(std::lround(dy));
  }
};
}  // namespace

TEST_F(ScriptPlayerTest, MouseEventsCarryDevicePointGlobalPointAndFlags) {
  // Skirt.A is the skirt's local origin, placed at global (40, 0).
  ASSERT_TRUE(Play("tool test-recorder\nclick Skirt.A\nmove @local 1,2 shift\nrclick 3,4")) << error;
  const std::string a = Device(40, 0);
  EXPECT_EQ(Log(), "new;enter;down 1 " + a + " 40,0;up 0 " + a + " 40,0;move 4 " + Device(1, 2) +
                       " 1,2;rdown 2 " + Device(3, 4) + " 3,4;");
}

TEST_F(ScriptPlayerTest, DoubleClickDragAndHeldKeysFollowWindowMessages) {
  ASSERT_TRUE(Play("tool test-recorder\ndblclick 1,1\npress 2,2\nmove 3,3\nrelease 3,3\nkeydown ctrl\nmove 4,4\n"
                   "keyup ctrl\nkey a shift"))
      << error;
  const std::string p1 = Device(1, 1), p2 = Device(2, 2), p3 = Device(3, 3), p4 = Device(4, 4);
  EXPECT_EQ(Log(), "new;enter;down 1 " + p1 + " 1,1;up 0 " + p1 + " 1,1;dbl 1 " + p1 + " 1,1;up 0 " + p1 +
                       " 1,1;down 1 " + p2 + " 2,2;move 1 " + p3 + " 3,3;up 0 " + p3 + " 3,3;kd 17;move 8 " + p4 +
                       " 4,4;ku 17;kd 16;kd 65;ku 65;ku 16;");
}

TEST_F(ScriptPlayerTest, SwitchingToolsExitsAndDeletesThePreviousOne) {
  ASSERT_TRUE(Play("tool test-recorder\ntool test-recorder")) << error;
  EXPECT_EQ(Log(), "new;enter;exit;deleted;new;enter;");
  session.EndTool();
  EXPECT_EQ(Log(), "new;enter;exit;deleted;new;enter;exit;deleted;");
  EXPECT_EQ(session.Tool(), nullptr);
}

// A tool's picks belong to the piece that was current: changing the piece restarts the tool,
// so that its cleanup never frees objects of another piece.
TEST_F(ScriptPlayerTest, ChangingThePieceRestartsTheTool) {
  ASSERT_TRUE(Play("tool test-recorder\npiece Skirt")) << error;
  EXPECT_EQ(Log(), "new;enter;exit;deleted;new;enter;");
  ASSERT_TRUE(Play("tool mirror\npiece Bodice\nclick A\npiece Skirt\nclick A\nclick B\npiece Sleeve\nexpect pieces 3"))
      << error;
  session.EndTool();
  EXPECT_EQ(PieceCount(), 3u);
}

TEST_F(ScriptPlayerTest, TargetsFarOutsideTheViewAreDelivered) {
  ASSERT_TRUE(Play("tool test-recorder\nzoom 1e200\nmove 1e150,-1e150")) << error;
  EXPECT_NE(Log().find("move 0 1000000000,1000000000 1e+150,-1e+150;"), std::string::npos) << Log();
}

TEST_F(ScriptPlayerTest, DialogsTakeTheQueuedAnswers) {
  ASSERT_TRUE(Play("tool test-recorder\nanswer 3.5\nkey D")) << error;
  EXPECT_DOUBLE_EQ(RecorderTool::Value(), 3.5);
  EXPECT_NE(Log().find("dialog 1;"), std::string::npos);
  ASSERT_TRUE(Play("cancel\nkey D")) << error;
  EXPECT_NE(Log().find("dialog 0;"), std::string::npos);
}

TEST_F(ScriptPlayerTest, AnUnansweredDialogFailsTheScriptAtItsLine) {
  EXPECT_FALSE(Play("tool test-recorder\n\nkey D\nkey D"));
  EXPECT_EQ(error, "t.vxs:3: dialog with no answer queued (value: width)");
  // The tool went on as after a cancel, and nothing after the failing line ran.
  EXPECT_NE(Log().find("dialog 0;"), std::string::npos);
  EXPECT_EQ(Log().find("dialog 0;"), Log().rfind("dialog 0;"));
}

// An answer the dialog cannot use fails the script at the answer's line, naming the answer;
// the tool saw the dialog cancelled.
TEST_F(ScriptPlayerTest, AnAnswerTheDialogRefusesFailsAtItsLine) {
  for (const char* answer : {"abc", "1/0", "0/0", "1e400", "sqrt(-1)", "1+", "2e9"}) {
    RecorderTool::Log().str("");
    EXPECT_FALSE(Play(std::string("tool test-recorder\nanswer \"") + answer + "\"\n\nkey D\nkey A")) << answer;
    const std::string expected = std::string("t.vxs:2: answer \"") + answer + "\" refused by the dialog (value: width): ";
    EXPECT_EQ(error.substr(0, expected.size()), expected) << error;
    EXPECT_NE(error.find("(the dialog opened at line 4)"), std::string::npos) << error;
    EXPECT_NE(Log().find("dialog 0;"), std::string::npos) << answer;
    EXPECT_EQ(Log().find("kd 65"), std::string::npos) << "the script went on after the refusal: " << answer;
  }
}

TEST_F(ScriptPlayerTest, AnAnswerNoDialogAskedForFailsAtItsLine) {
  EXPECT_FALSE(Play("tool test-recorder\nanswer 1\nkey D\nanswer 2\nkey A"));
  EXPECT_EQ(error, "t.vxs:4: no dialog asked for this answer");
}

TEST_F(ScriptPlayerTest, FailingEventsNameTheirLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"click A", "t.vxs:1: no active tool (start one with \"tool NAME\")"},
      {"key A", "t.vxs:1: no active tool (start one with \"tool NAME\")"},
      {"tool nosuchtool", "t.vxs:1: unknown tool \"nosuchtool\" (tools: "},
      {"tool test-recorder\nclick Q", "t.vxs:2: unknown point \"Q\" in piece \"Bodice\""},
      {"tool test-recorder\nclick Skirt.Q", "t.vxs:2: unknown point \"Q\" in piece \"Skirt\""},
      {"tool test-recorder\nclick Coat.A", "t.vxs:2: unknown piece \"Coat\" (pieces: Bodice, Skirt, Sleeve)"},
      {"piece Coat", "t.vxs:1: unknown piece \"Coat\" (pieces: Bodice, Skirt, Sleeve)"},
      {"undo", "t.vxs:1: nothing to undo"},
      {"redo", "t.vxs:1: nothing to redo"},
      {"expect pieces 2", "t.vxs:1: expected 2 pieces, found 3 (Bodice, Skirt, Sleeve)"},
      {"expect piece Coat", "t.vxs:1: expected a piece \"Coat\" (pieces: Bodice, Skirt, Sleeve)"},
      {"expect current Skirt", "t.vxs:1: expected current piece \"Skirt\", found \"Bodice\""},
      {"expect point Skirt.B 0,60", "t.vxs:1: expected the point at 0.000000,60.000000, found 40.000000,60.000000"},
      {"draw plain/a.svg", "t.vxs:1: cannot create folder "},
  };
  folder.Write("plain", "a file where the script wants a folder");
  for (const Case& c : cases) {
    EXPECT_FALSE(Play(c.script)) << c.script;
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.script << "\n  gave: " << error;
  }
  // The failed undo left the document the session opened with.
  EXPECT_EQ(PieceCount(), 3u);
}

TEST_F(ScriptPlayerTest, SettingsViewAndExpectationsThatHold) {
  ASSERT_TRUE(Play("setting AutoPly 0\nsetting AutoCorrectPleat 0\nsetting MarkMode 3\nview 1\nzoom 20\npiece Skirt\n"
                   "expect current Skirt\nexpect point B 40,60\nexpect point Sleeve.B 96,58\nexpect point @local 1,1 41,1"))
      << error;
  EXPECT_EQ(GetSysSetting()->AutoPly, 0);
  EXPECT_EQ(GetSysSetting()->AutoCorrectPleat, 0);
  EXPECT_EQ(GetSysSetting()->MarkMode, 3);
  EXPECT_EQ(session.View().GetViewState(), 1);
  EXPECT_DOUBLE_EQ(session.View().GetZoom(), 20);
}

TEST_F(ScriptPlayerTest, UndoDepthSettingBoundsHowFarUndoGoes) {
  ASSERT_TRUE(Play("setting UndoDepth 1\ncommand move-piece Skirt 1,0\ncommand move-piece Skirt 1,0\nundo\n"
                   "expect point Skirt.A 41,0"))
      << error;
  EXPECT_EQ(GetSysSetting()->UndoDepth, 1);
  EXPECT_FALSE(Play("undo"));
  EXPECT_EQ(error, "t.vxs:1: nothing to undo");
  // The depth holds for the documents opened later too.
  ASSERT_TRUE(Play("setting UndoDepth 100")) << error;
  session.DocumentOpened();
  EXPECT_EQ(GetUndoManage()->GetMaxDepth(), 100);
}

TEST_F(ScriptPlayerTest, MirrorDrawUndoAndRedo) {
  ASSERT_TRUE(Play("tool mirror\npiece Sleeve\nclick B\nmove E\ndraw step/axis.svg\nclick E\nclick @local 8,25\n"
                   "expect pieces 4\nexpect piece 镜像\nundo\nexpect pieces 3\nredo\nexpect pieces 4"))
      << error;
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], folder.Path("step/axis.svg"));
  const XmlCheck drawing = XmlCheck::Parse(TempFolder::Read(written[0]));
  ASSERT_TRUE(drawing.wellFormed) << drawing.error;
  size_t rubberLines = 0;
  for (const XmlElement* line : drawing.Named("line")) rubberLines += line->attributes.at("stroke") == "#6464ff";
  EXPECT_EQ(rubberLines, 1u);
  // The tool is active again after undo and redo.
  EXPECT_EQ(session.ToolName(), "mirror");

  // Undo goes back to the document the session opened with, and no further.
  EXPECT_FALSE(Play("undo\nundo"));
  EXPECT_EQ(error, "t.vxs:2: nothing to undo");
  EXPECT_EQ(PieceCount(), 3u);
  EXPECT_EQ(session.Document().GetTopLayer()->GetPatterns().back()->GetName().str(), "Sleeve");
}
