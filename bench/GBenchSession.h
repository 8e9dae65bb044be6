// A document with its design view and scripted dialogs for the benchmarks, and the host's
// events (GEventDriver) at points given in the current piece's frame.
#pragma once
#include "host/dialogs/GScriptedDialogs.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/toolbase/GEventDriver.h"

class GTool;

class GBenchSession {
 public:
  GBenchSession();
  // Leaves no application service pointing at this session.
  ~GBenchSession();
  GBenchSession(const GBenchSession&) = delete;
  GBenchSession& operator=(const GBenchSession&) = delete;

  GDocument& Document() { return m_document; }
  GDesignView& View() { return m_view; }
  GScriptedDialogs& Dialogs() { return m_dialogs; }

  // Makes this session's dialogs and document the application's, with a fresh undo history
  // whose first snapshot is the document as it is now. Several sessions live side by side
  // (one per document size); the benchmark that uses one activates it first.
  void Activate();
  // The same without the first snapshot, and with undo steps off (building documents).
  void ActivateWithoutUndo();

  void ClickLocal(GTool& tool, double lx, double ly);
  void MoveLocal(GTool& tool, double lx, double ly);
  void RightClickLocal(GTool& tool, double lx, double ly);
  // The left button alone, for drags (moves between them carry it).
  void PressLocal(GTool& tool, double lx, double ly, UINT flags = 0);
  void ReleaseLocal(GTool& tool, double lx, double ly, UINT flags = 0);
  // A double click as a desktop host sends it: down, up, double click, up.
  void DoubleClickLocal(GTool& tool, double lx, double ly);

 private:
  GScriptedDialogs m_dialogs;
  GDocument m_document;
  GDesignView m_view;
  GEventDriver m_events{m_view};
};
