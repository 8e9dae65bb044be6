// The scripted answers of the two grading dialogs: the increments editor takes both values or
// leaves both, the copy dialog an option word with an optional factor.
#include <gtest/gtest.h>

#include <cmath>

#include "host/dialogs/GScriptedDialogs.h"
#include "host/objects/GData.h"

// Both fields start at 0.1 and 0.2, so a row that expects these values shows that nothing was
// written. "ok" confirms them as they are.
TEST(GradingDialogAnswers, IncrementsEditorTakesBothValuesOrNone) {
  struct Case {
    const char* answer;
    int result;
    double x, y;
  };
  // "8;1+" matters most: its first half is valid, yet 8 must not stay in x when the second half
  // fails. One value or three are refused as well, and so are 1e308 and 1e10, which lie beyond the
  // limit of 1e9 for a value.
  const Case cases[] = {{"1.5;-2", IDOK, 1.5, -2},   {" 3 ; 4 ", IDOK, 3, 4}, {"5 6", IDOK, 5, 6},
                        {"ok", IDOK, 0.1, 0.2},      {"cancel", IDCANCEL, 0.1, 0.2},
                        {"7", IDCANCEL, 0.1, 0.2},   {"1;2;3", IDCANCEL, 0.1, 0.2},
                        {"8;1+", IDCANCEL, 0.1, 0.2}, {";9", IDCANCEL, 0.1, 0.2},
                        {"0;1e308", IDCANCEL, 0.1, 0.2}, {"1e10 0", IDCANCEL, 0.1, 0.2}};
  for (const Case& c : cases) {
    GScriptedDialogs dialogs;
    dialogs.Queue(c.answer);
    GData x("dx", DATA_LENGTH), y("dy", DATA_LENGTH);
    x.SetValue(0.1);
    y.SetValue(0.2);
    EXPECT_EQ(dialogs.FormulaNoEqualList(&x, &y, 0), c.result) << c.answer;
    EXPECT_DOUBLE_EQ(x.GetValue(), c.x) << c.answer;
    EXPECT_DOUBLE_EQ(y.GetValue(), c.y) << c.answer;
    EXPECT_EQ(x.GetName(), CString("dx"));
  }
}

TEST(GradingDialogAnswers, CopyDialogTakesAnOptionWordAndAFactor) {
  struct Case {
    const char* answer;
    int result;
    unsigned long options;
    double factor;
  };
  // Decimal 65537 is 0x10001 and 131074 is 0x20002; hexadecimal is read too. "-1" is refused
  // instead of wrapping to a huge unsigned number, and "1e3" is no whole option word. In "2 x" the
  // bad factor rejects the whole answer, so the options stay at 65537 and do not become 2.
  const Case cases[] = {{"ok", IDOK, 65537, 0},           {"131074", IDOK, 131074, 0},
                        {"0x30003 1.25", IDOK, 0x30003, 1.25}, {"3;0.5", IDOK, 3, 0.5},
                        {"cancel", IDCANCEL, 65537, 0},   {"-1", IDCANCEL, 65537, 0},
                        {"2 x", IDCANCEL, 65537, 0},      {"1e3", IDCANCEL, 65537, 0}};
  for (const Case& c : cases) {
    GScriptedDialogs dialogs;
    dialogs.Queue(c.answer);
    unsigned long options = 65537;
    double factor = 0;
    EXPECT_EQ(dialogs.SewOutPCpyDlg(options, factor), c.result) << c.answer;
    EXPECT_EQ(options, c.options) << c.answer;
    EXPECT_DOUBLE_EQ(factor, c.factor) << c.answer;
  }
  // With nothing queued the dialog is cancelled and logged, or confirmed in batch mode.
  GScriptedDialogs strict, batch(true);
  unsigned long options = 65537;
  double factor = 0;
  EXPECT_EQ(strict.SewOutPCpyDlg(options, factor), IDCANCEL);
  EXPECT_EQ(strict.GetUnexpected().size(), 1u);
  EXPECT_EQ(batch.SewOutPCpyDlg(options, factor), IDOK);
}
