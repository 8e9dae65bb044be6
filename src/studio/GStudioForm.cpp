/*
 * Stacks a note, labelled line edits, a hidden reason line and the buttons into a dialog, then
 * runs it until the check takes the texts or the user cancels. OK leads to Confirm rather than
 * straight to accept, so the check decides whether the dialog closes. The edits are kept in the
 * order of the given fields, and the check receives their texts in that order.
 */
#include "studio/GStudioForm.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

GStudioForm::GStudioForm(const QString& title, const QString& note, const std::vector<Field>& fields, Check check,
                         QWidget* parent)
    : QDialog(parent), m_check(std::move(check)) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  if (!note.isEmpty()) {
    auto* noteLabel = new QLabel(note, this);
    noteLabel->setWordWrap(true);
    layout->addWidget(noteLabel);
  }
  auto* form = new QFormLayout();
  for (const Field& field : fields) {
    auto* edit = new QLineEdit(field.text, this);
    // The size is read before the edit is added, so the first field becomes "field0".
    edit->setObjectName(QString("field%1").arg(m_edits.size()));
    edit->setPlaceholderText(field.hint);
    edit->setMinimumWidth(260);
    form->addRow(field.label, edit);
    m_edits.push_back(edit);
  }
  layout->addLayout(form);
  m_reason = new QLabel(this);
  m_reason->setObjectName(kReasonName);
  m_reason->setStyleSheet("color: #b00000");
  m_reason->setWordWrap(true);
  m_reason->hide();
  layout->addWidget(m_reason);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(kOkName);
  connect(buttons, &QDialogButtonBox::accepted, this, &GStudioForm::Confirm);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  if (!m_edits.empty()) m_edits.front()->selectAll();
}

void GStudioForm::Confirm() {
  std::vector<std::string> texts;
  for (const QLineEdit* edit : m_edits) texts.push_back(edit->text().trimmed().toStdString());
  std::string reason;
  // A form without a check accepts any texts. The check sees them trimmed, so a field of blanks
  // counts as empty.
  if (!m_check || m_check(texts, reason)) {
    accept();
    return;
  }
  // A later refusal replaces the reason shown by an earlier one.
  m_reason->setText(QString::fromStdString(reason));
  m_reason->show();
}

bool GStudioForm::Ask(const QString& title, const QString& note, const std::vector<Field>& fields, const Check& check) {
  GStudioForm form(title, note, fields, check, QApplication::activeWindow());
  return form.exec() == QDialog::Accepted;
}
