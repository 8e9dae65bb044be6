/*
 * Keeps the file's bytes in a vector with one position shared by reads and writes. The position
 * never passes the length, since SetLength pulls it back when the file shrinks.
 */
#include "platform/CMemFile.h"

#include <algorithm>
#include <cstring>

void CMemFile::Write(const void* data, size_t count) {
  if (count == 0) return;
  const size_t end = m_position + count;
  if (end > m_bytes.size()) {
    if (end > m_bytes.capacity()) {
      // Grow in whole steps of the grow size, as the memory file of the class library does.
      const size_t steps = (end + m_growBytes - 1) / m_growBytes;
      // An end of 1500 with a grow size of 1024 takes two steps, 2048 bytes; doubling keeps
      // repeated small writes cheap.
      m_bytes.reserve(std::max(steps * m_growBytes, m_bytes.capacity() * 2));
    }
    m_bytes.resize(end);
  }
  std::memcpy(m_bytes.data() + m_position, data, count);
  m_position = end;
}

size_t CMemFile::Read(void* data, size_t count) {
  const size_t available = m_position < m_bytes.size() ? m_bytes.size() - m_position : 0;
  const size_t n = std::min(count, available);
  if (n > 0) std::memcpy(data, m_bytes.data() + m_position, n);
  m_position += n;
  return n;
}

void CMemFile::SetLength(size_t length) {
  m_bytes.resize(length);
  m_position = std::min(m_position, length);
}
