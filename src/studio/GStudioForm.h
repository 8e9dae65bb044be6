// A modal form of labelled text fields: the dialogs of the desktop application are built on
// it. Confirming hands the fields' texts to the form's check; a refused text keeps the form
// open with the reason shown, so that nothing the user typed is lost.
#pragma once
#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;

class GStudioForm : public QDialog {
  Q_OBJECT

 public:
  struct Field {
    QString label;
    QString text;  // shown when the form opens
    QString hint;  // shown greyed while the field is empty
  };
  // Takes the texts of the fields in order; false with the reason when they cannot be used.
  using Check = std::function<bool(const std::vector<std::string>& texts, std::string& reason)>;

  // Object names of the parts, for tests and accessibility: the fields are "field0", "field1"...
  static constexpr const char* kOkName = "ok";
  static constexpr const char* kReasonName = "reason";

  GStudioForm(const QString& title, const QString& note, const std::vector<Field>& fields, Check check,
              QWidget* parent = nullptr);

  // Runs the form modally: true when it was confirmed and the check took the texts.
  static bool Ask(const QString& title, const QString& note, const std::vector<Field>& fields, const Check& check);

 private:
  void Confirm();

  std::vector<QLineEdit*> m_edits;
  QLabel* m_reason;
  Check m_check;
};
