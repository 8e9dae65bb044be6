/*
 * Moves a document between disk and memory through an in-memory file, so that serialization never
 * works on the disk file directly.
 */
#include "app/GDocumentStore.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "app/GFileWriter.h"
#include "host/document/GDocument.h"
#include "platform/CArchive.h"
#include "platform/CMemFile.h"

bool GDocumentStore::Load(const std::string& path, GDocument& document, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  CMemFile file;
  file.Write(bytes.data(), bytes.size());
  // Writing left the position at the end; the archive has to read from the first byte.
  file.SeekToBegin();
  try {
    CArchive ar(&file, CArchive::load);
    document.Serialize(ar);
  } catch (const CArchiveException& e) {
    error = path + ": " + e.what();
    return false;
  }
  return true;
}

bool GDocumentStore::Save(GDocument& document, const std::string& path, std::string& error) {
  CMemFile file;
  {
    // The inner scope destroys the archive before the bytes are taken, so whatever its destructor
    // still writes is included.
    CArchive ar(&file, CArchive::store);
    document.Serialize(ar);
  }
  const auto& bytes = file.GetBytes();
  return GFileWriter::Write(path, std::string(bytes.begin(), bytes.end()), error);
}
