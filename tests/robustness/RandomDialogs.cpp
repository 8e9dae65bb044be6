#include "RandomDialogs.h"

#include <cstdlib>

namespace {
template <size_t N>
const char* PickFrom(std::mt19937_64& random, const char* const (&choices)[N]) {
  return choices[std::uniform_int_distribution<size_t>(0, N - 1)(random)];
}
}  // namespace

std::vector<std::string> RandomDialogs::TakeAnswers() {
  std::vector<std::string> answers;
  // The swap leaves m_given empty, so no answer is handed out twice.
  answers.swap(m_given);
  return answers;
}

int RandomDialogs::Show(const GDialogRequest& request) {
  // A refusal shows as a changed size of the refused list after the base call; the last recorded
  // answer is then overwritten.
  const size_t refused = GetRefused().size();
  const int result = GScriptedDialogs::Show(request);
  if (GetRefused().size() != refused) m_given.back() = "cancel";
  return result;
}

std::string RandomDialogs::OneValue() {
  static const char* const kValues[] = {"0",     "-5",   "3.5",    "12",      "0.001",    "1e9",  "-1e9",
                                        "1e308", "-1e308", "1e-300", "abc",   "1/0",      "0/0",  "sqrt(-1)",
                                        "1+",    "65537", "196611", "2*3+1"};
  return PickFrom(m_random, kValues);
}

std::string RandomDialogs::ValueAnswer() {
  static const char* const kWords[] = {"ok", "ok", "ok", "cancel"};
  // Of ten kinds, 0 to 2 give a word, 3 to 6 one value, 7 and 8 two values joined by a semicolon,
  // and 9 two joined by a space.
  const int kind = std::uniform_int_distribution<int>(0, 9)(m_random);
  if (kind < 3) return PickFrom(m_random, kWords);
  if (kind < 7) return OneValue();
  // Two values, in both forms the dialogs of two values take.
  const std::string first = OneValue(), second = OneValue();
  return first + (kind < 9 ? ";" : " ") + second;
}

// Mostly as many rows as the table has, now and then a row more or less; mostly numbers the
// table takes (the largest included), now and then any value.
std::string RandomDialogs::TableAnswer(int rows) {
  static const char* const kSteps[] = {"0", "0.5", "-1", "2.5", "1e9", "-1e9"};
  if (std::uniform_int_distribution<int>(0, 9)(m_random) < 2) return ValueAnswer();
  const int count = rows + std::uniform_int_distribution<int>(-1, 1)(m_random) *
                               (std::uniform_int_distribution<int>(0, 4)(m_random) == 0 ? 1 : 0);
  auto step = [this] {
    return std::uniform_int_distribution<int>(0, 9)(m_random) < 9 ? std::string(PickFrom(m_random, kSteps)) : OneValue();
  };
  std::string answer;
  for (int i = 0; i < count; ++i) answer += (i ? "; " : "") + step() + " " + step();
  return answer.empty() ? "ok" : answer;
}

bool RandomDialogs::Next(const std::string& dialog, std::string& answer) {
  static const char* const kQuestions[] = {"yes", "yes", "no", "ok", "cancel"};
  static const std::string kTable = "increments table: ";
  const bool question = dialog.rfind("message:", 0) == 0;
  if (dialog.rfind(kTable, 0) == 0) {
    answer = TableAnswer(std::atoi(dialog.c_str() + kTable.size()));
  } else {
    answer = question ? PickFrom(m_random, kQuestions) : ValueAnswer();
  }
  // As the word of an answer line: quoted when it holds a space.
  m_given.push_back(answer.find(' ') == std::string::npos ? answer : "\"" + answer + "\"");
  return true;
}
