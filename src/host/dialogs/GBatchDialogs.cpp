/*
 * Confirms dialogs at once without calling Show, so no answer parser runs and the values passed in
 * stay as they are. Only LineSew has a result to fill.
 */
#include "host/dialogs/GBatchDialogs.h"

#include "host/document/SewInfoSut.h"

int GBatchDialogs::EditData(GLayer*, GData*, GData*) { return 1; }

int GBatchDialogs::FormulaNoEqualList(GData*, GData*, int) { return IDOK; }

int GBatchDialogs::SewOutPCpyDlg(unsigned long&, double&) { return IDOK; }

int GBatchDialogs::LineSew(GSewOutline*, const SewInfoSut* current, int option, SewInfoSut& result) {
  result = current ? *current : SewInfoSut();
  // Set after the copy, so the requested option replaces the one in current.
  result.SetOption(option);
  return IDOK;
}

int GBatchDialogs::PatternInfo(GPattern*) { return IDOK; }

int GBatchDialogs::MutiShunt(GDocument*) { return IDOK; }

int GBatchDialogs::MeasureTable(GLayer*, int, int) { return IDOK; }

int GBatchDialogs::Formular(GLayer*, const CString&) { return IDOK; }

int GBatchDialogs::XYDataInput(std::vector<std::pair<double, double>>&) { return IDOK; }

int GBatchDialogs::MessageBox(const CString&, const CString&, UINT type) {
  // The low four bits hold the button set; masking keeps icon flags from hiding a yes/no question.
  return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}
