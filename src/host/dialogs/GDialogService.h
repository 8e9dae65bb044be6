// Every modal dialog the tools open goes through this service, so that the host can show
// real dialogs, a test or script can answer them, and nothing blocks a headless run.
// Dialogs of single tools are added beside the shared ones below.
#pragma once
#include <utility>
#include <vector>

#include "platform/CString.h"
#include "platform/Types.h"

class GData;
class GDocument;
class GLayer;
class GPattern;
class GSewOutline;
class SewInfoSut;

class GDialogService {
 public:
  virtual ~GDialogService() = default;
  // The value editor: the user edits `value` as a number or a formula over the values of
  // `layer`; nonzero when confirmed (the value is then changed), 0 when cancelled.
  virtual int EditData(GLayer* layer, GData* value, GData* other) = 0;
  // A message box; returns IDOK, IDCANCEL, IDYES or IDNO.
  virtual int MessageBox(const CString& text, const CString& caption, UINT type) = 0;
  // The grading increments editor (GFormulaNoEqualList): the user edits both values in place,
  // each a number or a formula; kind 0 for the X and Y increments of a point rule, 1 for the
  // two increments of a line rule. IDOK when confirmed (both values changed), else IDCANCEL.
  virtual int FormulaNoEqualList(GData* first, GData* second, int kind) = 0;
  // The grading copy dialog (GSewOutPCpyDlg): the option word and factor with which a copied
  // rule is pasted (MarkPointSut::Paste), starting from the values passed. IDOK or IDCANCEL.
  virtual int SewOutPCpyDlg(unsigned long& options, double& factor) = 0;
  // The seam dialog (CLineSewDlg) of one outline segment of the piece whose seam structure is
  // `sew`: it starts from the segment's information `current` (the defaults when null) with
  // the option `option`. IDOK with the answer in `result`, else IDCANCEL.
  virtual int LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) = 0;
  // The piece information dialog (CPatternInfoDlg): edits the piece's name and the direction
  // of its grain line in place. IDOK when confirmed, else IDCANCEL (the piece unchanged).
  virtual int PatternInfo(GPattern* pattern) = 0;
  // The shunt dialog (CMutiShuntDlg) over the document; it does its own work. IDOK or IDCANCEL.
  virtual int MutiShunt(GDocument* document) = 0;
  // The measurement table of the pieces (CMeasureTablePatDlg), attached to the top layer with
  // the grading mode, showing `rows` rows. IDOK or IDCANCEL.
  virtual int MeasureTable(GLayer* top, int markMode, int rows) = 0;
  // The formula dialog (CFormularDialog) over the values of the top layer, opened on one value
  // name. IDOK when the user changed and confirmed the formulas, else IDCANCEL.
  virtual int Formular(GLayer* top, const CString& identifier) = 0;
  // The table of X and Y increments per step of a chain of points (GxyDataInputDlg), edited in
  // place. IDOK when confirmed, else IDCANCEL (the rows unchanged).
  virtual int XYDataInput(std::vector<std::pair<double, double>>& rows) = 0;
};

// The application's dialog service (a batch service accepting every dialog until set).
GDialogService& GetDialogService();
// Installs a service (not owned); null restores the batch service.
void SetDialogService(GDialogService* service);
