#include "support/CUndoManage.h"

#include <memory>

#include "host/document/GDocument.h"
#include "platform/CArchive.h"

namespace {
constexpr int kArchiveBuffer = 4096;

// Sets the undoing flag for the life of a snapshot store or load, and clears it also when
// the document's serialisation raises.
class UndoingScope {
 public:
  explicit UndoingScope(bool& flag) : m_flag(flag) { m_flag = true; }
  ~UndoingScope() { m_flag = false; }
  UndoingScope(const UndoingScope&) = delete;
  UndoingScope& operator=(const UndoingScope&) = delete;

 private:
  bool& m_flag;
};
}  // namespace

CUndoManage::CUndoManage() = default;

CUndoManage::~CUndoManage() {
  Clear(m_undoList);
  Clear(m_redoList);
}

void CUndoManage::Clear(std::deque<CMemFile*>& list) {
  for (CMemFile* f : list) delete f;
  list.clear();
}

void CUndoManage::SetMaxDepth(int depth) {
  m_nMaxDepth = depth < 0 ? 0 : depth;
  while (static_cast<int>(m_undoList.size()) > m_nMaxDepth + 1) {
    delete m_undoList.back();
    m_undoList.pop_back();
  }
}

size_t CUndoManage::GetSnapshotBytes() const {
  size_t bytes = 0;
  for (const auto* list : {&m_undoList, &m_redoList}) {
    for (const CMemFile* file : *list) bytes += file->GetLength();
  }
  return bytes;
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
  auto file = std::make_unique<CMemFile>(m_nGrowBytes);
  if (m_pDocument) {
    UndoingScope undoing(m_bUndoing);
    file->SeekToBegin();
    CArchive ar(file.get(), CArchive::store, kArchiveBuffer);
    m_pDocument->Serialize(ar);
  }
  PushUndo(file.release());
  ClearRedoList();
}

void CUndoManage::Undo() {
  if (m_undoList.empty()) return;
  // Load first: a snapshot that fails to load leaves the document and both lists as they were.
  Load(m_undoList.size() > 1 ? m_undoList[1] : nullptr);
  m_redoList.push_front(m_undoList.front());
  m_undoList.pop_front();
}

void CUndoManage::Redo() {
  if (m_redoList.empty()) return;
  CMemFile* head = m_redoList.front();
  Load(head);
  m_redoList.pop_front();
  PushUndo(head);
}

void CUndoManage::Load(CMemFile* file) {
  if (!m_pDocument) return;
  UndoingScope undoing(m_bUndoing);
  if (!file) {
    m_pDocument->DeleteContents();
    return;
  }
  // The document's load replaces its whole contents at once (the same as deleting them and
  // reading the snapshot), and keeps them when the snapshot cannot be read.
  file->SeekToBegin();
  CArchive ar(file, CArchive::load, kArchiveBuffer);
  m_pDocument->Serialize(ar);
}

void CUndoManage::Store(CMemFile* file) {
  if (!m_pDocument || !file) return;
  UndoingScope undoing(m_bUndoing);
  file->SetLength(0);
  file->SeekToBegin();
  CArchive ar(file, CArchive::store, kArchiveBuffer);
  m_pDocument->Serialize(ar);
}

void CUndoManage::Reset() {
  ClearUndoList();
  ClearRedoList();
  m_nCheckPointBlock = 0;
  m_bEnableUndo = true;
  m_bUndoing = false;
  m_pDocument = nullptr;
  m_nMaxDepth = GSysSetting::kDefaultUndoDepth;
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
