// A dialog service that answers from a queue, filled by a test or an event script. Each
// answer is a text: "cancel" refuses the dialog; "ok" confirms it with its initial values;
// anything else is typed into the dialog and parsed by it (GDialogService names each
// dialog's parser): a value, two values, named fields, "yes" or "no" to a question. An answer
// the dialog cannot use refuses the dialog and is logged with the reason; a dialog with no
// answer queued is logged as unexpected (and, in batch mode, confirmed with its initial
// values instead). The caller reads both logs.
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "host/dialogs/GDialogService.h"

class GScriptedDialogs : public GDialogService {
 public:
  // An answer the dialog could not use.
  struct Refusal {
    std::string dialog;  // the dialog's title
    std::string answer;
    std::string reason;
    int line = 0;  // as queued
  };

  explicit GScriptedDialogs(bool batchDefault = false) : m_batchDefault(batchDefault) {}

  // `line` is kept with the answer for messages (the script line that gave it).
  void Queue(const std::string& answer, int line = 0) { m_answers.push_back({answer, line}); }
  bool HasPendingAnswers() const { return !m_answers.empty(); }
  size_t PendingAnswers() const { return m_answers.size(); }
  // The line the next queued answer was given with (0 when none is queued).
  int NextAnswerLine() const { return m_answers.empty() ? 0 : m_answers.front().line; }
  void Clear() { m_answers.clear(); }
  // Dialogs that were opened with nothing queued, as "kind: text".
  const std::vector<std::string>& GetUnexpected() const { return m_unexpected; }
  // Answers refused by their dialogs, in order.
  const std::vector<Refusal>& GetRefused() const { return m_refused; }
  // Every dialog opened, in order, as "kind: text".
  const std::vector<std::string>& GetOpened() const { return m_opened; }
  void ClearLog();

  int Show(const GDialogRequest& request) override;

 protected:
  // The next answer, or false (and the dialog is logged as unexpected) when none is queued.
  virtual bool Next(const std::string& dialog, std::string& answer);

 private:
  struct Answer {
    std::string text;
    int line;
  };

  bool m_batchDefault;
  std::deque<Answer> m_answers;
  int m_lastLine = 0;  // of the answer Next gave last
  std::vector<std::string> m_unexpected;
  std::vector<Refusal> m_refused;
  std::vector<std::string> m_opened;
};
