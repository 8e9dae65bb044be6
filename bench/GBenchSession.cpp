#include "GBenchSession.h"

#include <cmath>

#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"
#include "support/CUndoManage.h"

GBenchSession::GBenchSession() : m_view(&m_document) { m_view.SetViewState(2); }

GBenchSession::~GBenchSession() {
  CUndoManage* undo = GetUndoManage();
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
  undo->EnableUndo(true);
  undo->CheckPoint();
}

void GBenchSession::ActivateWithoutUndo() {
  SetDialogService(&m_dialogs);
  CUndoManage* undo = GetUndoManage();
  undo->ClearUndoList();
  undo->ClearRedoList();
  undo->AttachDocument(&m_document);
  undo->EnableUndo(false);
}

GPoint GBenchSession::Global(double lx, double ly) const {
  GPoint g(lx, ly);
  if (GPattern* piece = m_document.GetCurrPattern()) piece->LToG(nullptr, g.x, g.y);
  return g;
}

CPoint GBenchSession::Device(double gx, double gy) {
  double dx = 0, dy = 0;
  m_view.GetGDC(nullptr)->GlobalToDevice(gx, gy, dx, dy);
  return CPoint(static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
}

void GBenchSession::ClickLocal(GTool& tool, double lx, double ly) {
  const GPoint g = Global(lx, ly);
  const CPoint device = Device(g.x, g.y);
  tool.OnLButtonDown(MK_LBUTTON, device, g);
  tool.OnLButtonUp(0, device, g);
}

void GBenchSession::MoveLocal(GTool& tool, double lx, double ly) {
  const GPoint g = Global(lx, ly);
  tool.OnMouseMove(0, Device(g.x, g.y), g);
}

void GBenchSession::RightClickLocal(GTool& tool, double lx, double ly) {
  const GPoint g = Global(lx, ly);
  const CPoint device = Device(g.x, g.y);
  tool.OnRButtonDown(MK_RBUTTON, device, g);
  tool.OnRButtonUp(0, device, g);
}
