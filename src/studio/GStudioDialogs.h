// The dialog service of the desktop application: every dialog the tools open, as a real modal
// dialog. The value dialogs (one or two values, the share of a dart, the grading increments and
// their table), the seam, piece information and grading copy dialogs have forms of their own;
// message boxes are message boxes. Any other dialog (the shunt, measurement table and formula
// dialogs, and those added later) is a form over the answer text its parser reads, empty
// keeping the values it opened with. Installed once at start-up, so the tools never know which
// front end asks.
#pragma once
#include <QString>

#include "host/dialogs/GDialogService.h"
#include "studio/GStudioForm.h"

class GStudioDialogs : public GDialogService {
 public:
  int Show(const GDialogRequest& request) override;

  int EditData(GLayer* layer, GData* value, GData* other) override;
  int EditDartShare(GLayer* layer, GData* value) override;
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  int FormulaNoEqualList(GData* first, GData* second, int kind) override;
  int SewOutPCpyDlg(unsigned long& options, double& factor) override;
  int LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) override;
  int PatternInfo(GPattern* pattern) override;
  int Formular(GLayer* layer, GData* value) override;
  int XYDataInput(std::vector<std::pair<double, double>>& rows) override;

  // A value's text as the value dialogs show it: its formula, or its number.
  static QString ValueText(const GData& value);

 private:
  // A form whose fields are the named fields of a request's answer ("key=value;..."): the
  // fields the user leaves empty are not sent, so they keep their values.
  static bool AskNamedFields(const QString& title, const std::vector<GStudioForm::Field>& fields,
                             const std::vector<std::string>& keys, const GDialogRequest::Parser& parse);
};
