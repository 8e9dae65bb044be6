/*
 * Answers the program's dialog calls with forms: a method lists its fields, the typed texts are
 * put together into one answer string, and the parser belonging to that dialog reads it. AskAnswer
 * ties these steps together. The methods that edit values let the parser write into local copies
 * and hand these to the caller after confirmation, so a cancelled form leaves the caller's values
 * alone; PatternInfo instead lets its parser work on the piece itself. EditData and EditDartShare
 * report 1 or 0, while the other dialogs return Windows button ids.
 */
#include "studio/GStudioDialogs.h"

#include <QApplication>
#include <QMessageBox>

#include "host/dialogs/GDialogAnswers.h"
#include "host/dialogs/GPatternInfoAnswer.h"
#include "host/dialogs/GSewAnswer.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/document/SewInfoSut.h"
#include "host/objects/GData.h"

namespace {
const QString kFormulaNote = "A number or a formula over the piece's values.";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// A missing value gives an empty label.
QString NameOf(const GData* value) { return value ? Q(value->GetName().str()) : QString(); }

// The texts joined into one answer, empty texts left out.
std::string Joined(const std::vector<std::string>& texts, const std::string& separator) {
  // The separator is added only between texts that are kept, so "a", "" and "b" with ";" give
  // "a;b", and texts that are all empty give an empty answer.
  std::string answer;
  for (const std::string& text : texts) {
    if (text.empty()) continue;
    if (!answer.empty()) answer += separator;
    answer += text;
  }
  return answer;
}

// Confirms a dialog through its request's parser with the answer typed into a form.
bool AskAnswer(const QString& title, const QString& note, const std::vector<GStudioForm::Field>& fields,
               const std::function<std::string(const std::vector<std::string>&)>& answerOf,
               const GDialogRequest::Parser& parse) {
  // An empty answer is accepted without running the parser, so copies prepared by the caller keep
  // the values they started with. A request without a parser accepts whatever was typed. Otherwise
  // the parser decides, and its reason is passed back to the form.
  return GStudioForm::Ask(title, note, fields, [&](const std::vector<std::string>& texts, std::string& reason) {
    const std::string answer = answerOf(texts);
    return answer.empty() || !parse || parse(answer, reason);
  });
}
}  // namespace

QString GStudioDialogs::ValueText(const GData& value) {
  // A formula is shown as its text, not its result, so that confirming the form does not turn it
  // into a plain number. Plain numbers get at most ten significant digits.
  return value.IsFormula() ? Q(value.GetFormula().str()) : QString::number(value.GetValue(), 'g', 10);
}

int GStudioDialogs::Show(const GDialogRequest& request) {
  const QString title = Q(request.title);
  // Without a parser there is nothing to type: the form has no fields and serves as a plain
  // confirmation, with the title as its note too.
  if (!request.parse) return GStudioForm::Ask(title, title, {}, nullptr) ? IDOK : IDCANCEL;
  const bool confirmed =
      AskAnswer(title, title + "\nLeave the answer empty to keep the values shown.",
                {{"Answer", QString(), "as the dialog's answer text"}},
                [](const std::vector<std::string>& texts) { return texts[0]; }, request.parse);
  return confirmed ? IDOK : IDCANCEL;
}

int GStudioDialogs::EditData(GLayer* layer, GData* value, GData* other) {
  // Without a value there is nothing to show, so the base service answers the call.
  if (!value) return GDialogService::EditData(layer, value, other);
  GData first(*value);
  // The second copy always exists, but the parser gets a null pointer in its place when there is
  // no other value, and it is then not written back.
  GData second(other ? *other : GData());
  std::vector<GStudioForm::Field> fields{{NameOf(value), ValueText(*value), "number or formula"}};
  if (other) fields.push_back({NameOf(other), ValueText(*other), "number or formula"});
  const bool confirmed = AskAnswer(
      "Value", kFormulaNote, fields, [](const std::vector<std::string>& texts) { return Joined(texts, ";"); },
      [&](const std::string& answer, std::string& reason) {
        return GDialogAnswers::Values(answer, layer, first, other ? &second : nullptr, false, reason);
      });
  if (!confirmed) return 0;
  *value = first;
  if (other) *other = second;
  return 1;
}

int GStudioDialogs::EditDartShare(GLayer* layer, GData* value) {
  if (!value) return 0;
  GData typed(*value);
  const bool confirmed = AskAnswer(
      "Share of the dart", "The share of the dart that moves, more than 0 and at most 1. " + kFormulaNote,
      {{NameOf(value), ValueText(*value), "0 < share <= 1"}},
      [](const std::vector<std::string>& texts) { return texts[0]; },
      [&](const std::string& answer, std::string& reason) {
        // The limits in the note and hint are only told to the user; this method does not test
        // them itself, so acceptance rests on this parser.
        return GDialogAnswers::DartShare(answer, layer, typed, reason);
      });
  if (!confirmed) return 0;
  *value = typed;
  return 1;
}

// IDOK means that the value was really changed. Confirming a 5 that is still 5 returns IDCANCEL
// and writes nothing, while a difference in either GetData or GetValue is enough to store the
// typed copy.
int GStudioDialogs::Formular(GLayer* layer, GData* value) {
  if (!value) return IDCANCEL;
  GData typed(*value);
  const bool confirmed = AskAnswer(
      "Formula", kFormulaNote, {{NameOf(value), ValueText(*value), "number or formula"}},
      [](const std::vector<std::string>& texts) { return texts[0]; },
      [&](const std::string& answer, std::string& reason) {
        return GDialogAnswers::Values(answer, layer, typed, nullptr, false, reason);
      });
  // Confirmed unchanged counts as refused, as the dialog reports it.
  if (!confirmed || (typed.GetData() == value->GetData() && typed.GetValue() == value->GetValue())) return IDCANCEL;
  *value = typed;
  return IDOK;
}

int GStudioDialogs::MessageBox(const CString& text, const CString& caption, UINT type) {
  const QString title = caption.IsEmpty() ? QString("vexa-studio") : Q(caption.str());
  // This is null when no window of the application is active; the message box then opens without a
  // parent.
  QWidget* parent = QApplication::activeWindow();
  // The low four bits of the type choose the buttons; icon and default button flags lie above them
  // and are ignored. MB_YESNO with MB_ICONQUESTION, 0x24, is thus handled as 4, MB_YESNO. In the
  // two question cases, closing the box without the positive button counts as the negative answer.
  switch (type & 0xF) {
    case MB_YESNO:
      return QMessageBox::question(parent, title, Q(text.str()), QMessageBox::Yes | QMessageBox::No) ==
                     QMessageBox::Yes
                 ? IDYES
                 : IDNO;
    case MB_OKCANCEL:
      return QMessageBox::question(parent, title, Q(text.str()), QMessageBox::Ok | QMessageBox::Cancel) ==
                     QMessageBox::Ok
                 ? IDOK
                 : IDCANCEL;
    default: QMessageBox::information(parent, title, Q(text.str())); return IDOK;
  }
}

// The kind changes only the labels. The two texts are joined with a fixed ";" instead of through
// Joined, so that each keeps its place: an empty first field and "2" give ";2". The answer is
// therefore never empty, and the parser runs even when both fields are.
int GStudioDialogs::FormulaNoEqualList(GData* first, GData* second, int kind) {
  if (!first || !second) return GDialogService::FormulaNoEqualList(first, second, kind);
  GData x(*first), y(*second);
  const QString a = kind == 0 ? "X increment" : "First increment", b = kind == 0 ? "Y increment" : "Second increment";
  const bool confirmed = AskAnswer(
      "Grading increments", kFormulaNote,
      {{a, ValueText(*first), "number or formula"}, {b, ValueText(*second), "number or formula"}},
      [](const std::vector<std::string>& texts) { return texts[0] + ";" + texts[1]; },
      [&](const std::string& answer, std::string& reason) {
        return GDialogAnswers::Values(answer, nullptr, x, &y, true, reason);
      });
  if (!confirmed) return IDCANCEL;
  *first = x;
  *second = y;
  return IDOK;
}

// Both results are parsed into locals and assigned together after confirmation, so a cancelled
// form changes neither the options nor the factor.
int GStudioDialogs::SewOutPCpyDlg(unsigned long& options, double& factor) {
  unsigned long word = options;
  double number = factor;
  const bool confirmed = AskAnswer(
      "Grading copy", "How a copied rule is pasted.",
      {{"Options", QString::number(options), "option word"}, {"Factor", QString::number(factor, 'g', 10), "factor"}},
      [](const std::vector<std::string>& texts) { return Joined(texts, " "); },
      [&](const std::string& answer, std::string& reason) {
        return GDialogAnswers::CopyOptions(answer, word, number, reason);
      });
  if (!confirmed) return IDCANCEL;
  options = word;
  factor = number;
  return IDOK;
}

// Pairs each text with the key at the same index, so there must be at least as many keys as
// fields, in the same order. With the seam keys, a width of 1.5 and a start corner of fold become
// "width=1.5;start=fold". Since the keys name the values, a field left empty can drop out without
// shifting the others.
bool GStudioDialogs::AskNamedFields(const QString& title, const std::vector<GStudioForm::Field>& fields,
                                    const std::vector<std::string>& keys, const GDialogRequest::Parser& parse) {
  return AskAnswer(
      title, "Fields left empty keep their values.", fields,
      [&keys](const std::vector<std::string>& texts) {
        std::vector<std::string> named;
        for (size_t i = 0; i < texts.size(); ++i) named.push_back(texts[i].empty() ? "" : keys[i] + "=" + texts[i]);
        return Joined(named, ";");
      },
      parse);
}

// Starts from the current seam, or a default one when there is none. The fields open blank instead
// of showing that seam's values.
int GStudioDialogs::LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) {
  SewInfoSut info = current ? *current : SewInfoSut();
  // Set before the form is shown, so the option reaches the result even when all fields stay
  // empty.
  info.SetOption(option);
  // Without a seam outline the parser gets no resolver.
  const GDataResolver* resolver = sew ? sew->GetOwnerLayer() : nullptr;
  const QString corner = "plain, square, fold or cut";
  const bool confirmed = AskNamedFields(
      "Seam", {{"Width (both ends)", QString(), "length or formula"},
               {"Width at the start", QString(), "length or formula"},
               {"Width at the end", QString(), "length or formula"},
               {"Start corner", QString(), corner},
               {"End corner", QString(), corner},
               {"Corner length", QString(), "length"},
               {"Straight cut line", QString(), "1 or 0"}},
      {"width", "startWidth", "endWidth", "start", "end", "extra", "straight"},
      [&](const std::string& answer, std::string& reason) { return GSewAnswer::Apply(answer, resolver, info, reason); });
  if (!confirmed) return IDCANCEL;
  result = info;
  return IDOK;
}

// The name field is filled in beforehand, so an untouched name is sent to the parser again, while
// the grain direction is sent only when typed. Apply receives the piece itself, so nothing is
// copied back after confirmation.
int GStudioDialogs::PatternInfo(GPattern* pattern) {
  if (!pattern) return GDialogService::PatternInfo(pattern);
  const bool confirmed = AskNamedFields(
      "Piece information", {{"Name", Q(pattern->GetName().str()), "the piece's name"},
                            {"Grain direction", QString(), "degrees from the piece's x axis"}},
      {"name", "grain"},
      [pattern](const std::string& answer, std::string& reason) {
        return GPatternInfoAnswer::Apply(answer, *pattern, reason);
      });
  return confirmed ? IDOK : IDCANCEL;
}

int GStudioDialogs::XYDataInput(std::vector<std::pair<double, double>>& rows) {
  // Starts as a copy of the rows, so that confirming an empty answer gives back the same table.
  std::vector<std::pair<double, double>> typed = rows;
  std::vector<GStudioForm::Field> fields;
  for (size_t i = 0; i < rows.size(); ++i) {
    // One field stands for one step between neighbouring points: row 0 is labelled "0-1", row 1
    // "1-2". Rows (1, 2) and (3, 4) left as shown are joined to "1 2; 3 4".
    fields.push_back({QString("%1-%2").arg(i).arg(i + 1),
                      QString::number(rows[i].first, 'g', 10) + " " + QString::number(rows[i].second, 'g', 10),
                      "DX DY"});
  }
  const bool confirmed = AskAnswer(
      "Increments table", "The extra X and Y increments of each step of the chain, in the current length unit.", fields,
      [](const std::vector<std::string>& texts) { return Joined(texts, "; "); },
      [&](const std::string& answer, std::string& reason) {
        return GDialogAnswers::IncrementRows(answer, typed, reason);
      });
  if (!confirmed) return IDCANCEL;
  rows = std::move(typed);
  return IDOK;
}
