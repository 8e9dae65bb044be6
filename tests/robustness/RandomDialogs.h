// Answers every dialog with a random answer and records what it answered, so that a run can be
// replayed as an event script: confirm, cancel, plain values, extremes (0, negative, the
// largest a value holds, beyond it up to 1e308), texts that are no number (a formula with a
// syntax error, a division by zero, a root of a negative number) and two values at once, as
// the dialogs of two values take them, and rows of values for the increments table.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "host/dialogs/GScriptedDialogs.h"

class RandomDialogs : public GScriptedDialogs {
 public:
  explicit RandomDialogs(std::mt19937_64& random) : m_random(random) {}
  // The answers given since the last call, in order, as words of answer lines; one its dialog
  // refused is given as "cancel", which is what the tool saw, so that the replay script plays
  // in the host.
  std::vector<std::string> TakeAnswers();

  int Show(const GDialogRequest& request) override;

 protected:
  bool Next(const std::string& dialog, std::string& answer) override;

 private:
  std::string ValueAnswer();
  std::string OneValue();
  // An answer to the increments table of `rows` rows.
  std::string TableAnswer(int rows);

  std::mt19937_64& m_random;
  std::vector<std::string> m_given;
};
