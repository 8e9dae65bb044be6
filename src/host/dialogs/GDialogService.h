// Every modal dialog the tools open goes through this service, so that the host can show
// real dialogs, a test or script can answer them, and nothing blocks a headless run.
// A backend implements one call, Show: each dialog below is built on it by default, as a
// title and the parser of a typed answer (GDialogRequest), and keeps its initial values when
// confirmed without an answer. Adding a dialog is one method here, with its default, and one
// answer parser; a backend overrides a dialog only to show a form of its own.
#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/CString.h"
#include "platform/Types.h"

class CMeasureTablePatDlg;
class GData;
class GDocument;
class GLayer;
class GOutline;
class GPattern;
class GPoint;
class GSewOutline;
class SewInfoSut;

// A piece split along the cut from `first` to `second` into two halves, as the shunt dialog
// shows it.
struct GShuntSplit {
  const GPattern* piece = nullptr;
  const GPoint* first = nullptr;
  const GPoint* second = nullptr;
  const GOutline* half1 = nullptr;
  const GOutline* half2 = nullptr;
};

// One dialog as a backend puts it to the user.
struct GDialogRequest {
  // Applies a typed answer to the dialog's fields, which confirms the dialog; false with the
  // reason when the dialog cannot use the answer (nothing is changed; a desktop dialog shows
  // the reason and stays open).
  using Parser = std::function<bool(const std::string& answer, std::string& reason)>;

  std::string title;  // "kind: text", e.g. "value: 宽"
  Parser parse;       // null: the dialog is only confirmed or refused
};

class GDialogService {
 public:
  virtual ~GDialogService() = default;
  // Puts the dialog to the user: IDOK when confirmed (its fields as the parser left them),
  // IDCANCEL when refused.
  virtual int Show(const GDialogRequest& request) = 0;

  // The value editor: the user edits `value` (and `other`, when given) as a number or a
  // formula over the values of `layer`; nonzero when confirmed (the values are then changed),
  // 0 when cancelled. Answers: GDialogAnswers::Values.
  virtual int EditData(GLayer* layer, GData* value, GData* other);
  // The value editor for the share of a dart a transfer moves: as EditData for one value,
  // which must lie in (0, 1]. Answers: GDialogAnswers::DartShare.
  virtual int EditDartShare(GLayer* layer, GData* value);
  // The value editor for one value that must meet a condition (a shrinkage ratio, a net's
  // spacing): as EditData for one value; an answer whose value `accepts` refuses is refused
  // with `expected` as the reason. Answers: GDialogAnswers::CheckedValue.
  virtual int EditCheckedValue(GLayer* layer, GData* value, bool (*accepts)(double), const char* expected);
  // A message box; returns IDOK, IDCANCEL, IDYES or IDNO (a refused yes/no question: IDNO;
  // a refused yes/no/cancel question: IDCANCEL).
  virtual int MessageBox(const CString& text, const CString& caption, UINT type);
  // The grading increments editor (GFormulaNoEqualList): the user edits both values in place,
  // each a number or a formula; kind 0 for the X and Y increments of a point rule, 1 for the
  // two increments of a line rule. IDOK when confirmed (both values changed), else IDCANCEL.
  virtual int FormulaNoEqualList(GData* first, GData* second, int kind);
  // The grading copy dialog (GSewOutPCpyDlg): the option word and factor with which a copied
  // rule is pasted (MarkPointSut::Paste), starting from the values passed. IDOK or IDCANCEL.
  virtual int SewOutPCpyDlg(unsigned long& options, double& factor);
  // The seam dialog (CLineSewDlg) of one outline segment of the piece whose seam structure is
  // `sew`: it starts from the segment's information `current` (the defaults when null) with
  // the option `option`. IDOK with the answer in `result`, else IDCANCEL. Answers: GSewAnswer.
  virtual int LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result);
  // The piece information dialog (CPatternInfoDlg): edits the piece's name and the direction
  // of its grain line in place. IDOK when confirmed, else IDCANCEL (the piece unchanged).
  // Answers: GPatternInfoAnswer.
  virtual int PatternInfo(GPattern* pattern);
  // The fields of the shunt dialog (CMutiShuntDlg) over a piece split along a cut: the shift
  // of one half along the cut (towards its second point) and across it (to the right of the
  // first -> second), in centimetres, and which half moves (1 or 2, starting at `half`).
  // IDOK with the answer in the fields, else IDCANCEL (the fields unchanged). Answers:
  // GDialogAnswers::Shunt.
  virtual int MutiShunt(const GShuntSplit& split, int& half, double& along, double& across);
  // The measurement table of the pieces (CMeasureTablePatDlg): it shows the lengths the table
  // measures, in the current length unit. IDOK or IDCANCEL.
  virtual int MeasureTable(const CMeasureTablePatDlg& table);
  // The formula dialog (CFormularDialog): shows `value` with its formula and takes a new number
  // or formula over the names `layer` resolves; a text that does not evaluate is refused with
  // the parser's reason and the value keeps its formula. IDOK when the value was changed,
  // IDCANCEL when the dialog was refused or confirmed unchanged. Answers: GDialogAnswers::Values.
  virtual int Formular(GLayer* layer, GData* value);
  // The table of X and Y increments per step of a chain of points (GxyDataInputDlg), edited in
  // place. IDOK when confirmed, else IDCANCEL (the rows unchanged).
  virtual int XYDataInput(std::vector<std::pair<double, double>>& rows);
};

// The application's dialog service (a batch service accepting every dialog until set).
GDialogService& GetDialogService();
// Installs a service (not owned); null restores the batch service.
void SetDialogService(GDialogService* service);
