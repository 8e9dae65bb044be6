// In-memory file: undo snapshots and serialisation buffers.
#pragma once
#include <cstddef>
#include <vector>

#include "platform/Types.h"

class CMemFile {
 public:
  explicit CMemFile(UINT growBytes = 1024) : m_growBytes(growBytes == 0 ? 1024 : growBytes) {}

  void Write(const void* data, size_t count);
  // Reads up to count bytes; returns how many were read.
  size_t Read(void* data, size_t count);
  void SeekToBegin() { m_position = 0; }
  size_t GetPosition() const { return m_position; }
  size_t GetLength() const { return m_bytes.size(); }
  void SetLength(size_t length);
  const std::vector<unsigned char>& GetBytes() const { return m_bytes; }
  UINT GetGrowBytes() const { return m_growBytes; }

 private:
  UINT m_growBytes;
  std::vector<unsigned char> m_bytes;
  size_t m_position = 0;
};
