/*
 * Holds one document, its view and at most one active tool, and keeps the three consistent while a
 * script works on them. Undo, redo, edits, menu commands and a change of current piece all pass
 * through ChangeUnderTool, so no tool stays active across them. DocumentOpened has to run before
 * undo is of use, as it attaches the undo list and records the base state. Repainting and the
 * document revision are decided by comparing counters.
 */
#include "app/GHostSession.h"

#include "app/GFileWriter.h"
#include "app/GQuoted.h"
#include "framework/GToolRegistry.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GSysSetting.h"
#include "host/toolbase/GApplicationState.h"
#include "host/toolbase/GCursorState.h"
#include "host/toolbase/GTool.h"
#include "io/GDocumentFile.h"
#include "render/GDocumentPainter.h"
#include "render/GRecordingDC.h"
#include "render/GViewPainter.h"
#include "support/CUndoManage.h"
#include "tools/GToolCatalog.h"

GHostSession::GHostSession() : m_view(&m_document) {
  GApplicationState::Reset();
  SetDialogService(&m_dialogs);
  GToolCatalog::RegisterAll();
}

GHostSession::~GHostSession() {
  // The tool exits first, while the application state it may use still stands.
  EndTool();
  GApplicationState::Reset();
}

bool GHostSession::Load(const std::string& path, std::string& error) {
  const GDocumentFileResult loaded = GDocumentFile::Load(path, m_document);
  // Counted for a failed load too, so nothing cached from before the call passes as current.
  ++m_documentChanges;
  if (!loaded) error = loaded.error;
  return loaded.ok;
}

bool GHostSession::Save(const std::string& path, std::string& error) {
  if (!GFileWriter::MakeParentFolder(path, error)) return false;
  const GDocumentFileResult saved = GDocumentFile::Save(path, m_document);
  if (!saved) error = saved.error;
  return saved.ok;
}

void GHostSession::DocumentOpened() {
  ++m_documentChanges;
  FitView();
  CUndoManage* undo = GetUndoManage();
  undo->ClearUndoList();
  undo->ClearRedoList();
  undo->AttachDocument(&m_document);
  undo->SetMaxDepth(GetSysSetting()->UndoDepth);
  // Taken last, on the attached document, this checkpoint is the opened state that Undo will not
  // go behind.
  undo->CheckPoint();
}

// Names other than the first three tested here set AutoCorrectPleat, so the caller must pass a
// checked name.
void GHostSession::SetSetting(const std::string& name, int value) {
  GSysSetting* settings = GetSysSetting();
  if (name == "UndoDepth") {
    settings->UndoDepth = value;
    // The setting serves the next DocumentOpened; the running undo list needs the new depth as
    // well.
    GetUndoManage()->SetMaxDepth(value);
  } else if (name == "MarkMode") {
    settings->MarkMode = value;
  } else {
    (name == "AutoPly" ? settings->AutoPly : settings->AutoCorrectPleat) = value;
  }
}

void GHostSession::FitView() {
  GRecordingDC measure;
  GDocumentPainter::Paint(&m_document, &measure);
  double minX, minY, maxX, maxY;
  // The view's pan is its upper left corner with y pointing up, hence minX and maxY. A document
  // that draws nothing keeps the old pan.
  if (measure.GetBounds(minX, minY, maxX, maxY)) m_view.SetPan(minX - kFitMargin, maxY + kFitMargin);
}

bool GHostSession::SelectTool(const std::string& name, std::string& error) {
  // The old tool ends before the name is looked up, so an unknown name leaves no tool active.
  EndTool();
  m_tool = GToolRegistry::Create(name, &m_document, &m_view);
  if (!m_tool) {
    std::string known;
    for (const std::string& n : GToolRegistry::Names()) known += (known.empty() ? "" : ", ") + n;
    error = "unknown tool " + GQuoted::Of(name) + " (tools: " + known + ")";
    return false;
  }
  m_toolName = name;
  ++m_documentChanges;
  m_tool->Enter();
  return true;
}

void GHostSession::EndTool() {
  if (!m_tool) return;
  m_tool->Exit();
  m_tool.reset();
  m_toolName.clear();
  ++m_documentChanges;
}

// Hands the tool over without calling Exit, which becomes the new owner's business.
std::unique_ptr<GTool> GHostSession::TakeTool() {
  m_toolName.clear();
  ++m_documentChanges;
  return std::move(m_tool);
}

bool GHostSession::ChangeUnderTool(const std::function<void()>& change, std::string& error) {
  // Copied because EndTool clears m_toolName.
  const std::string tool = m_toolName;
  EndTool();
  change();
  m_view.Refresh(1);
  return tool.empty() || SelectTool(tool, error);
}

bool GHostSession::MakeCurrent(GPattern* piece, std::string& error) {
  return ChangeUnderTool([this, piece] { m_document.SetCurrPattern(piece, 1); }, error);
}

bool GHostSession::Undo(std::string& error) {
  CUndoManage* undo = GetUndoManage();
  // One remaining entry is the base state from DocumentOpened, not a step.
  if (undo->GetUndoCount() <= 1) {
    error = "nothing to undo";
    return false;
  }
  return ChangeUnderTool([undo] { undo->Undo(); }, error);
}

bool GHostSession::Redo(std::string& error) {
  CUndoManage* undo = GetUndoManage();
  if (!undo->CanRedo()) {
    error = "nothing to redo";
    return false;
  }
  return ChangeUnderTool([undo] { undo->Redo(); }, error);
}

bool GHostSession::Edit(const std::function<bool(std::string&)>& change, std::string& error) {
  return MenuCommand(
      [&](std::string& message) {
        if (!change(message)) return false;
        m_document.AutoCreateAll();
        for (GPattern* piece : m_document.GetTopLayer()->GetPatterns()) {
          if (piece->GetPatternMark()) piece->CreateMark();
        }
        // The checkpoint comes after recalculation, marks and flag, so the step records the
        // finished state.
        m_document.SetModifiedFlag(1);
        GetUndoManage()->CheckPoint();
        return true;
      },
      error);
}

bool GHostSession::MenuCommand(const std::function<bool(std::string&)>& command, std::string& error) {
  bool done = false;
  std::string message;
  const bool restarted = ChangeUnderTool([&] { done = command(message); }, error);
  // A failed command's own reason replaces any error from restarting the tool. False can also mean
  // that the command took effect but its tool did not start again.
  if (!done) error = message;
  return done && restarted;
}

bool GHostSession::Copy(std::string& error) { return Clipboard(false, error); }

bool GHostSession::Paste(std::string& error) { return Clipboard(true, error); }

bool GHostSession::Clipboard(bool paste, std::string& error) {
  const char* what = paste ? "paste" : "copy";
  if (!m_tool) {
    error = std::string("no active tool to ") + what + (paste ? " into" : " from");
    return false;
  }
  if (!(paste ? m_tool->CanPaste() : m_tool->CanCopy())) {
    error = "the tool " + GQuoted::Of(m_toolName) + " has nothing to " + what;
    return false;
  }
  // The tool works directly here, as ChangeUnderTool would end the very tool that copies or
  // pastes. Only pasting counts as a document change.
  if (paste) {
    m_tool->Paste();
    ++m_documentChanges;
  } else {
    m_tool->Copy();
  }
  return true;
}

void GHostSession::SetPointer(double x, double y) {
  m_hasPointer = true;
  m_pointerX = x;
  m_pointerY = y;
}

void GHostSession::RepaintIfAsked() {
  const int refreshes = m_view.GetRefreshCount(0) + m_view.GetRefreshCount(1);
  if (refreshes == m_paintedRefreshes) return;
  // Noted before painting, so a refresh asked for meanwhile leads to another repaint; several
  // requests between two calls cost one.
  m_paintedRefreshes = refreshes;
  GDC screen;
  screen.SetView(m_view.GetZoom(), m_view.GetGDC(nullptr)->GetPanX(), m_view.GetGDC(nullptr)->GetPanY());
  GViewPainter::Paint(Scene(std::string()), &screen);
}

// The scene borrows the document, view and tool by pointer, so it must not outlive them or a
// change of tool.
GViewScene GHostSession::Scene(const std::string& caption) {
  GViewScene scene;
  scene.document = &m_document;
  scene.view = &m_view;
  scene.tool = m_tool.get();
  scene.hasPointer = m_hasPointer && m_tool;
  scene.pointerX = m_pointerX;
  scene.pointerY = m_pointerY;
  scene.cursorIcon = GCursorState::GetIcon();
  scene.caption = caption;
  return scene;
}

std::uint64_t GHostSession::DocumentRevision() const {
  const CUndoManage* undo = GetUndoManage();
  const UndoState now{undo->GetUndoHead(), undo->GetUndoCount(), undo->GetRedoCount()};
  // Undo moves are noticed only here, by comparison with the last call; several since then add
  // one. With counters 4, 2 and 3 the revision is 9, and 10 after a new checkpoint alone.
  if (!(now == m_seenUndo)) {
    m_seenUndo = now;
    ++m_undoMoves;
  }
  return m_documentChanges + m_undoMoves + static_cast<std::uint64_t>(m_view.GetRefreshCount(1));
}
