// A dialog service that answers from a queue, filled by a test or an event script. Each
// answer is a text: "cancel" refuses the dialog; "ok" confirms it with its initial values;
// "yes" and "no" answer questions; anything else is typed into a value dialog (a number or a
// formula; the value editor showing two values and the grading increments editor take two,
// "X;Y" or "X Y", the value editor also one for its first value alone; the grading copy dialog
// its option word and factor, "OPTIONS FACTOR" or "OPTIONS"). A dialog with no answer queued
// is an error that the caller can read (and, in batch mode, is confirmed with its initial
// values instead).
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "host/dialogs/GDialogService.h"

class GScriptedDialogs : public GDialogService {
 public:
  explicit GScriptedDialogs(bool batchDefault = false) : m_batchDefault(batchDefault) {}

  void Queue(const std::string& answer) { m_answers.push_back(answer); }
  bool HasPendingAnswers() const { return !m_answers.empty(); }
  size_t PendingAnswers() const { return m_answers.size(); }
  void Clear() { m_answers.clear(); }
  // Dialogs that were opened with nothing queued, as "kind: text".
  const std::vector<std::string>& GetUnexpected() const { return m_unexpected; }
  // Every dialog opened, in order, as "kind: text".
  const std::vector<std::string>& GetOpened() const { return m_opened; }
  void ClearLog();

  int EditData(GLayer* layer, GData* value, GData* other) override;
  int MessageBox(const CString& text, const CString& caption, UINT type) override;
  int FormulaNoEqualList(GData* first, GData* second, int kind) override;
  int SewOutPCpyDlg(unsigned long& options, double& factor) override;
  // Seam dialog answers: GSewAnswer; piece information answers: GPatternInfoAnswer.
  int LineSew(GSewOutline* sew, const SewInfoSut* current, int option, SewInfoSut& result) override;
  int PatternInfo(GPattern* pattern) override;
  int MutiShunt(GDocument* document) override;
  int MeasureTable(GLayer* top, int markMode, int rows) override;
  int Formular(GLayer* top, const CString& identifier) override;
  // Answer "DX DY; DX DY; ..." with one pair per row, or "ok" to keep the rows.
  int XYDataInput(std::vector<std::pair<double, double>>& rows) override;

 protected:
  // The next answer, or false (and the dialog is logged as unexpected) when none is queued.
  virtual bool Next(const std::string& dialog, std::string& answer);
  bool IsBatchDefault() const { return m_batchDefault; }
  // A dialog that is only confirmed or refused: IDOK or IDCANCEL.
  int Confirm(const std::string& dialog);

 private:
  bool m_batchDefault;
  std::deque<std::string> m_answers;
  std::vector<std::string> m_unexpected;
  std::vector<std::string> m_opened;
};
