/*
 * Holds the current dialog service and the default form of each dialog, built on the backend's
 * Show. A dialog typically copies its values, passes Show a title and a parser that fills the
 * copies, and writes them back only on IDOK; PatternInfo instead lets its parser change the piece
 * directly. The parsers capture locals by reference, so Show must run them before it returns and
 * must not keep them. Confirming without an answer leaves the copies at their initial values.
 */
#include "host/dialogs/GDialogService.h"

#include "host/dialogs/CMeasureTablePatDlg.h"
#include "host/dialogs/GBatchDialogs.h"
#include "host/dialogs/GDialogAnswers.h"
#include "host/dialogs/GPatternInfoAnswer.h"
#include "host/dialogs/GSewAnswer.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/document/SewInfoSut.h"
#include "host/objects/GData.h"
#include "platform/CWnd.h"

namespace {
GBatchDialogs& Batch() {
  static GBatchDialogs batch;
  return batch;
}
// Returns a reference to the pointer, so that SetDialogService can assign through it; null means
// the batch service.
GDialogService*& Current() {
  static GDialogService* current = nullptr;
  return current;
}

std::string NameOf(const GData* value) { return value ? value->GetName().str() : std::string(); }
}  // namespace

GDialogService& GetDialogService() { return Current() ? *Current() : Batch(); }

// The service is held by plain pointer, so it must outlive its use here: install another or null
// before destroying it.
void SetDialogService(GDialogService* service) {
  Current() = service;
  // Message boxes asked of a window reach the same service.
  if (service) {
    // The handler looks the service up on each call and captures nothing, so it follows a later
    // change of service.
    CWnd::SetMessageBoxHandler([](const CString& text, const CString& caption, UINT type) {
      return GetDialogService().MessageBox(text, caption, type);
    });
  } else {
    CWnd::SetMessageBoxHandler(nullptr);
  }
}

int GDialogService::EditData(GLayer* layer, GData* value, GData* other) {
  // Without a value the dialog is still shown, but has no parser and can only be confirmed or
  // refused.
  if (!value) return Show({"value: ", nullptr}) == IDOK ? 1 : 0;
  GData first(*value);
  GData second(other ? *other : GData());
  const GDialogRequest request{"value: " + NameOf(value), [&](const std::string& answer, std::string& reason) {
                                 // The second copy is offered only when `other` was given. Both
                                 // are not required, so one typed value changes the first and
                                 // leaves the second.
                                 return GDialogAnswers::Values(answer, layer, first, other ? &second : nullptr, false,
                                                               reason);
                               }};
  if (Show(request) != IDOK) return 0;
  *value = first;
  if (other) *other = second;
  return 1;
}

int GDialogService::EditDartShare(GLayer* layer, GData* value) {
  return EditCheckedValue(layer, value, GDialogAnswers::IsDartShare, GDialogAnswers::kDartShareExpected);
}

int GDialogService::EditCheckedValue(GLayer* layer, GData* value, bool (*accepts)(double), const char* expected) {
  // Returns as if cancelled, without opening a dialog. Past this point `accepts` is run only on a
  // typed answer, not on the initial value.
  if (!value || !accepts) return 0;
  GData typed(*value);
  const GDialogRequest request{"value: " + NameOf(value), [&](const std::string& answer, std::string& reason) {
                                 return GDialogAnswers::CheckedValue(answer, layer, typed, accepts, expected, reason);
                               }};
  if (Show(request) != IDOK) return 0;
  *value = typed;
  return 1;
}

int GDialogService::MessageBox(const CString& text, const CString&, UINT type) {
  // The low four bits of the type hold the button set; the icon and default-button flags lie above
  // them and would spoil the comparison.
  const UINT buttons = type & 0xF;
  const bool yesNo = buttons == MB_YESNO || buttons == MB_YESNOCANCEL;
  // Confirming without an answer means Yes to a question and OK to a plain message.
  int result = yesNo ? IDYES : IDOK;
  const GDialogRequest request{"message: " + text.str(), [&](const std::string& answer, std::string& reason) {
                                 return GDialogAnswers::Question(answer, yesNo, result, reason);
                               }};
  if (Show(request) == IDOK) return result;
  // A question with a Cancel button is cancelled; one without is answered No.
  return buttons == MB_YESNO ? IDNO : IDCANCEL;
}

int GDialogService::FormulaNoEqualList(GData* first, GData* second, int) {
  const std::string title = "increments: " + NameOf(first) + ", " + NameOf(second);
  if (!first || !second) return Show({title, nullptr});
  GData x(*first), y(*second);
  const GDialogRequest request{title, [&](const std::string& answer, std::string& reason) {
                                 // No resolver is passed, so these formulas get no layer to look
                                 // names up in. Both values are required: a single number is
                                 // refused.
                                 return GDialogAnswers::Values(answer, nullptr, x, &y, true, reason);
                               }};
  if (Show(request) != IDOK) return IDCANCEL;
  *first = x;
  *second = y;
  return IDOK;
}

int GDialogService::SewOutPCpyDlg(unsigned long& options, double& factor) {
  unsigned long word = options;
  double number = factor;
  const GDialogRequest request{"grading copy", [&](const std::string& answer, std::string& reason) {
                                 // A typed option word without a factor sets the factor to 0; the
                                 // one passed in survives only when the dialog is confirmed
                                 // without an answer.
                                 return GDialogAnswers::CopyOptions(answer, word, number, reason);
                               }};
  if (Show(request) != IDOK) return IDCANCEL;
  options = word;
  factor = number;
  return IDOK;
}

int GDialogService::LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) {
  SewInfoSut info = current ? *current : SewInfoSut();
  // The option is set on the copy before the parser runs, so `current` stays untouched and typed
  // fields are applied on top of it.
  info.SetOption(option);
  // The layer that owns the seam structure resolves names in typed lengths; without a structure
  // there is no resolver.
  const GDataResolver* resolver = sew ? sew->GetOwnerLayer() : nullptr;
  const GDialogRequest request{"seam", [&](const std::string& answer, std::string& reason) {
                                 return GSewAnswer::Apply(answer, resolver, info, reason);
                               }};
  if (Show(request) != IDOK) return IDCANCEL;
  result = info;
  return IDOK;
}

int GDialogService::PatternInfo(GPattern* pattern) {
  const std::string title = "pattern info: " + (pattern ? pattern->GetName().str() : std::string());
  if (!pattern) return Show({title, nullptr});
  // There is no copy to fall back on here: the piece stays unchanged on refusal because Apply
  // changes nothing when it returns false.
  return Show({title, [pattern](const std::string& answer, std::string& reason) {
                 return GPatternInfoAnswer::Apply(answer, *pattern, reason);
               }});
}

int GDialogService::MutiShunt(const GShuntSplit& split, int& half, double& along, double& across) {
  int typedHalf = half;
  double typedAlong = along, typedAcross = across;
  const std::string piece = split.piece ? split.piece->GetName().str() : std::string();
  const GDialogRequest request{"shunt: " + piece + ", half " + std::to_string(half),
                               [&](const std::string& answer, std::string& reason) {
                                 // Typing only the shift along the cut resets the shift across to
                                 // 0, but keeps the half.
                                 return GDialogAnswers::Shunt(answer, typedHalf, typedAlong, typedAcross, reason);
                               }};
  if (Show(request) != IDOK) return IDCANCEL;
  half = typedHalf;
  along = typedAlong;
  across = typedAcross;
  return IDOK;
}

int GDialogService::MeasureTable(const CMeasureTablePatDlg& table) {
  // The table is measured while the title is built, so the lengths shown are those at the moment
  // of opening.
  return Show({"measurement table: " + table.Text(), nullptr});
}

int GDialogService::Formular(GLayer* layer, GData* value) {
  if (!value) return IDCANCEL;
  GData typed(*value);
  const GDialogRequest request{"formula: " + NameOf(value) + " = " + value->GetData().str(),
                               [&](const std::string& answer, std::string& reason) {
                                 return GDialogAnswers::Values(answer, layer, typed, nullptr, false, reason);
                               }};
  if (Show(request) != IDOK) return IDCANCEL;
  // Both text and value must match to count as unchanged. Typing 10 over a formula that gives 10
  // is a change of text, and retyping the same formula after a name it uses has changed is a
  // change of value.
  if (typed.GetData() == value->GetData() && typed.GetValue() == value->GetValue()) return IDCANCEL;
  *value = typed;
  return IDOK;
}

int GDialogService::XYDataInput(std::vector<std::pair<double, double>>& rows) {
  // The copy also carries the row count, which IncrementRows compares with the number of rows
  // typed.
  std::vector<std::pair<double, double>> typed = rows;
  const GDialogRequest request{"increments table: " + std::to_string(rows.size()) + " rows",
                               [&](const std::string& answer, std::string& reason) {
                                 return GDialogAnswers::IncrementRows(answer, typed, reason);
                               }};
  if (Show(request) != IDOK) return IDCANCEL;
  rows = std::move(typed);
  return IDOK;
}
