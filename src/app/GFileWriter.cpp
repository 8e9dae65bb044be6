/*
 * Puts bytes on disk in two steps: the missing parent folders first, then the replacement through
 * GSafeFile::Replace. The two guarded writers compare the start of the target with a signature
 * before either step, so a refusal makes no folder. Failures return false with the reason in the
 * error string.
 */
#include "app/GFileWriter.h"

#include <filesystem>

#include "io/GSafeFile.h"
#include "render/GSvgFormat.h"

bool GFileWriter::MakeParentFolder(const std::string& path, std::string& error) {
  std::error_code ec;
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  // A bare file name has an empty parent; nothing is made then and ec stays clear.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  if (!ec) return true;
  error = "cannot create folder " + parent.string() + ": " + ec.message();
  return false;
}

bool GFileWriter::Write(const std::string& path, const std::string& bytes, std::string& error) {
  return MakeParentFolder(path, error) && GSafeFile::Replace(path, bytes, error);
}

bool GFileWriter::WriteDrawing(const std::string& path, const std::string& svg, std::string& error) {
  if (!WritesOver(path, GSvgFormat::kDocumentStart)) {
    error = path + ": not a drawing of this program, not replaced";
    return false;
  }
  return Write(path, svg, error);
}

bool GFileWriter::WriteOwnFile(const std::string& path, const std::string& bytes, const std::string& signature,
                               std::string& error) {
  if (!WritesOver(path, signature)) {
    error = path + ": not a file this program exported, not replaced";
    return false;
  }
  return Write(path, bytes, error);
}

bool GFileWriter::WritesOver(const std::string& path, const std::string& signature) {
  // An existing file is replaced only when it is empty or begins with the signature; a target
  // that is no regular file is left to Write to refuse.
  const std::string existing = GSafeFile::ReadStart(GSafeFile::FollowLinks(path), signature.size());
  // A file holding only part of the signature compares unequal and is refused.
  return existing.empty() || existing == signature;
}
