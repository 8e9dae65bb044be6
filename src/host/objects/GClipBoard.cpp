/*
 * Holds the one clipboard of the process, built on first use. Entries are reached by index or
 * dropped by their data pointer, and a reset empties the list before closing.
 */
#include "host/objects/GClipBoard.h"

GPARAMTYPE* GPARAMTYPEA::GetAt(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  return m_entries[static_cast<size_t>(i)].get();
}

void GPARAMTYPEA::RemoveData(const void* data) {
  std::erase_if(m_entries, [data](const std::unique_ptr<GPARAMTYPE>& e) { return e->GetPARANTYPE().data == data; });
}

bool GClipBoard::OpenClipBoard() {
  m_open = true;
  return true;
}

void GClipBoard::EmptyData() {
  m_entries.RemoveAll();
  m_format = 0;
}

GClipBoard& GetClipBoard() {
  static GClipBoard clipboard;
  return clipboard;
}

void ResetClipBoard() {
  GetClipBoard().EmptyData();
  GetClipBoard().CloseClipBoard();
}
