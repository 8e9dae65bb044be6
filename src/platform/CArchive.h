// Binary archive over a memory file, storing or loading little-endian values.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/CMemFile.h"
#include "platform/CString.h"

// Raised when a load runs past the end of the data or meets a value it cannot accept.
class CArchiveException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class CArchive {
 public:
  enum Mode { store = 0, load = 1 };
  CArchive(CMemFile* file, Mode mode, int bufferSize = 4096);

  bool IsStoring() const { return m_mode == store; }
  bool IsLoading() const { return m_mode == load; }
  CMemFile* GetFile() const { return m_file; }
  void Flush() {}
  void Close() {}

  CArchive& operator<<(std::int32_t v) { return WriteRaw(&v, sizeof v); }
  CArchive& operator<<(std::uint32_t v) { return WriteRaw(&v, sizeof v); }
  CArchive& operator<<(std::int64_t v) { return WriteRaw(&v, sizeof v); }
  CArchive& operator<<(double v) { return WriteRaw(&v, sizeof v); }
  CArchive& operator<<(const CString& s);

  CArchive& operator>>(std::int32_t& v) { return ReadRaw(&v, sizeof v); }
  CArchive& operator>>(std::uint32_t& v) { return ReadRaw(&v, sizeof v); }
  CArchive& operator>>(std::int64_t& v) { return ReadRaw(&v, sizeof v); }
  CArchive& operator>>(double& v) { return ReadRaw(&v, sizeof v); }
  CArchive& operator>>(CString& s);

 private:
  CArchive& WriteRaw(const void* data, size_t n);
  CArchive& ReadRaw(void* data, size_t n);

  CMemFile* m_file;
  Mode m_mode;
};
