#include <gtest/gtest.h>

#include "host/dialogs/GScriptedDialogs.h"
#include "host/objects/GData.h"

namespace {
TEST(ScriptedDialogsTest, AnswersComeFromTheQueueAndUnexpectedDialogsAreLogged) {
  GScriptedDialogs dialogs;
  GData width("宽", DATA_LENGTH);
  width.SetValue(1);
  dialogs.Queue("2.5");
  dialogs.Queue("cancel");
  dialogs.Queue("no");
  EXPECT_EQ(dialogs.EditData(nullptr, &width, nullptr), 1);
  EXPECT_DOUBLE_EQ(width.GetValue(), 2.5);
  EXPECT_EQ(dialogs.EditData(nullptr, &width, nullptr), 0);
  EXPECT_EQ(dialogs.MessageBox("是否确定需要删除?", "删除", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_TRUE(dialogs.GetUnexpected().empty());
  EXPECT_EQ(dialogs.MessageBox("?", "", MB_YESNO), IDNO);  // nothing queued: refused and logged
  ASSERT_EQ(dialogs.GetUnexpected().size(), 1u);
  EXPECT_EQ(dialogs.GetOpened().size(), 4u);
}

TEST(ScriptedDialogsTest, ConfirmDialogsAndTheIncrementsTable) {
  GScriptedDialogs dialogs;
  std::vector<std::pair<double, double>> rows = {{0, 0}, {0, 0}};
  struct Case {
    const char* answer;
    int result;
    double firstX;
  };
  const Case cases[] = {
      {"0.5 1; -0.25 2", IDOK, 0.5}, {"ok", IDOK, 0.5}, {"cancel", IDCANCEL, 0.5},
      {"1 2", IDCANCEL, 0.5},        {"1 x; 2 3", IDCANCEL, 0.5},
  };
  for (const Case& c : cases) {
    dialogs.Queue(c.answer);
    EXPECT_EQ(dialogs.XYDataInput(rows), c.result) << c.answer;
    EXPECT_DOUBLE_EQ(rows[0].first, c.firstX) << c.answer;
  }
  EXPECT_DOUBLE_EQ(rows[1].second, 2);
  dialogs.Queue("ok");
  dialogs.Queue("cancel");
  EXPECT_EQ(dialogs.MutiShunt(nullptr), IDOK);
  EXPECT_EQ(dialogs.Formular(nullptr, "长度"), IDCANCEL);
  GScriptedDialogs batch(true);
  EXPECT_EQ(batch.MeasureTable(nullptr, 1, 3), IDOK);
  EXPECT_EQ(batch.GetUnexpected().size(), 1u);
}
}  // namespace
