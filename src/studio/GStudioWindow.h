// The main window of the desktop application: the design view, a tool bar and menus with every
// registered tool by subsystem, the File and Edit commands, the copy commands on the current
// piece, the list of pieces, the panel of the selected object and a status bar with the
// pointer position in the current unit and the active tool. One host session holds the
// document, as `vexa` does; the dialogs of the tools are the real dialogs of GStudioDialogs.
#pragma once
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <map>
#include <string>

#include "app/GHostSession.h"
#include "exchange/GDxfExport.h"
#include "studio/GStudioDialogs.h"

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class GData;
class GPattern;
class GStudioPieceList;
class GStudioPropertyPanel;
class GStudioView;

class GStudioWindow : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr int kMaxRecentFiles = 8;

  GStudioWindow();
  ~GStudioWindow() override;

  GHostSession& Session() { return m_session; }
  GStudioView* View() const { return m_view; }
  GStudioPieceList* Pieces() const { return m_pieces; }
  GStudioPropertyPanel* Properties() const { return m_properties; }
  // The path of the open document (empty for a new one).
  const QString& DocumentPath() const { return m_path; }
  QStringList RecentFiles() const;

  // The File commands without their file dialogs; each reports a failure in a message box and
  // keeps the open document.
  void NewEmpty();
  void NewSample();
  bool Open(const QString& path);
  bool SaveTo(const QString& path);
  bool ExportSvg(const QString& path);
  // The document's pieces as a cutting-room DXF file (docs/exchange.md), with its rule file
  // for AAMA with graded pieces.
  bool ExportDxf(const QString& path, GDxfLayout layout);
  // Adds the pieces of an AAMA/ASTM DXF file (graded from the rule file beside it, when there
  // is one) to the document as one undoable step; shows what the import skipped.
  bool ImportDxf(const QString& path);
  // Starts the named tool (the action of its tool button).
  bool SelectTool(const std::string& name);
  // The length unit of the status bar and of typed values, by the unit table's id.
  void SetLengthUnit(unsigned int unitId);
  // The status bar's text of a global pointer position.
  QString PositionText(double x, double y) const;
  QString ActiveToolText() const;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildMenus();
  void BuildToolActions(QMenu* toolsMenu);
  void BuildDocks();
  void BuildStatusBar();
  // After the document was replaced: fit, undo from here, panels.
  void DocumentReplaced(const QString& path);
  // True when the document may be replaced: saved, or its changes given up, at the user's word.
  bool MaySetAsideChanges();
  // After anything that may have changed the document, its selection or the tool.
  void Refresh();
  void ShowError(const QString& title, const std::string& message);
  void AddRecentFile(const QString& path);
  void UpdateRecentMenu();

  void OpenWithDialog();
  bool Save();
  bool SaveAs();
  void ExportWithDialog();
  void ExportDxfWithDialog(GDxfLayout layout);
  void ImportWithDialog();
  void Undo();
  void Redo();
  void CopyPiece(bool mirrored);
  void ChoosePiece(GPattern* piece);
  void ShowPiece(GPattern* piece, bool visible);
  void EditValue(GData* value, const QString& text);

  GHostSession m_session;
  GStudioDialogs m_dialogs;
  GStudioView* m_view = nullptr;
  GStudioPieceList* m_pieces = nullptr;
  GStudioPropertyPanel* m_properties = nullptr;
  QLabel* m_position = nullptr;
  QLabel* m_toolLabel = nullptr;
  QMenu* m_recentMenu = nullptr;
  QActionGroup* m_toolGroup = nullptr;
  QAction* m_noTool = nullptr;
  std::map<std::string, QAction*> m_toolActions;
  QString m_path;
  size_t m_undoCount = 0;
};
