// Answers every dialog with a random answer (confirm, cancel, or odd values: 0, negative,
// huge) and records what it answered, so that a run can be replayed as an event script.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "host/dialogs/GScriptedDialogs.h"

class RandomDialogs : public GScriptedDialogs {
 public:
  explicit RandomDialogs(std::mt19937_64& random) : m_random(random) {}
  // The answers given since the last call, in order; one its dialog refused is given as
  // "cancel", which is what the tool saw, so that the replay script plays in the host.
  std::vector<std::string> TakeAnswers();

  int Show(const GDialogRequest& request) override;

 protected:
  bool Next(const std::string& dialog, std::string& answer) override;

 private:
  std::mt19937_64& m_random;
  std::vector<std::string> m_given;
};
