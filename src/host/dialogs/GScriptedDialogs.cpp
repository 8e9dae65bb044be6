/*
 * Feeds queued texts to dialogs: Show asks Next for one answer, maps it to a button code and logs
 * what fails.
 */
#include "host/dialogs/GScriptedDialogs.h"

void GScriptedDialogs::ClearLog() {
  m_unexpected.clear();
  m_refused.clear();
  m_opened.clear();
}

bool GScriptedDialogs::Next(const std::string& dialog, std::string& answer) {
  m_opened.push_back(dialog);
  if (m_answers.empty()) {
    m_unexpected.push_back(dialog);
    return false;
  }
  answer = m_answers.front().text;
  m_lastLine = m_answers.front().line;
  m_answers.pop_front();
  return true;
}

int GScriptedDialogs::Show(const GDialogRequest& request) {
  std::string answer;
  m_lastLine = 0;
  if (!Next(request.title, answer)) return m_batchDefault ? IDOK : IDCANCEL;
  if (answer == "cancel") return IDCANCEL;
  if (answer == "ok") return IDOK;
  // Stays as the reason when the request has no parser.
  std::string reason = "the dialog takes ok or cancel";
  if (request.parse && request.parse(answer, reason)) return IDOK;
  m_refused.push_back({request.title, answer, reason, m_lastLine});
  return IDCANCEL;
}
