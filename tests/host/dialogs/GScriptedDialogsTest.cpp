/*
 * Exercises the substitutes for modal dialogs, one that takes its answers from a queue of strings
 * and one that confirms everything unattended. A test queues answers, opens dialogs in the same
 * order, then checks the return code, the values passed in and the logs of opened, unexpected and
 * refused dialogs. Answers are used up first in, first out, so adding or removing a dialog in a
 * test shifts the answers of those after it.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/dialogs/GBatchDialogs.h"
#include "host/dialogs/CMeasureTablePatDlg.h"
#include "host/dialogs/GScriptedDialogs.h"
#include "host/document/GLayer.h"
#include "host/document/SewInfoSut.h"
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
  // EditData reports cancelling as 0, while the other dialogs in these tests return IDCANCEL,
  // which is 2.
  EXPECT_EQ(dialogs.EditData(nullptr, &width, nullptr), 0);
  EXPECT_EQ(dialogs.MessageBox("是否确定需要删除?", "删除", MB_YESNO | MB_ICONQUESTION), IDNO);
  EXPECT_TRUE(dialogs.GetUnexpected().empty());
  EXPECT_EQ(dialogs.MessageBox("?", "", MB_YESNO), IDNO);  // nothing queued: refused and logged
  ASSERT_EQ(dialogs.GetUnexpected().size(), 1u);
  // The log of opened dialogs counts the cancelled and the unanswered ones too: two EditData and
  // two MessageBox calls.
  EXPECT_EQ(dialogs.GetOpened().size(), 4u);
}

TEST(ScriptedDialogsTest, ConfirmDialogsAndTheIncrementsTable) {
  GScriptedDialogs dialogs;
  // Shared by all the cases, so each starts from what the one before left. The first writes 0.5
  // and 1, then -0.25 and 2; the later ones must keep that.
  std::vector<std::pair<double, double>> rows = {{0, 0}, {0, 0}};
  struct Case {
    const char* answer;
    int result;
    double firstX;
  };
  // An answer needs one pair per row, so "1 2" is refused for two rows. In "1 x; 2 3" the leading
  // 1 is readable, yet firstX stays 0.5: nothing is written unless the whole answer parses.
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
  EXPECT_EQ(dialogs.MeasureTable(CMeasureTablePatDlg()), IDOK);
  GData length("长度", DATA_LENGTH);
  EXPECT_EQ(dialogs.Formular(nullptr, &length), IDCANCEL);
  // With true, a dialog that finds the queue empty is confirmed instead of refused, but still
  // logged as unexpected.
  GScriptedDialogs batch(true);
  EXPECT_EQ(batch.MeasureTable(CMeasureTablePatDlg()), IDOK);
  EXPECT_EQ(batch.GetUnexpected().size(), 1u);
}
// An answer a dialog cannot use refuses the dialog, leaves its fields alone and is logged with
// the answer and a reason.
TEST(ScriptedDialogsTest, UnusableAnswersAreRefusedAndLogged) {
  GData value("宽", DATA_LENGTH), other("高", DATA_LENGTH);
  value.SetValue(1);
  other.SetValue(2);
  unsigned long options = 65537;
  double factor = 0.5;
  std::vector<std::pair<double, double>> rows = {{0, 0}, {0, 0}};
  int half = 1;
  double along = 0.0, across = 0.0;
  struct Case {
    const char* answer;
    std::function<int(GScriptedDialogs&)> open;
    // The refusing code depends on the dialog: 0 for EditData, IDNO for a yes/no box, IDCANCEL for
    // the rest.
    int refused;
  };
  // Several answers start well and fail later. "3 1e400" has a usable 3, but 1e400 overflows a
  // double, so value must stay 1 as well as other staying 2. "yes" fails on an MB_OK box, which
  // has no such button.
  const Case cases[] = {
      {"abc", [&](GScriptedDialogs& d) { return d.EditData(nullptr, &value, nullptr); }, 0},
      {"1/0", [&](GScriptedDialogs& d) { return d.EditData(nullptr, &value, nullptr); }, 0},
      {"2e9", [&](GScriptedDialogs& d) { return d.EditData(nullptr, &value, nullptr); }, 0},
      {"3 1e400", [&](GScriptedDialogs& d) { return d.EditData(nullptr, &value, &other); }, 0},
      {"1;2;3", [&](GScriptedDialogs& d) { return d.EditData(nullptr, &value, &other); }, 0},
      {"7", [&](GScriptedDialogs& d) { return d.FormulaNoEqualList(&value, &other, 0); }, IDCANCEL},
      {"3 -2e9", [&](GScriptedDialogs& d) { return d.SewOutPCpyDlg(options, factor); }, IDCANCEL},
      {"0x1 2 3", [&](GScriptedDialogs& d) { return d.SewOutPCpyDlg(options, factor); }, IDCANCEL},
      {"1 2", [&](GScriptedDialogs& d) { return d.XYDataInput(rows); }, IDCANCEL},
      {"1 2; 3 nan", [&](GScriptedDialogs& d) { return d.XYDataInput(rows); }, IDCANCEL},
      {"yes", [&](GScriptedDialogs& d) { return d.MessageBox("notice", "", MB_OK); }, IDCANCEL},
      {"maybe", [&](GScriptedDialogs& d) { return d.MessageBox("?", "", MB_YESNO); }, IDNO},
      {"3.5", [&](GScriptedDialogs& d) { return d.MeasureTable(CMeasureTablePatDlg()); }, IDCANCEL},
      {"1 2 3", [&](GScriptedDialogs& d) { return d.MutiShunt(GShuntSplit(), half, along, across); }, IDCANCEL},
      {"1 x", [&](GScriptedDialogs& d) { return d.MutiShunt(GShuntSplit(), half, along, across); }, IDCANCEL},
  };
  for (const Case& c : cases) {
    // A new object for each case, so the single refusal expected below can only come from this
    // answer.
    GScriptedDialogs dialogs;
    // The 7 must come back as refusal.line, which ties a log entry to the place its answer was
    // queued from.
    dialogs.Queue(c.answer, 7);
    EXPECT_EQ(c.open(dialogs), c.refused) << c.answer;
    // ASSERT rather than EXPECT, because front() on an empty vector is undefined.
    ASSERT_EQ(dialogs.GetRefused().size(), 1u) << c.answer;
    const GScriptedDialogs::Refusal& refusal = dialogs.GetRefused().front();
    EXPECT_EQ(refusal.answer, c.answer);
    EXPECT_EQ(refusal.line, 7);
    EXPECT_FALSE(refusal.reason.empty()) << c.answer;
  }
  // Checked after the loop, since the cases share these variables: one partial write by any case
  // would show here.
  EXPECT_DOUBLE_EQ(value.GetValue(), 1);
  EXPECT_DOUBLE_EQ(other.GetValue(), 2);
  EXPECT_EQ(options, 65537u);
  EXPECT_DOUBLE_EQ(factor, 0.5);
  EXPECT_DOUBLE_EQ(rows[1].second, 0);
}

TEST(ScriptedDialogsTest, FormulasNameTheValuesOfTheDialogsLayer) {
  GLayer layer;
  auto* width = new GData("w", DATA_LENGTH);
  width->SetValue(3);
  layer.AddData(width);
  GData value("宽", DATA_LENGTH);
  GScriptedDialogs dialogs;
  dialogs.Queue("w*2");
  EXPECT_EQ(dialogs.EditData(&layer, &value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.GetValue(), 6);
  // The text is kept beside the result: w is 3, so the value is 6 and the formula stays "w*2".
  EXPECT_EQ(value.GetFormula(), CString("w*2"));
  EXPECT_TRUE(dialogs.GetRefused().empty());
}

// Unattended, every dialog is confirmed and keeps its initial values.
TEST(ScriptedDialogsTest, BatchDialogsConfirmWithTheInitialValues) {
  GBatchDialogs batch;
  GData value("宽", DATA_LENGTH);
  value.SetValue(4);
  EXPECT_EQ(batch.EditData(nullptr, &value, nullptr), 1);
  EXPECT_DOUBLE_EQ(value.GetValue(), 4);
  // Confirming gives the positive button of the set shown, IDYES for MB_YESNO and IDOK for MB_OK.
  EXPECT_EQ(batch.MessageBox("?", "", MB_YESNO), IDYES);
  EXPECT_EQ(batch.MessageBox("!", "", MB_OK), IDOK);
  unsigned long options = 3;
  double factor = 1.5;
  EXPECT_EQ(batch.SewOutPCpyDlg(options, factor), IDOK);
  EXPECT_EQ(options, 3u);
  EXPECT_DOUBLE_EQ(factor, 1.5);
  SewInfoSut current;
  current.SetOption(0);
  SewInfoSut result;
  EXPECT_EQ(batch.LineSew(nullptr, &current, 1, result), IDOK);
  // The option passed in is 0 and the result holds 1, so the confirmed result is not a plain copy
  // of current.
  EXPECT_EQ(result.GetOption(), 1);
  // Confirmed unchanged: nothing to apply.
  GData length("长度", DATA_LENGTH);
  EXPECT_EQ(batch.Formular(nullptr, &length), IDCANCEL);
}
}  // namespace
