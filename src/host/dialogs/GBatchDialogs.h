// A dialog service for unattended runs: every dialog is confirmed with its initial values.
#pragma once
#include "host/dialogs/GDialogService.h"

class GBatchDialogs : public GDialogService {
 public:
  int EditData(GLayer* layer, GData* value, GData* other) override;
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  int FormulaNoEqualList(GData* first, GData* second, int kind) override;
  int SewOutPCpyDlg(unsigned long& options, double& factor) override;
  int LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) override;
  int PatternInfo(GPattern* pattern) override;
  int MutiShunt(GDocument* document) override;
  int MeasureTable(GLayer* top, int markMode, int rows) override;
  int Formular(GLayer* top, const CString& identifier) override;
  int XYDataInput(std::vector<std::pair<double, double>>& rows) override;
};
