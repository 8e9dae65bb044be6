#include "host/dialogs/GScriptedDialogs.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "host/dialogs/GPatternInfoAnswer.h"
#include "host/dialogs/GSewAnswer.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GData.h"

namespace {
// The fields of a multi-value answer: split at ';' when there is one, else at white space.
std::vector<std::string> Fields(const std::string& answer) {
  std::vector<std::string> fields;
  if (answer.find(';') != std::string::npos) {
    std::stringstream in(answer);
    for (std::string field; std::getline(in, field, ';');) {
      const size_t begin = field.find_first_not_of(" \t");
      const size_t end = field.find_last_not_of(" \t");
      fields.push_back(begin == std::string::npos ? std::string() : field.substr(begin, end - begin + 1));
    }
  } else {
    std::stringstream in(answer);
    for (std::string field; in >> field;) fields.push_back(field);
  }
  return fields;
}

// The whole text as a number of the kind, or false.
bool ParseWhole(const std::string& text, unsigned long& value) {
  if (text.empty() || text[0] == '-') return false;
  char* end = nullptr;
  errno = 0;
  value = std::strtoul(text.c_str(), &end, 0);
  return errno == 0 && *end == '\0';
}

bool ParseWhole(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && std::isfinite(value);
}
}  // namespace

void GScriptedDialogs::ClearLog() {
  m_unexpected.clear();
  m_opened.clear();
}

bool GScriptedDialogs::Next(const std::string& dialog, std::string& answer) {
  m_opened.push_back(dialog);
  if (m_answers.empty()) {
    m_unexpected.push_back(dialog);
    return false;
  }
  answer = m_answers.front();
  m_answers.pop_front();
  return true;
}

int GScriptedDialogs::EditData(GLayer*, GData* value, GData* other) {
  std::string answer;
  const std::string name = value ? value->GetName().str() : std::string();
  if (!Next("value: " + name, answer)) return m_batchDefault ? 1 : 0;
  if (answer == "cancel") return 0;
  if (answer == "ok" || !value) return 1;
  // A text the value refuses (empty) cancels the dialog, as a real editor would not close.
  if (!other) return value->SetData(CString(answer)) && !value->HasError() ? 1 : 0;
  // The editor of two values takes one field for each (the second may be left out); both
  // are checked before either changes.
  const std::vector<std::string> fields = Fields(answer);
  if (fields.empty() || fields.size() > 2) return 0;
  GData first(*value), second(*other);
  if (!first.SetData(CString(fields[0])) || first.HasError()) return 0;
  if (fields.size() == 2 && (!second.SetData(CString(fields[1])) || second.HasError())) return 0;
  *value = first;
  *other = second;
  return 1;
}

int GScriptedDialogs::MessageBox(const CString& text, const CString&, UINT type) {
  std::string answer;
  const bool yesNo = (type & 0xF) == MB_YESNO;
  if (!Next("message: " + text.str(), answer)) {
    if (!m_batchDefault) return yesNo ? IDNO : IDCANCEL;
    return yesNo ? IDYES : IDOK;
  }
  if (answer == "yes") return IDYES;
  if (answer == "no") return IDNO;
  if (answer == "cancel") return IDCANCEL;
  return yesNo ? IDYES : IDOK;
}

// Both values are checked before either changes, so that a refused answer leaves both alone.
int GScriptedDialogs::FormulaNoEqualList(GData* first, GData* second, int) {
  std::string answer;
  const std::string names = (first ? first->GetName().str() : "") + ", " + (second ? second->GetName().str() : "");
  if (!Next("increments: " + names, answer)) return m_batchDefault ? IDOK : IDCANCEL;
  if (answer == "cancel") return IDCANCEL;
  if (answer == "ok" || !first || !second) return IDOK;
  const std::vector<std::string> fields = Fields(answer);
  if (fields.size() != 2) return IDCANCEL;
  GData x(*first), y(*second);
  // As in EditData, a text the value refuses cancels.
  if (!x.SetData(CString(fields[0])) || x.HasError() || !y.SetData(CString(fields[1])) || y.HasError()) return IDCANCEL;
  *first = x;
  *second = y;
  return IDOK;
}

int GScriptedDialogs::SewOutPCpyDlg(unsigned long& options, double& factor) {
  std::string answer;
  if (!Next("grading copy", answer)) return m_batchDefault ? IDOK : IDCANCEL;
  if (answer == "cancel") return IDCANCEL;
  if (answer == "ok") return IDOK;
  const std::vector<std::string> fields = Fields(answer);
  unsigned long word = 0;
  double number = 0.0;
  if (fields.empty() || fields.size() > 2 || !ParseWhole(fields[0], word)) return IDCANCEL;
  if (fields.size() == 2 && !ParseWhole(fields[1], number)) return IDCANCEL;
  options = word;
  factor = number;
  return IDOK;
}

int GScriptedDialogs::LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) {
  std::string answer;
  const bool answered = Next("seam", answer);
  if (answer == "cancel" || (!answered && !m_batchDefault)) return IDCANCEL;
  SewInfoSut info = current ? *current : SewInfoSut();
  info.SetOption(option);
  if (answered && answer != "ok" && !GSewAnswer::Apply(answer, sew ? sew->GetOwnerLayer() : nullptr, info)) {
    return IDCANCEL;
  }
  result = info;
  return IDOK;
}

int GScriptedDialogs::PatternInfo(GPattern* pattern) {
  std::string answer;
  const bool answered = Next("pattern info: " + (pattern ? pattern->GetName().str() : std::string()), answer);
  if (answer == "cancel" || (!answered && !m_batchDefault)) return IDCANCEL;
  if (answered && answer != "ok" && (!pattern || !GPatternInfoAnswer::Apply(answer, *pattern))) return IDCANCEL;
  return IDOK;
}

int GScriptedDialogs::Confirm(const std::string& dialog) {
  std::string answer;
  const bool answered = Next(dialog, answer);
  if (!answered) return m_batchDefault ? IDOK : IDCANCEL;
  return answer == "cancel" ? IDCANCEL : IDOK;
}

int GScriptedDialogs::MutiShunt(GDocument*) { return Confirm("shunt: CMutiShuntDlg"); }

int GScriptedDialogs::MeasureTable(GLayer*, int, int rows) {
  return Confirm("measurement table: " + std::to_string(rows) + " rows");
}

int GScriptedDialogs::Formular(GLayer*, const CString& identifier) { return Confirm("formula: " + identifier.str()); }

int GScriptedDialogs::XYDataInput(std::vector<std::pair<double, double>>& rows) {
  std::string answer;
  const bool answered = Next("increments table: " + std::to_string(rows.size()) + " rows", answer);
  if (!answered) return m_batchDefault ? IDOK : IDCANCEL;
  if (answer == "cancel") return IDCANCEL;
  if (answer == "ok") return IDOK;
  // One "DX DY" pair per row, separated by semicolons; anything else refuses the table.
  std::vector<std::pair<double, double>> typed;
  std::istringstream rowsText(answer);
  std::string row;
  while (std::getline(rowsText, row, ';')) {
    std::istringstream values(row);
    double dx = 0, dy = 0;
    std::string rest;
    if (!(values >> dx >> dy) || (values >> rest) || !std::isfinite(dx) || !std::isfinite(dy)) return IDCANCEL;
    typed.emplace_back(dx, dy);
  }
  if (typed.size() != rows.size()) return IDCANCEL;
  rows = std::move(typed);
  return IDOK;
}
