/*
 * Switches the application's shared undo manager and dialog service to one benchmark session at a
 * time, and sends tools mouse events at points converted from the current piece's frame.
 * Activation takes over both services; destruction releases only those this session still holds.
 */
#include "GBenchSession.h"

#include "support/CUndoManage.h"

// The header declares m_document before m_view, so the document outlives the view that points to
// it.
GBenchSession::GBenchSession() : m_view(&m_document) { m_view.SetViewState(2); }

GBenchSession::~GBenchSession() {
  CUndoManage* undo = GetUndoManage();
  // Another session may have been activated since; its history must survive.
  if (undo->GetDocument() == &m_document) {
    undo->ClearUndoList();
    undo->ClearRedoList();
    undo->AttachDocument(nullptr);
  }
  if (&GetDialogService() == &m_dialogs) SetDialogService(nullptr);
}

void GBenchSession::Activate() {
  ActivateWithoutUndo();
  CUndoManage* undo = GetUndoManage();
  // The call above switched undo off.
  undo->EnableUndo(true);
  undo->CheckPoint();
}

void GBenchSession::ActivateWithoutUndo() {
  SetDialogService(&m_dialogs);
  CUndoManage* undo = GetUndoManage();
  // Drops the previously active session's steps before this document is attached.
  undo->ClearUndoList();
  undo->ClearRedoList();
  undo->AttachDocument(&m_document);
  undo->EnableUndo(false);
}

void GBenchSession::ClickLocal(GTool& tool, double lx, double ly) {
  m_events.Click(tool, m_events.FromCurrentPiece(lx, ly));
}

void GBenchSession::MoveLocal(GTool& tool, double lx, double ly) {
  m_events.Move(tool, m_events.FromCurrentPiece(lx, ly));
}

void GBenchSession::PressLocal(GTool& tool, double lx, double ly, UINT flags) {
  m_events.Press(tool, m_events.FromCurrentPiece(lx, ly), flags);
}

void GBenchSession::ReleaseLocal(GTool& tool, double lx, double ly, UINT flags) {
  m_events.Release(tool, m_events.FromCurrentPiece(lx, ly), flags);
}

void GBenchSession::RightClickLocal(GTool& tool, double lx, double ly) {
  m_events.RightClick(tool, m_events.FromCurrentPiece(lx, ly));
}

void GBenchSession::DoubleClickLocal(GTool& tool, double lx, double ly) {
  m_events.DoubleClick(tool, m_events.FromCurrentPiece(lx, ly));
}
