#include "RandomDialogs.h"

std::vector<std::string> RandomDialogs::TakeAnswers() {
  std::vector<std::string> answers;
  answers.swap(m_given);
  return answers;
}

int RandomDialogs::Show(const GDialogRequest& request) {
  const size_t refused = GetRefused().size();
  const int result = GScriptedDialogs::Show(request);
  if (GetRefused().size() != refused) m_given.back() = "cancel";
  return result;
}

bool RandomDialogs::Next(const std::string& dialog, std::string& answer) {
  static const char* const kValues[] = {"ok", "ok", "ok", "cancel", "0", "-5", "1e9", "3.5", "12"};
  static const char* const kQuestions[] = {"yes", "yes", "no", "ok", "cancel"};
  const bool question = dialog.rfind("message:", 0) == 0;
  if (question) {
    answer = kQuestions[std::uniform_int_distribution<size_t>(0, std::size(kQuestions) - 1)(m_random)];
  } else {
    answer = kValues[std::uniform_int_distribution<size_t>(0, std::size(kValues) - 1)(m_random)];
  }
  m_given.push_back(answer);
  return true;
}
