// The desktop application driven as a user drives it: real mouse and key events on the design
// view and typing into the real dialogs, on the offscreen platform. Commands made with the
// mouse must give the document `vexa run` gives for the same picks.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "app/GScriptTarget.h"
#include "app/GTargetResolver.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "io/GDocumentFile.h"
#include "render/GSvgFormat.h"
#include "host/objects/GData.h"
#include "host/toolbase/GBaseTool.h"
#include "host/toolbase/GCursorState.h"
#include "studio/GStudioCursors.h"
#include "studio/GStudioForm.h"
#include "studio/GStudioPieceList.h"
#include "studio/GStudioPropertyPanel.h"
#include "studio/GStudioView.h"
#include "studio/GStudioWindow.h"

namespace {
// The document text of the session as a file holds it.
std::string DocumentText(GStudioWindow& window) {
  std::string text;
  const GDocumentFileResult formatted = GDocumentFile::Format(window.Session().Document(), text);
  return formatted ? text : "format failed: " + formatted.error;
}

std::string ReadText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return "cannot read " + path.toStdString();
  return file.readAll().toStdString();
}

// The document `vexa run` leaves after the script, played on the sample document.
std::string VexaRun(const QTemporaryDir& dir, const QString& script) {
  const QString scriptPath = dir.filePath("picks.vxs"), out = dir.filePath("vexa-out.vxd");
  QFile file(scriptPath);
  if (!file.open(QIODevice::WriteOnly)) return "cannot write the script";
  file.write(script.toUtf8());
  file.close();
  QProcess vexa;
  vexa.start(VEXA_PROGRAM, {"run", scriptPath, "--out", out});
  if (!vexa.waitForFinished(30000) || vexa.exitCode() != 0) {
    return "vexa run failed: " + vexa.readAllStandardError().toStdString();
  }
  return ReadText(out);
}

// Object ids count up through a process, so two programs number the same document differently:
// the document with its ids renumbered in the order the objects appear, every reference with
// them (the integer fields that are no references keep their values).
nlohmann::json Renumbered(const std::string& text) {
  static const std::set<std::string> plainNumbers = {"version", "visible",   "placed",       "curveType",
                                                     "anchor",  "type",      "currentLayer", "baseSize"};
  nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
  std::map<long long, long long> ids;
  std::function<void(const nlohmann::json&)> collect = [&](const nlohmann::json& v) {
    if (v.is_object()) {
      if (v.contains("id") && v["id"].is_number_integer()) ids.emplace(v["id"].get<long long>(), ids.size() + 1);
      for (const auto& item : v.items()) collect(item.value());
    } else if (v.is_array()) {
      for (const auto& item : v) collect(item);
    }
  };
  collect(document);
  std::function<void(nlohmann::json&, const std::string&)> rename = [&](nlohmann::json& v, const std::string& key) {
    if (v.is_object()) {
      for (auto& item : v.items()) rename(item.value(), item.key());
    } else if (v.is_array()) {
      for (auto& item : v) rename(item, key);
    } else if (v.is_number_integer() && !plainNumbers.count(key)) {
      if (const auto it = ids.find(v.get<long long>()); it != ids.end()) v = it->second;
    }
  };
  rename(document, std::string());
  return document;
}

// Compares two document texts but for the numbering of their ids; on a difference both are
// written to the build folder.
bool SameDocument(const std::string& actual, const std::string& expected, const char* name) {
  if (Renumbered(actual) == Renumbered(expected) && !Renumbered(actual).is_discarded()) return true;
  for (const auto& [suffix, text] : {std::pair{".actual.vxd", &actual}, std::pair{".expected.vxd", &expected}}) {
    QFile file(QString(VEXA_STUDIO_OUTPUT) + "/" + name + suffix);
    if (file.open(QIODevice::WriteOnly)) file.write(text->data(), static_cast<qint64>(text->size()));
  }
  return false;
}

// Calls `answer` with the modal dialog as soon as one is open (the event that opens it blocks).
void WhenModalOpens(const std::function<void(QWidget*)>& answer) {
  QTimer::singleShot(0, [answer] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) {
      WhenModalOpens(answer);
      return;
    }
    answer(modal);
  });
}
}  // namespace

class StudioWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<GStudioWindow> m_window;

  GStudioView& View() { return *m_window->View(); }

  // The widget pixel of a script target ("Sleeve.B", "B", "@local 8,25" as a Local target).
  QPoint PixelOf(const GScriptTarget& target) {
    double x = 0, y = 0;
    std::string error;
    if (!GTargetResolver::Resolve(target, m_window->Session().Document(), x, y, error)) {
      qWarning("%s", error.c_str());
      return QPoint(-1, -1);
    }
    return View().ToDevice(x, y).toPoint();
  }
  QPoint PixelOf(const std::string& name) { return PixelOf(GScriptTarget{GScriptTarget::Form::Named, name, 0, 0}); }

  void ClickAt(const QPoint& pixel) {
    QVERIFY2(View().rect().contains(pixel), "the target lies outside the view");
    QTest::mouseMove(&View(), pixel);
    QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, pixel);
  }

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

  void init() {
    m_window = std::make_unique<GStudioWindow>();
    m_window->resize(1900, 1200);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
  }

  void cleanup() {
    m_window->Session().Document().SetModifiedFlag(0);  // no unsaved-changes question
    m_window.reset();
  }

  // From nothing to the sample document painted in a shown window.
  void StartsInUnderASecond() {
    m_window.reset();
    QElapsedTimer clock;
    clock.start();
    m_window = std::make_unique<GStudioWindow>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    m_window->grab();  // one complete paint
    const qint64 elapsed = clock.elapsed();
    qInfo("start-up on the sample document: %lld ms", elapsed);
    QVERIFY2(elapsed < 1000, "start-up took a second or more");
    QCOMPARE(m_window->Session().Document().GetTopLayer()->GetPatterns().size(), size_t(3));
  }

  // The demo's mirror of the sleeve by clicks on the widget.
  void MirrorByMouseGivesTheDocumentOfTheScript() {
    QTemporaryDir dir;
    const std::string expected = VexaRun(dir,
                                         "tool mirror\nclick Sleeve.B\nclick B\nclick E\n"
                                         "click @local 8,25\nsave vexa-out.vxd\n");
    QVERIFY(m_window->SelectTool("mirror"));
    ClickAt(PixelOf("Sleeve.B"));
    QCOMPARE(m_window->Session().Document().GetCurrPattern()->GetName().str(), std::string("Sleeve"));
    ClickAt(PixelOf("B"));
    ClickAt(PixelOf("E"));
    ClickAt(PixelOf(GScriptTarget{GScriptTarget::Form::Local, "", 8, 25}));
    QCOMPARE(m_window->Session().Document().GetTopLayer()->GetPatterns().size(), size_t(4));
    const QString saved = dir.filePath("studio-out.vxd");
    QVERIFY(m_window->SaveTo(saved));
    QVERIFY(SameDocument(ReadText(saved), expected, "studio-mirror"));
    QVERIFY(!m_window->Session().Document().IsModified());
    QCOMPARE(m_window->RecentFiles().value(0), saved);
  }

  // Dart transfer by ratio: the share typed into the real dialog; a share it refuses keeps
  // the dialog open with the reason.
  void DartTransferByRatioAnsweredInTheDialog() {
    QTemporaryDir dir;
    const std::string expected = VexaRun(dir,
                                         "tool dart-transfer-ratio\nsetting AutoPly 0\nsetting AutoCorrectPleat 0\n"
                                         "click H\nclick G\nclick I\nanswer 0.5\nclick E\nsave vexa-out.vxd\n");
    m_window->Session().SetSetting("AutoPly", 0);
    m_window->Session().SetSetting("AutoCorrectPleat", 0);
    QVERIFY(m_window->SelectTool("dart-transfer-ratio"));
    ClickAt(PixelOf("H"));
    ClickAt(PixelOf("G"));
    ClickAt(PixelOf("I"));
    QString refusal;
    bool answered = false;
    WhenModalOpens([&](QWidget* dialog) {
      auto* field = dialog->findChild<QLineEdit*>("field0");
      auto* ok = dialog->findChild<QPushButton*>(GStudioForm::kOkName);
      if (!field || !ok) {
        dialog->close();
        return;
      }
      field->clear();
      QTest::keyClicks(field, "1.5");
      QTest::mouseClick(ok, Qt::LeftButton);
      refusal = dialog->findChild<QLabel*>(GStudioForm::kReasonName)->text();
      field->clear();
      QTest::keyClicks(field, "0.5");
      QTest::mouseClick(ok, Qt::LeftButton);
      answered = true;
    });
    ClickAt(PixelOf("E"));
    QVERIFY(answered);
    QVERIFY2(!refusal.isEmpty(), "a share above 1 must be refused with its reason");
    const QString saved = dir.filePath("studio-out.vxd");
    QVERIFY(m_window->SaveTo(saved));
    QVERIFY(SameDocument(ReadText(saved), expected, "studio-dart-ratio"));
  }

  // A file that does not load: the loader's message is shown and the document stays.
  void BadFileShowsTheErrorAndKeepsTheDocument() {
    QTemporaryDir dir;
    const QString bad = dir.filePath("bad.vxd");
    QFile file(bad);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\"format\": \"not a pattern\"");
    file.close();
    GDocument scratch;
    const GDocumentFileResult refused = GDocumentFile::Load(bad.toStdString(), scratch);
    QVERIFY(!refused.ok);

    const std::string before = DocumentText(*m_window);
    QString shown;
    WhenModalOpens([&](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) shown = box->text();
      dialog->close();
    });
    QVERIFY(!m_window->Open(bad));
    QCOMPARE(shown.toStdString(), refused.error);
    QCOMPARE(DocumentText(*m_window), before);
    QVERIFY(m_window->DocumentPath().isEmpty());
    QVERIFY(m_window->RecentFiles().isEmpty() || m_window->RecentFiles().value(0) != bad);
  }

  // File > Import adds the file's pieces as one undoable step and shows what it skipped; a file
  // it cannot read is refused in a message box and leaves the document.
  void ImportAddsTheFilesPiecesAsOneUndoStep() {
    const std::string before = DocumentText(*m_window);
    const size_t pieces = m_window->Session().Document().GetTopLayer()->GetPatterns().size();
    QString shown;
    WhenModalOpens([&](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) shown = box->text();
      dialog->close();
    });
    QVERIFY(m_window->ImportDxf(QString(VEXA_IMPORT_FIXTURES) + "/front-mm.dxf"));
    QVERIFY2(shown.contains("ARC: 1 entity skipped"), qPrintable(shown));
    QCOMPARE(m_window->Session().Document().GetTopLayer()->GetPatterns().size(), pieces + 1);
    QCOMPARE(m_window->Session().Document().GetTopLayer()->GetPatterns().back()->GetName().str(), std::string("Front"));
    for (QAction* action : m_window->findChildren<QAction*>()) {
      if (action->text() == "&Undo") action->trigger();
    }
    QCOMPARE(DocumentText(*m_window), before);

    WhenModalOpens([&](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) shown = box->text();
      dialog->close();
    });
    QVERIFY(!m_window->ImportDxf(QString(VEXA_IMPORT_FIXTURES) + "/front-mm-binary.dxf"));
    QVERIFY2(shown.contains("a binary DXF file"), qPrintable(shown));
    QCOMPARE(DocumentText(*m_window), before);
  }

  // Ctrl+Z after a command restores the document, Ctrl+Shift+Z brings the command back.
  void UndoAfterACommandRestoresTheDocument() {
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    const std::string before = DocumentText(*m_window);
    QAction* mirrorCopy = nullptr;
    for (QAction* action : m_window->findChildren<QAction*>()) {
      if (action->text() == "&Mirror copy") mirrorCopy = action;
    }
    QVERIFY(mirrorCopy);
    mirrorCopy->trigger();
    const std::string after = DocumentText(*m_window);
    QVERIFY(after != before);
    QVERIFY(m_window->Session().Document().IsModified());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(DocumentText(*m_window), before);
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(DocumentText(*m_window), after);
  }

  // The wheel zooms about the pointer, the middle button pans by the drag, fit all shows every
  // piece inside the view.
  void ZoomPanAndFitAll() {
    GStudioView& view = View();
    const QPointF pointer(300, 200);
    const GPoint under = view.ToGlobal(pointer);
    const double zoom = m_window->Session().View().GetZoom();
    QWheelEvent wheel(pointer, view.mapToGlobal(pointer), QPoint(), QPoint(0, 240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&view, &wheel);
    QCOMPARE(m_window->Session().View().GetZoom(), zoom * GStudioView::kWheelStep * GStudioView::kWheelStep);
    const GPoint after = view.ToGlobal(pointer);
    QVERIFY(std::abs(after.x - under.x) < 1e-9 && std::abs(after.y - under.y) < 1e-9);

    const GPoint before = view.ToGlobal(QPointF(100, 100));
    QTest::mousePress(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(100, 100));
    QTest::mouseMove(&view, QPoint(160, 140));
    QTest::mouseRelease(&view, Qt::MiddleButton, Qt::NoModifier, QPoint(160, 140));
    const GPoint dragged = view.ToGlobal(QPointF(160, 140));
    QVERIFY(std::abs(dragged.x - before.x) < 1e-9 && std::abs(dragged.y - before.y) < 1e-9);

    view.FitAll();
    for (const char* point : {"Bodice.A", "Bodice.C", "Skirt.E", "Sleeve.B", "Sleeve.D"}) {
      QVERIFY2(view.rect().contains(PixelOf(point)), point);
    }
  }

  // Over a half of the split sleeve the mirror tool's cursor id is shown as its own cursor.
  void TheToolsCursorIsTheViewsCursor() {
    QVERIFY(m_window->SelectTool("mirror"));
    QCOMPARE(View().cursor().shape(), Qt::CrossCursor);
    ClickAt(PixelOf("Sleeve.B"));
    ClickAt(PixelOf("B"));
    ClickAt(PixelOf("E"));
    QTest::mouseMove(&View(), PixelOf(GScriptTarget{GScriptTarget::Form::Local, "", 8, 25}));
    const UINT icon = GCursorState::GetIcon();
    QVERIFY(icon == GBaseTool::kCursorFirstHalf || icon == GBaseTool::kCursorSecondHalf);
    QCOMPARE(View().cursor().shape(), Qt::BitmapCursor);
    QCOMPARE(View().cursor().pixmap().toImage(), GStudioCursors::ForIcon(icon).pixmap().toImage());
  }

  // The piece list makes a piece current and hides it, undoably; the panel edits a value's
  // formula through the host's check, refusing one that does not evaluate.
  void PieceListAndValuePanel() {
    GStudioPieceList& pieces = *m_window->Pieces();
    QCOMPARE(pieces.count(), 3);
    pieces.setCurrentRow(2);
    QTRY_COMPARE(m_window->Session().Document().GetCurrPattern()->GetName().str(), std::string("Sleeve"));
    GPattern* sleeve = m_window->Session().Document().GetCurrPattern();
    pieces.item(2)->setCheckState(Qt::Unchecked);
    QVERIFY(!sleeve->GetVisible());
    QTest::keyClick(m_window.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(m_window->Session().Document().GetCurrPattern()->GetVisible());
    QTRY_COMPARE(pieces.item(2)->checkState(), Qt::Checked);

    std::string error;
    GData* width = nullptr;
    QVERIFY(m_window->Session().Edit(
        [&](std::string&) {
          GPattern* piece = m_window->Session().Document().GetCurrPattern();
          width = new GData("cuff", 4);
          width->SetValue(12);
          piece->AddData(width);
          return true;
        },
        error));
    GStudioPropertyPanel& panel = *m_window->Properties();
    panel.Refresh();
    int row = -1;
    for (int r = 0; r < panel.rowCount(); ++r) {
      if (panel.item(r, 0)->text() == "cuff") row = r;
    }
    QVERIFY(row >= 0);
    QCOMPARE(panel.item(row, 1)->text(), QString("12"));
    panel.item(row, 1)->setText("2*3+1");
    QCOMPARE(width->GetValue(), 7.0);
    QTRY_COMPARE(panel.item(row, 1)->text(), QString("2*3+1"));

    QString refusal;
    WhenModalOpens([&](QWidget* dialog) {
      if (auto* box = qobject_cast<QMessageBox*>(dialog)) refusal = box->text();
      dialog->close();
    });
    panel.item(row, 1)->setText("nowhere+1");
    QVERIFY(refusal.contains("cuff"));
    QCOMPARE(width->GetValue(), 7.0);
    QCOMPARE(QString::fromStdString(width->GetData().str()), QString("2*3+1"));
  }

  // The view exported as an SVG drawing; a document at that path is never replaced by one.
  void ExportWritesTheViewAndNeverOverADocument() {
    QTemporaryDir dir;
    const QString drawing = dir.filePath("view.svg"), document = dir.filePath("kept.vxd");
    QVERIFY(m_window->ExportSvg(drawing));
    const std::string svg = ReadText(drawing);
    QVERIFY(svg.rfind(GSvgFormat::kDocumentStart, 0) == 0);
    QVERIFY(svg.find("Sleeve") != std::string::npos);
    QVERIFY(m_window->SaveTo(document));
    const std::string saved = ReadText(document);
    WhenModalOpens([](QWidget* dialog) { dialog->close(); });
    QVERIFY(!m_window->ExportSvg(document));
    QCOMPARE(ReadText(document), saved);
  }

  // File > Export pieces to DXF: the sample's pieces in the file, and never over a document.
  void ExportDxfWritesThePiecesAndNeverOverADocument() {
    QTemporaryDir dir;
    const QString dxf = dir.filePath("pieces.dxf"), document = dir.filePath("kept.vxd");
    QVERIFY(m_window->ExportDxf(dxf, GDxfLayout::Astm));
    const std::string text = ReadText(dxf);
    QVERIFY(text.rfind(GDxfExport::kSignature, 0) == 0);
    QVERIFY(text.find("Piece Name: Sleeve") != std::string::npos);
    QVERIFY(m_window->SaveTo(document));
    const std::string saved = ReadText(document);
    WhenModalOpens([](QWidget* dialog) { dialog->close(); });
    QVERIFY(!m_window->ExportDxf(document, GDxfLayout::Aama));
    QCOMPARE(ReadText(document), saved);
  }

  void NewEmptyDocument() {
    m_window->NewEmpty();
    QVERIFY(m_window->Session().Document().GetTopLayer()->GetPatterns().empty());
    QVERIFY(!m_window->Session().Document().IsModified());
    QCOMPARE(m_window->Pieces()->count(), 0);
    m_window->NewSample();
    QCOMPARE(m_window->Pieces()->count(), 3);
  }

  // The status bar's pointer position in each unit of the unit switch.
  void PointerPositionInTheCurrentUnit() {
    const struct {
      unsigned unit;
      const char* text;
    } cases[] = {{1, "x 254.00  y -12.50 mm"}, {2, "x 25.40  y -1.25 cm"}, {4, "x 10.00  y -0.49 inch"}};
    for (const auto& c : cases) {
      m_window->SetLengthUnit(c.unit);
      QCOMPARE(m_window->PositionText(25.4, -1.25), QString(c.text));
    }
  }

  // Closing with unsaved changes asks first; cancelling keeps the window and the document.
  void CloseWithUnsavedChangesAsksFirst() {
    QAction* mirrorCopy = nullptr;
    for (QAction* action : m_window->findChildren<QAction*>()) {
      if (action->text() == "&Mirror copy") mirrorCopy = action;
    }
    QVERIFY(mirrorCopy);
    mirrorCopy->trigger();
    const std::string changed = DocumentText(*m_window);
    QString asked;
    WhenModalOpens([&](QWidget* dialog) {
      auto* box = qobject_cast<QMessageBox*>(dialog);
      if (box) asked = box->text();
      if (box) box->button(QMessageBox::Cancel)->click();
    });
    QVERIFY(!m_window->close());
    QVERIFY(asked.contains("unsaved changes"));
    QVERIFY(m_window->isVisible());
    QCOMPARE(DocumentText(*m_window), changed);
  }

  // A screenshot of the window shows the pieces: the outline's colour along a piece's edge.
  void ScreenshotShowsThePieces() {
    const QString path = QString(VEXA_STUDIO_OUTPUT) + "/studio-window.png";
    QVERIFY(m_window->grab().save(path));
    QImage shot(path);
    QVERIFY(!shot.isNull());
    const QPoint viewOrigin = View().mapTo(m_window.get(), QPoint(0, 0));
    // Midpoints of straight outline edges of each sample piece.
    for (const auto& [from, to] : std::vector<std::pair<std::string, std::string>>{
             {"Bodice.A", "Bodice.B"}, {"Skirt.A", "Skirt.B"}, {"Sleeve.A", "Sleeve.F"}}) {
      const QPoint mid = (PixelOf(from) + PixelOf(to)) / 2 + viewOrigin;
      bool dark = false;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) dark = dark || qGray(shot.pixel(mid + QPoint(dx, dy))) < 128;
      }
      QVERIFY2(dark, (from + "-" + to + " is not drawn").c_str());
    }
    // Inside the sleeve, between its outline and its grain line, nothing is drawn.
    const QPoint inside = (PixelOf("Sleeve.A") + PixelOf("Sleeve.E")) / 2 + viewOrigin;
    QCOMPARE(qGray(shot.pixel(inside)), 255);
  }
};

QTEST_MAIN(StudioWindowTest)
#include "StudioWindowTest.moc"
