// One session of the headless host: the document with its design view, the dialog service
// that answers from a queue, the active tool, the event driver (with the modifier keys and the
// button held), the last pointer position, and the repaints the tools ask for (the tool's OnDraw runs as a desktop host
// would run it). Application state is reset when a session starts and when it ends.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/dialogs/GScriptedDialogs.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/toolbase/GEventDriver.h"
#include "render/GViewScene.h"

class CMemFile;
class GPattern;
class GTool;

class GHostSession {
 public:
  // Margin around the document when the view is fitted to it, in centimetres.
  static constexpr double kFitMargin = 2.0;

  GHostSession();
  ~GHostSession();
  GHostSession(const GHostSession&) = delete;
  GHostSession& operator=(const GHostSession&) = delete;

  GDocument& Document() { return m_document; }
  GDesignView& View() { return m_view; }
  GScriptedDialogs& Dialogs() { return m_dialogs; }
  // Sends the active tool's events as a desktop host would.
  GEventDriver& Events() { return m_events; }

  // Replaces the document by the file's (the document stays as it was on failure), and
  // saves it, creating missing folders; false with a message naming the file and place.
  bool Load(const std::string& path, std::string& error);
  bool Save(const std::string& path, std::string& error);

  // A system setting by name (AutoPly, AutoCorrectPleat, UndoDepth; the parser checks names
  // and values); the undo depth goes to the undo manager at once.
  void SetSetting(const std::string& name, int value);

  // After the document was built or loaded: the view is fitted to it and undo starts from it,
  // with the depth of the settings, so that undoing the first command returns to this state.
  void DocumentOpened();

  // Ends the active tool and starts the named one (created through the tool registry and
  // entered); false with the known names when there is no such tool.
  bool SelectTool(const std::string& name, std::string& error);
  // Exit and delete of the active tool, if any.
  void EndTool();
  // The active tool taken out of the session without Exit (a view closed mid-command), or null.
  std::unique_ptr<GTool> TakeTool();
  GTool* Tool() const { return m_tool.get(); }
  const std::string& ToolName() const { return m_toolName; }

  // Makes the piece current. The active tool is ended before and started again after, as
  // its picks belong to the piece that was current.
  bool MakeCurrent(GPattern* piece, std::string& error);
  // Undo and redo of the last command, restarting the active tool likewise, as its picks
  // refer to objects of the replaced document. False when there is nothing to undo (the
  // state the session opened with stays) or to redo.
  bool Undo(std::string& error);
  bool Redo(std::string& error);
  // An edit made outside the tools (a host command), with the active tool ended before and
  // started again after. When `change` succeeds every record is evaluated, the graded pieces'
  // nests are regenerated, the document is marked modified and an undo step is recorded;
  // when it fails (false with a message) it must have left the document as it was.
  bool Edit(const std::function<bool(std::string&)>& change, std::string& error);
  // A menu command that evaluates and records its undo step itself (the copy commands on a
  // piece), with the active tool ended before and started again after; false with the
  // command's message when it made nothing.
  bool MenuCommand(const std::function<bool(std::string&)>& command, std::string& error);
  // The Copy and Paste commands of the Edit menu, routed to the active tool; false when there
  // is no tool or it has nothing to copy or paste.
  bool Copy(std::string& error);
  bool Paste(std::string& error);

  // The last mouse position, where a drawing shows the cursor.
  void SetPointer(double x, double y);

  // Runs a repaint (document, highlight list, tool feedback) when the view was asked for one
  // since the last call.
  void RepaintIfAsked();
  // What a drawing of the view shows now.
  GViewScene Scene(const std::string& caption);
  // A number that changes whenever the document's drawing may have changed: the view was asked
  // for a full repaint (the tools ask for one after a change of the document or of its current
  // piece, and so does every command, undo, redo and edit of the session), a document was opened
  // or loaded, a tool started or ended or pasted, or the undo history moved (a step recorded,
  // undone or redone by any code). While it stays the same, a kept image of the document's
  // drawing is still what the document draws; only the highlight list, the tool's feedback and
  // the cursor drawn over it may have changed.
  std::uint64_t DocumentRevision() const;

 private:
  void FitView();
  bool Clipboard(bool paste, std::string& error);
  // Ends the active tool, makes the change, repaints and starts the same tool again.
  bool ChangeUnderTool(const std::function<void()>& change, std::string& error);

  GScriptedDialogs m_dialogs;
  GDocument m_document;
  GDesignView m_view;
  GEventDriver m_events{m_view};
  std::unique_ptr<GTool> m_tool;
  std::string m_toolName;
  bool m_hasPointer = false;
  double m_pointerX = 0.0;
  double m_pointerY = 0.0;
  int m_paintedRefreshes = 0;
  std::uint64_t m_documentChanges = 0;  // the changes the view's full repaints do not count
  // The undo history as DocumentRevision saw it last, and how often it had moved since.
  struct UndoState {
    const CMemFile* head = nullptr;
    int undoSteps = 0;
    int redoSteps = 0;
    bool operator==(const UndoState&) const = default;
  };
  mutable UndoState m_seenUndo;
  mutable std::uint64_t m_undoMoves = 0;
};
