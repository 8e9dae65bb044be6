#include "support/CUndoManage.h"

#include "host/document/GDocument.h"
#include "platform/CArchive.h"

namespace {
constexpr int kArchiveBuffer = 4096;
}

CUndoManage::CUndoManage() = default;

CUndoManage::~CUndoManage() {
  Clear(m_undoList);
  Clear(m_redoList);
}

void CUndoManage::Clear(std::deque<CMemFile*>& list) {
  for (CMemFile* f : list) delete f;
  list.clear();
}

void CUndoManage::PushUndo(CMemFile* file) {
  if (static_cast<int>(m_undoList.size()) > m_nMaxDepth) {
    delete m_undoList.back();
    m_undoList.pop_back();
  }
  m_undoList.push_front(file);
}

void CUndoManage::CheckPoint() {
  if (!m_bEnableUndo || m_nCheckPointBlock > 0) return;
  auto* file = new CMemFile(m_nGrowBytes);
  if (m_pDocument) {
    m_bUndoing = true;
    file->SeekToBegin();
    CArchive ar(file, CArchive::store, kArchiveBuffer);
    m_pDocument->Serialize(ar);
    m_bUndoing = false;
  }
  PushUndo(file);
  ClearRedoList();
}

void CUndoManage::Undo() {
  if (m_undoList.empty()) return;
  CMemFile* head = m_undoList.front();
  m_undoList.pop_front();
  m_redoList.push_front(head);
  Load(m_undoList.empty() ? nullptr : m_undoList.front());
}

void CUndoManage::Redo() {
  if (m_redoList.empty()) return;
  CMemFile* head = m_redoList.front();
  m_redoList.pop_front();
  PushUndo(head);
  Load(head);
}

void CUndoManage::Load(CMemFile* file) {
  if (!m_pDocument) return;
  m_bUndoing = true;
  m_pDocument->DeleteContents();
  if (file) {
    file->SeekToBegin();
    CArchive ar(file, CArchive::load, kArchiveBuffer);
    m_pDocument->Serialize(ar);
  }
  m_bUndoing = false;
}

void CUndoManage::Store(CMemFile* file) {
  if (!m_pDocument || !file) return;
  m_bUndoing = true;
  file->SetLength(0);
  file->SeekToBegin();
  CArchive ar(file, CArchive::store, kArchiveBuffer);
  m_pDocument->Serialize(ar);
  m_bUndoing = false;
}

void CUndoManage::Reset() {
  ClearUndoList();
  ClearRedoList();
  m_nCheckPointBlock = 0;
  m_bEnableUndo = true;
  m_bUndoing = false;
  m_pDocument = nullptr;
}

void CUndoManage::AddUndo(CMemFile* file) {
  if (file) PushUndo(file);
}

void CUndoManage::AddRedo(CMemFile* file) {
  if (file) m_redoList.push_front(file);
}

void CUndoManage::ClearUndoList() { Clear(m_undoList); }
void CUndoManage::ClearRedoList() { Clear(m_redoList); }

void CUndoManage::EnableUndo(bool enable) {
  if (enable == m_bEnableUndo) return;
  m_bEnableUndo = enable;
  if (!enable) {
    ClearUndoList();
    ClearRedoList();
  }
}

CUndoManage* GetUndoManage() {
  static CUndoManage manager;
  return &manager;
}
