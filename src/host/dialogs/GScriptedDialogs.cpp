#include "host/dialogs/GScriptedDialogs.h"

#include "host/objects/GData.h"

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

int GScriptedDialogs::EditData(GLayer*, GData* value, GData*) {
  std::string answer;
  const std::string name = value ? value->GetName().str() : std::string();
  if (!Next("value: " + name, answer)) return m_batchDefault ? 1 : 0;
  if (answer == "cancel") return 0;
  if (answer == "ok" || !value) return 1;
  // A text the value refuses (empty) cancels the dialog, as a real editor would not close.
  return value->SetData(CString(answer)) && !value->HasError() ? 1 : 0;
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
