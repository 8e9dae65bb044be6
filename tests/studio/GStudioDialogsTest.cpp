// The real dialogs of the dialog service, answered by typing into their fields: each takes
// what is typed through its dialog's parser, and a cancelled dialog changes nothing.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "host/objects/GData.h"
#include "studio/GStudioDialogs.h"
#include "studio/GStudioForm.h"

namespace {
// When the next modal dialog opens: its fields get the texts (null: the dialog is cancelled),
// then it is confirmed.
void TypeIntoNextDialog(const std::vector<QString>* texts) {
  QTimer::singleShot(0, [texts] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      TypeIntoNextDialog(texts);
      return;
    }
    if (!texts) {
      dialog->close();
      return;
    }
    for (size_t i = 0; i < texts->size(); ++i) {
      auto* field = dialog->findChild<QLineEdit*>(QString("field%1").arg(i));
      if (!field) break;
      field->clear();
      QTest::keyClicks(field, (*texts)[i]);
    }
    if (auto* ok = dialog->findChild<QPushButton*>(GStudioForm::kOkName)) QTest::mouseClick(ok, Qt::LeftButton);
    if (dialog->isVisible()) dialog->close();  // an answer refused: the test sees a cancel
  });
}

GData Value(const char* name, double number) {
  GData value(name, 4);
  value.SetValue(number);
  return value;
}
}  // namespace

class GStudioDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void ValueDialogsTakeNumbersAndFormulas() {
    GStudioDialogs dialogs;
    GData width = Value("width", 2), height = Value("height", 3);
    const std::vector<QString> typed{"5", "2*4"};
    TypeIntoNextDialog(&typed);
    QCOMPARE(dialogs.EditData(nullptr, &width, &height), 1);
    QCOMPARE(width.GetValue(), 5.0);
    QCOMPARE(height.GetValue(), 8.0);
    QVERIFY(height.IsFormula());

    TypeIntoNextDialog(nullptr);
    QCOMPARE(dialogs.EditData(nullptr, &width, &height), 0);
    QCOMPARE(width.GetValue(), 5.0);

    GData x = Value("x", 0), y = Value("y", 0);
    const std::vector<QString> increments{"1.5", "-2"};
    TypeIntoNextDialog(&increments);
    QCOMPARE(dialogs.FormulaNoEqualList(&x, &y, 0), IDOK);
    QCOMPARE(x.GetValue(), 1.5);
    QCOMPARE(y.GetValue(), -2.0);

    // The formula dialog: changed, then confirmed as it stands (reported as refused).
    GData length = Value("length", 10);
    const std::vector<QString> formula{"4*5"}, unchanged{"4*5"};
    TypeIntoNextDialog(&formula);
    QCOMPARE(dialogs.Formular(nullptr, &length), IDOK);
    QCOMPARE(length.GetValue(), 20.0);
    TypeIntoNextDialog(&unchanged);
    QCOMPARE(dialogs.Formular(nullptr, &length), IDCANCEL);
    QCOMPARE(QString::fromStdString(length.GetFormula().str()), QString("4*5"));

    GData share = Value("share", 0.5);
    const std::vector<QString> tooMuch{"1.5"};
    TypeIntoNextDialog(&tooMuch);
    QCOMPARE(dialogs.EditDartShare(nullptr, &share), 0);
    QCOMPARE(share.GetValue(), 0.5);
  }

  void TableAndQuestion() {
    GStudioDialogs dialogs;
    std::vector<std::pair<double, double>> rows{{0, 0}, {0, 0}};
    const std::vector<QString> typed{"1 2", "3 4"};
    TypeIntoNextDialog(&typed);
    QCOMPARE(dialogs.XYDataInput(rows), IDOK);
    QCOMPARE(rows, (std::vector<std::pair<double, double>>{{1, 2}, {3, 4}}));

    QTimer::singleShot(0, [] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        box->button(QMessageBox::No)->click();
      }
    });
    QCOMPARE(dialogs.MessageBox("Delete it?", "", MB_YESNO), IDNO);
  }

  // A dialog without a form of its own: its answer text goes to its parser; empty keeps the
  // values it opened with.
  void AnyOtherDialogIsAFormOverItsAnswer() {
    GStudioDialogs dialogs;
    std::vector<std::string> parsed;
    const GDialogRequest request{"shunt: test", [&](const std::string& answer, std::string& reason) {
                                   parsed.push_back(answer);
                                   reason = "not this";
                                   return answer == "take";
                                 }};
    const std::vector<QString> take{"take"}, empty{""};
    TypeIntoNextDialog(&take);
    QCOMPARE(dialogs.Show(request), IDOK);
    TypeIntoNextDialog(&empty);
    QCOMPARE(dialogs.Show(request), IDOK);
    QCOMPARE(parsed, std::vector<std::string>{"take"});
  }
};

QTEST_MAIN(GStudioDialogsTest)
#include "GStudioDialogsTest.moc"
