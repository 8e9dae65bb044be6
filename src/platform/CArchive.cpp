/*
 * Passes values straight through to a memory file it does not own, and throws when the direction
 * is wrong or the data runs out. Strings travel as a 32-bit byte count followed by the bytes,
 * without a terminator.
 */
#include "platform/CArchive.h"

#include <vector>

CArchive::CArchive(CMemFile* file, Mode mode, int bufferSize) : m_file(file), m_mode(mode) {
  (void)bufferSize;  // Writes go straight to the memory file; no separate buffer is needed.
}

CArchive& CArchive::WriteRaw(const void* data, size_t n) {
  if (!IsStoring()) throw CArchiveException("archive: write on a loading archive");
  m_file->Write(data, n);
  return *this;
}

CArchive& CArchive::ReadRaw(void* data, size_t n) {
  if (!IsLoading()) throw CArchiveException("archive: read on a storing archive");
  // A short read throws after the file position has already moved past the bytes that were left.
  if (m_file->Read(data, n) != n) throw CArchiveException("archive: unexpected end of data");
  return *this;
}

CArchive& CArchive::operator<<(const CString& s) {
  *this << static_cast<std::uint32_t>(s.GetLength());
  return WriteRaw(s.GetString(), static_cast<size_t>(s.GetLength()));
}

CArchive& CArchive::operator>>(CString& s) {
  std::uint32_t length = 0;
  *this >> length;
  const size_t remaining = m_file->GetLength() - m_file->GetPosition();
  // Checked before allocating, so a corrupt count cannot request a huge string; s is still
  // unchanged here.
  if (length > remaining) throw CArchiveException("archive: string longer than the data");
  std::string text(length, '\0');
  ReadRaw(text.data(), length);
  s = CString(std::move(text));
  return *this;
}
