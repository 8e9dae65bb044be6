/*
 * Ties the session to the desktop: menus and tool buttons start commands on it, and the view,
 * piece list and property panel show its document. Commands that change the document or the tool
 * end in Refresh, which reads the state back from the session instead of tracking it here.
 * Replacing the document follows a fixed order: the tool ends, the contents change, then
 * DocumentReplaced records the path, clears the modified flag and refreshes. The menu commands
 * that would discard the document, and closing the window, first ask MaySetAsideChanges.
 */
#include "studio/GStudioWindow.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QDockWidget>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include "app/GDxfExportFile.h"
#include "app/GFileWriter.h"
#include "app/GHostCommands.h"
#include "app/GSampleDocument.h"
#include "exchange/GDxfImport.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "render/GSvgRenderer.h"
#include "studio/GStudioPieceList.h"
#include "studio/GStudioPropertyPanel.h"
#include "studio/GStudioView.h"
#include "support/CUndoManage.h"
#include "support/GLenUnitTable.h"

namespace {
// The settings key under which the recent files are both read and written.
constexpr const char* kRecentKey = "recentFiles";
constexpr const char* kFileFilter = "Pattern documents (*.vxd *.json);;All files (*)";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The menu title of a tool subsystem (the tool's folder).
QString SubsystemTitle(const std::string& subsystem) {
  static const std::map<std::string, QString> titles = {
      {"piece", "&Piece"}, {"dart", "&Darts"}, {"spread", "&Spread"}, {"grading", "&Grading"},
      {"annotate", "&Annotate"}};
  // A subsystem without an entry gets its own name with a capital first letter, so "sleeve" reads
  // "Sleeve". The empty name is handled before title[0] is touched.
  if (const auto it = titles.find(subsystem); it != titles.end()) return it->second;
  if (subsystem.empty()) return "&Other tools";
  QString title = Q(subsystem);
  title[0] = title[0].toUpper();
  return title;
}

// The subsystems in menu order: the known ones first, then the others as the registry has them.
std::vector<std::string> SubsystemOrder() {
  // The five known names are listed even if no tool belongs to them; BuildToolActions makes no
  // menu for those. An unknown subsystem is added once, where its first tool appears in the
  // registry.
  std::vector<std::string> order{"piece", "dart", "spread", "grading", "annotate"};
  for (const std::string& name : GToolRegistry::Names()) {
    const std::string subsystem = GToolRegistry::Subsystem(name);
    if (std::find(order.begin(), order.end(), subsystem) == order.end()) order.push_back(subsystem);
  }
  return order;
}
}  // namespace

GStudioWindow::GStudioWindow() {
  // The session installs its scripted dialogs; the desktop shows real ones instead.
  SetDialogService(&m_dialogs);
  m_view = new GStudioView(m_session, this);
  setCentralWidget(m_view);
  BuildMenus();
  BuildDocks();
  BuildStatusBar();
  connect(m_view, &GStudioView::ToolEventDelivered, this, &GStudioWindow::Refresh);
  connect(m_view, &GStudioView::PointerMoved, this,
          [this](double x, double y) { m_position->setText(PositionText(x, y)); });
  resize(1200, 800);
  // This comes last because it ends in Refresh, which uses the tool actions, both docks and the
  // status bar labels.
  NewSample();
}

GStudioWindow::~GStudioWindow() {
  // The tool ends while the real dialogs are still the service.
  m_session.EndTool();
}

void GStudioWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&New", QKeySequence::New, this, [this] {
    if (MaySetAsideChanges()) NewEmpty();
  });
  file->addAction("New from the &sample", this, [this] {
    if (MaySetAsideChanges()) NewSample();
  });
  file->addAction("&Open...", QKeySequence::Open, this, &GStudioWindow::OpenWithDialog);
  m_recentMenu = file->addMenu("Open &recent");
  file->addAction("&Save", QKeySequence::Save, this, &GStudioWindow::Save);
  file->addAction("Save &as...", QKeySequence::SaveAs, this, &GStudioWindow::SaveAs);
  file->addAction("&Export view to SVG...", this, &GStudioWindow::ExportWithDialog);
  file->addAction("Export pieces to DXF (AA&MA)...", this, [this] { ExportDxfWithDialog(GDxfLayout::Aama); });
  file->addAction("Export pieces to DXF (AS&TM)...", this, [this] { ExportDxfWithDialog(GDxfLayout::Astm); });
  file->addAction("&Import DXF (AAMA/ASTM)...", this, &GStudioWindow::ImportWithDialog);
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);
  // The submenu is filled from the settings here and again whenever a file is added to the list.
  UpdateRecentMenu();

  QMenu* edit = menuBar()->addMenu("&Edit");
  edit->addAction("&Undo", QKeySequence(Qt::CTRL | Qt::Key_Z), this, &GStudioWindow::Undo);
  edit->addAction("&Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), this, &GStudioWindow::Redo);
  edit->addSeparator();
  edit->addAction("&Copy", QKeySequence::Copy, this, [this] {
    std::string error;
    if (!m_session.Copy(error)) statusBar()->showMessage(Q(error), 4000);
  });
  edit->addAction("&Paste", QKeySequence::Paste, this, [this] {
    std::string error;
    // A refused paste shows its reason for four seconds rather than in a dialog, and the window is
    // refreshed either way.
    if (!m_session.Paste(error)) statusBar()->showMessage(Q(error), 4000);
    Refresh();
  });

  QMenu* view = menuBar()->addMenu("&View");
  view->addAction("&Fit all", QKeySequence(Qt::CTRL | Qt::Key_0), this, [this] { m_view->FitAll(); });
  view->addAction("Zoom &in", QKeySequence::ZoomIn, this,
                  [this] { m_view->ZoomAbout(m_view->rect().center(), GStudioView::kWheelStep); });
  // The inverse factor, 1 / 1.25 = 0.8, makes one step out undo one step in, as long as neither
  // meets a zoom limit.
  view->addAction("Zoom &out", QKeySequence::ZoomOut, this,
                  [this] { m_view->ZoomAbout(m_view->rect().center(), 1 / GStudioView::kWheelStep); });
  QMenu* unit = view->addMenu("&Unit");
  auto* units = new QActionGroup(this);
  for (const auto& [id, label] : std::vector<std::pair<unsigned, QString>>{{1, "mm"}, {2, "cm"}, {4, "inch"}}) {
    QAction* action = unit->addAction(label, this, [this, id = id] { SetLengthUnit(id); });
    action->setCheckable(true);
    // Marking cm here does not call SetLengthUnit, since setChecked emits toggled and not
    // triggered. The action group then keeps a single unit marked.
    action->setChecked(id == 2);
    units->addAction(action);
  }

  QMenu* piece = menuBar()->addMenu(SubsystemTitle("piece"));
  piece->addAction("&Copy piece", this, [this] { CopyPiece(false); });
  piece->addAction("&Mirror copy", this, [this] { CopyPiece(true); });
  piece->addSeparator();
  BuildToolActions(piece);
}

// Goes through the whole registry once per subsystem, so that the tools of one subsystem end up
// together in its menu and on the bar. Menu and bar share one action per tool, which keeps their
// check marks alike.
void GStudioWindow::BuildToolActions(QMenu* pieceMenu) {
  QToolBar* bar = addToolBar("Tools");
  bar->setObjectName("tools");
  m_toolGroup = new QActionGroup(this);
  m_noTool = bar->addAction("Select", this, [this] {
    m_session.EndTool();
    Refresh();
  });
  // Select belongs to the same exclusive group as the tools, so that checking it releases the tool
  // that was checked.
  m_noTool->setCheckable(true);
  m_toolGroup->addAction(m_noTool);
  for (const std::string& subsystem : SubsystemOrder()) {
    QMenu* menu = nullptr;
    for (const std::string& name : GToolRegistry::Names()) {
      if (GToolRegistry::Subsystem(name) != subsystem) continue;
      // The menu is created at the first tool found, so a subsystem without tools adds neither a
      // menu nor a separator. The piece tools join the menu that already holds the copy commands.
      if (!menu) {
        menu = subsystem == "piece" ? pieceMenu : menuBar()->addMenu(SubsystemTitle(subsystem));
        bar->addSeparator();
      }
      QAction* action = new QAction(Q(name), this);
      action->setCheckable(true);
      action->setToolTip(Q(GToolRegistry::Summary(name)));
      action->setStatusTip(action->toolTip());
      connect(action, &QAction::triggered, this, [this, name] { SelectTool(name); });
      m_toolGroup->addAction(action);
      menu->addAction(action);
      bar->addAction(action);
      // Refresh looks the action up by tool name to check the one that is active.
      m_toolActions[name] = action;
    }
  }
}

void GStudioWindow::BuildDocks() {
  m_pieces = new GStudioPieceList(m_session, this);
  auto* piecesDock = new QDockWidget("Pieces", this);
  piecesDock->setObjectName("pieces");
  piecesDock->setWidget(m_pieces);
  addDockWidget(Qt::LeftDockWidgetArea, piecesDock);
  connect(m_pieces, &GStudioPieceList::PieceChosen, this, &GStudioWindow::ChoosePiece);
  connect(m_pieces, &GStudioPieceList::VisibilityChosen, this, &GStudioWindow::ShowPiece);

  m_properties = new GStudioPropertyPanel(m_session, this);
  auto* propertiesDock = new QDockWidget("Selected object", this);
  propertiesDock->setObjectName("properties");
  propertiesDock->setWidget(m_properties);
  addDockWidget(Qt::RightDockWidgetArea, propertiesDock);
  connect(m_properties, &GStudioPropertyPanel::ValueEdited, this, &GStudioWindow::EditValue);
}

void GStudioWindow::BuildStatusBar() {
  m_position = new QLabel(this);
  m_toolLabel = new QLabel(this);
  // Permanent widgets stay visible while showMessage displays its timed texts beside them.
  statusBar()->addPermanentWidget(m_position);
  statusBar()->addPermanentWidget(m_toolLabel);
}

QString GStudioWindow::PositionText(double x, double y) const {
  const GLenUnit* unit = GetLenUnitTable()->GetCurrLenUnit();
  // Ids 1 and 4 have their own names, and any other id reads cm.
  const QString name = unit->m_nId == 1 ? "mm" : unit->m_nId == 4 ? "inch" : "cm";
  return QString("x %1  y %2 %3")
      .arg(unit->ToUnit(x), 0, 'f', 2)
      .arg(unit->ToUnit(y), 0, 'f', 2)
      .arg(name);
}

QString GStudioWindow::ActiveToolText() const {
  return m_session.ToolName().empty() ? QString("no tool") : "tool: " + Q(m_session.ToolName());
}

void GStudioWindow::SetLengthUnit(unsigned int unitId) {
  GLenUnitTable* table = GetLenUnitTable();
  // An id the table does not know leaves the current unit as it was.
  if (GLenUnit* unit = table->FindUnit(unitId)) table->SetCurrLenUnit(unit);
  // The text still shows the old unit; the next pointer move writes it in the new one.
  m_position->clear();
}

bool GStudioWindow::SelectTool(const std::string& name) {
  std::string error;
  const bool started = m_session.SelectTool(name, error);
  if (!started) ShowError("Tool", error);
  // Clicking an action checks it even if the tool then fails to start, so the refresh also runs
  // after a failure and moves the mark back to what the session reports.
  Refresh();
  return started;
}

void GStudioWindow::Refresh() {
  // A tool name without an action, such as the empty one when no tool is active, checks Select.
  const auto it = m_toolActions.find(m_session.ToolName());
  (it != m_toolActions.end() ? it->second : m_noTool)->setChecked(true);
  m_toolLabel->setText(ActiveToolText());
  const QString name = m_path.isEmpty() ? QString("untitled") : QFileInfo(m_path).fileName();
  // A new document with changes starts its title with "untitled *".
  setWindowTitle(name + (m_session.Document().IsModified() ? " *" : "") + " - vexa-studio");
  m_pieces->Refresh();
  m_properties->Refresh();
  m_view->update();
}

void GStudioWindow::ShowError(const QString& title, const std::string& message) {
  QMessageBox::warning(this, title, Q(message));
}

void GStudioWindow::DocumentReplaced(const QString& path) {
  m_path = path;
  m_session.DocumentOpened();
  // The flag is cleared before Refresh, which takes the star in the title from it.
  m_session.Document().SetModifiedFlag(0);
  Refresh();
}

void GStudioWindow::NewEmpty() {
  // The tool ends first so that it is not active while the contents are deleted.
  m_session.EndTool();
  m_session.Document().DeleteContents();
  DocumentReplaced(QString());
}

void GStudioWindow::NewSample() {
  m_session.EndTool();
  GSampleDocument::Build(m_session.Document());
  DocumentReplaced(QString());
}

bool GStudioWindow::Open(const QString& path) {
  // The name is taken before the tool ends, so that the same tool can be started again below.
  const std::string tool = m_session.ToolName();
  m_session.EndTool();
  std::string error;
  const bool loaded = m_session.Load(path.toStdString(), error);
  // Only a successful load changes the path and the recent files; after a failed one the window
  // keeps the old path.
  if (loaded) {
    AddRecentFile(path);
    DocumentReplaced(path);
  }
  // The tool goes on, on the document that is open now.
  if (!tool.empty()) m_session.SelectTool(tool, error);
  if (!loaded) ShowError("Open", error);
  Refresh();
  return loaded;
}

bool GStudioWindow::SaveTo(const QString& path) {
  std::string error;
  // A failed write returns before the path, the modified flag or the recent files change, so the
  // document still counts as unsaved.
  if (!m_session.Save(path.toStdString(), error)) {
    ShowError("Save", error);
    return false;
  }
  m_path = path;
  m_session.Document().SetModifiedFlag(0);
  AddRecentFile(path);
  Refresh();
  return true;
}

bool GStudioWindow::ExportSvg(const QString& path) {
  std::string error;
  // The scene is named after the document's file, not after the drawing being written. Exporting
  // changes neither m_path nor the modified flag.
  GViewScene scene = m_session.Scene(QFileInfo(m_path.isEmpty() ? QString("untitled") : m_path).fileName().toStdString());
  scene.hasPointer = false;
  if (!GFileWriter::WriteDrawing(path.toStdString(), GSvgRenderer::Render(scene), error)) {
    ShowError("Export", error);
    return false;
  }
  statusBar()->showMessage("drawing written: " + path, 4000);
  return true;
}

bool GStudioWindow::ExportDxf(const QString& path, GDxfLayout layout) {
  std::string error;
  GDxfExportReport report;
  // Only the last suffix is dropped: "coat.v2.vxd" gives the style "coat.v2".
  const QString style = m_path.isEmpty() ? QString("untitled") : QFileInfo(m_path).completeBaseName();
  if (!GDxfExportFile::Export(m_session.Document(), layout, path.toStdString(), style.toStdString(), report, error)) {
    ShowError("Export", error);
    return false;
  }
  QString message = "written: " + QString::fromStdString(report.written.front());
  // The message names the first file and, if there were more, the last. Skipped entries are only
  // counted.
  if (report.written.size() > 1) message += " and " + QString::fromStdString(report.written.back());
  if (!report.skipped.empty()) message += QString(" (%1 left out)").arg(report.skipped.size());
  statusBar()->showMessage(message, 6000);
  return true;
}

bool GStudioWindow::ImportDxf(const QString& path) {
  std::vector<std::string> notes;
  std::string error;
  // The import runs as one edit of the session. The notes are copied out of the lambda because
  // they are needed afterwards on both paths, with the error or with the success message.
  const bool imported = m_session.Edit(
      [&](std::string& message) {
        const GDxfImportResult result = GDxfImport::ImportFile(path.toStdString(), m_session.Document());
        notes = result.notes;
        message = result.error;
        return result.ok;
      },
      error);
  std::string noted;
  // Each note starts a new line, so that the list can be appended directly to the sentence before
  // it.
  for (const std::string& note : notes) noted += "\n" + note;
  if (!imported) {
    ShowError("Import", error + noted);
  } else {
    // The view is fitted only after a successful import; a failed one leaves zoom and pan alone.
    m_view->FitAll();
    if (!notes.empty()) QMessageBox::information(this, "Import", Q("The import skipped what it could not use:" + noted));
    statusBar()->showMessage("imported: " + path, 4000);
  }
  Refresh();
  return imported;
}

void GStudioWindow::ImportWithDialog() {
  const QString path = QFileDialog::getOpenFileName(this, "Import the pieces of a DXF file", QString(),
                                                    "AAMA/ASTM DXF files (*.dxf *.DXF);;All files (*)");
  if (!path.isEmpty()) ImportDxf(path);
}

void GStudioWindow::OpenWithDialog() {
  if (!MaySetAsideChanges()) return;
  const QString path = QFileDialog::getOpenFileName(this, "Open a pattern document", QString(), kFileFilter);
  if (!path.isEmpty()) Open(path);
}

// A document without a path has to be given one first, so this can end in false when the user
// cancels the file dialog.
bool GStudioWindow::Save() { return m_path.isEmpty() ? SaveAs() : SaveTo(m_path); }

bool GStudioWindow::SaveAs() {
  const QString path = QFileDialog::getSaveFileName(this, "Save the pattern document", m_path, kFileFilter);
  // A cancelled dialog returns an empty path, which counts as not saved and writes nothing.
  return !path.isEmpty() && SaveTo(path);
}

void GStudioWindow::ExportWithDialog() {
  const QString path = QFileDialog::getSaveFileName(this, "Export the view", QString(), "SVG drawings (*.svg)");
  if (!path.isEmpty()) ExportSvg(path);
}

void GStudioWindow::ExportDxfWithDialog(GDxfLayout layout) {
  const QString title = layout == GDxfLayout::Aama ? "Export the pieces (AAMA)" : "Export the pieces (ASTM)";
  const QString path = QFileDialog::getSaveFileName(this, title, QString(), "DXF files (*.dxf)");
  if (!path.isEmpty()) ExportDxf(path, layout);
}

// True means that the caller may go on and drop the document. An unmodified document passes
// without a question.
bool GStudioWindow::MaySetAsideChanges() {
  if (!m_session.Document().IsModified()) return true;
  const auto answer = QMessageBox::question(this, "Unsaved changes", "The document has unsaved changes. Save them?",
                                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // Choosing Save does not suffice by itself: a cancelled file dialog or a failed write returns
  // false, and the document stays open.
  if (answer == QMessageBox::Save) return Save();
  return answer == QMessageBox::Discard;
}

void GStudioWindow::closeEvent(QCloseEvent* event) {
  if (MaySetAsideChanges()) {
    event->accept();
  } else {
    // Ignoring the event keeps the window open.
    event->ignore();
  }
}

QStringList GStudioWindow::RecentFiles() const { return QSettings().value(kRecentKey).toStringList(); }

void GStudioWindow::AddRecentFile(const QString& path) {
  QStringList files = RecentFiles();
  // The absolute path makes a file opened by a relative path match its earlier entry, which is
  // removed and put back at the front. The list thus holds each file once, newest first, and the
  // oldest entries drop off its end.
  const QString absolute = QFileInfo(path).absoluteFilePath();
  files.removeAll(absolute);
  files.prepend(absolute);
  while (files.size() > kMaxRecentFiles) files.removeLast();
  // The settings are written before the menu is rebuilt, because UpdateRecentMenu reads the list
  // back from them.
  QSettings().setValue(kRecentKey, files);
  UpdateRecentMenu();
}

void GStudioWindow::UpdateRecentMenu() {
  m_recentMenu->clear();
  for (const QString& path : RecentFiles()) {
    // The path is captured by copy, as the list it comes from is gone by the time the action is
    // triggered.
    m_recentMenu->addAction(path, this, [this, path] {
      if (MaySetAsideChanges()) Open(path);
    });
  }
  m_recentMenu->setEnabled(!m_recentMenu->isEmpty());
}

void GStudioWindow::Undo() {
  std::string error;
  // A refused undo is only reported in the status bar. The refresh follows in both cases and
  // rebuilds the piece list and the panel from the document's present state.
  if (!m_session.Undo(error)) statusBar()->showMessage(Q(error), 4000);
  Refresh();
}

void GStudioWindow::Redo() {
  std::string error;
  if (!m_session.Redo(error)) statusBar()->showMessage(Q(error), 4000);
  Refresh();
}

void GStudioWindow::CopyPiece(bool mirrored) {
  std::string error;
  if (!GHostCommands::CopyCurrentPiece(m_session, mirrored, error)) ShowError("Copy piece", error);
  Refresh();
}

void GStudioWindow::ChoosePiece(GPattern* piece) {
  std::string error;
  if (!m_session.MakeCurrent(piece, error)) ShowError("Piece", error);
  // Later: the list is rebuilt from inside its own signal otherwise.
  QTimer::singleShot(0, this, &GStudioWindow::Refresh);
}

void GStudioWindow::ShowPiece(GPattern* piece, bool visible) {
  std::string error;
  // The change is made inside a session edit instead of directly on the piece, and a refusal is
  // shown with the reason the edit gives.
  if (!m_session.Edit(
          [piece, visible](std::string&) {
            piece->SetVisible(visible ? TRUE : FALSE);
            return true;
          },
          error)) {
    ShowError("Piece", error);
  }
  // This runs within the list's itemChanged signal, and an immediate refresh would delete the item
  // whose change is being reported. After a refusal it also resets the check mark to the piece's
  // real visibility.
  QTimer::singleShot(0, this, &GStudioWindow::Refresh);
}

void GStudioWindow::EditValue(GData* value, const QString& text) {
  std::string error;
  // The value keeps its present name, and only the trimmed text is new.
  if (!GHostCommands::SetValueText(m_session, *value, value->GetName().str(), text.trimmed().toStdString(), error)) {
    ShowError("Value", error);
  }
  // The call comes from the table's own cellChanged signal, so the rows are rebuilt once that has
  // returned. A refused text is then replaced by the value's own text.
  QTimer::singleShot(0, this, &GStudioWindow::Refresh);
}
