// The undo manager: whole-document snapshots (the document's own archive serialisation in a
// memory file). The head of the undo list is the state after the last check point; undo
// moves it to the redo list and reloads the one below it. At most max depth + 1 snapshots
// are kept: the current state and max depth undoable steps (5 unless the host sets another
// depth from its settings).
#pragma once
#include <deque>

#include "host/objects/GSysSetting.h"
#include "platform/CMemFile.h"
#include "platform/Types.h"

class GDocument;

class CUndoManage {
 public:
  CUndoManage();
  ~CUndoManage();
  CUndoManage(const CUndoManage&) = delete;
  CUndoManage& operator=(const CUndoManage&) = delete;

  void AttachDocument(GDocument* document) { m_pDocument = document; }
  GDocument* GetDocument() const { return m_pDocument; }

  void CheckPoint();
  void DisableCheckPoint() { ++m_nCheckPointBlock; }
  void EnableCheckPoint() {
    if (m_nCheckPointBlock > 0) --m_nCheckPointBlock;
  }
  void Undo();
  void Redo();
  // Replaces the document's contents by the snapshot (or empties it when file is null).
  void Load(CMemFile* file);
  void Store(CMemFile* file);
  void AddUndo(CMemFile* file);
  void AddRedo(CMemFile* file);
  bool CanUndo() const { return !m_undoList.empty(); }
  bool CanRedo() const { return !m_redoList.empty(); }
  void ClearUndoList();
  void ClearRedoList();
  void EnableUndo(bool enable);
  bool IsEnableUndo() const { return m_bEnableUndo; }
  bool IsUndoing() const { return m_bUndoing; }

  // Back to the state of a new manager (tests and a new session).
  void Reset();

  int GetUndoCount() const { return static_cast<int>(m_undoList.size()); }
  int GetRedoCount() const { return static_cast<int>(m_redoList.size()); }
  int GetCheckPointBlock() const { return m_nCheckPointBlock; }
  UINT GetGrowBytes() const { return m_nGrowBytes; }
  int GetMaxDepth() const { return m_nMaxDepth; }
  // A new depth (at least 0); snapshots beyond it are dropped now, the oldest first.
  void SetMaxDepth(int depth);
  // The bytes the snapshots of both lists hold.
  size_t GetSnapshotBytes() const;
  const CMemFile* GetUndoHead() const { return m_undoList.empty() ? nullptr : m_undoList.front(); }

 private:
  void PushUndo(CMemFile* file);
  static void Clear(std::deque<CMemFile*>& list);

  std::deque<CMemFile*> m_undoList;
  std::deque<CMemFile*> m_redoList;
  UINT m_nGrowBytes = 32768;
  int m_nMaxDepth = GSysSetting::kDefaultUndoDepth;
  int m_nCheckPointBlock = 0;
  bool m_bEnableUndo = true;
  bool m_bUndoing = false;
  GDocument* m_pDocument = nullptr;
};

// The application's one undo manager.
CUndoManage* GetUndoManage();
