#include "io/GDocumentFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <new>
#include <sstream>

#include "host/document/GDocument.h"
#include "io/GDocumentFileError.h"
#include "io/GDocumentFormat.h"
#include "io/GDocumentJsonReader.h"
#include "io/GDocumentJsonWriter.h"
#include "io/GJsonPrinter.h"
#include "io/GJsonTreeBuilder.h"

namespace {
std::string SystemError(const std::string& path, const char* what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

// Permissions for the new file: those of the file it replaces, else the usual ones.
mode_t ModeFor(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return st.st_mode & 07777;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

bool WriteAll(int fd, const std::string& text) {
  size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

GDocumentFileResult GDocumentFile::Parse(const std::string& text, GDocument& document) {
  if (text.size() > GDocumentFormat::kMaxBytes) {
    return GDocumentFileResult::Failure("document: larger than " + std::to_string(GDocumentFormat::kMaxBytes >> 20) +
                                        " MiB");
  }
  try {
    GDocument loaded;
    GDocumentJsonReader::Read(GJsonTreeBuilder::Parse(text), loaded);
    document.SwapContents(loaded);
    document.SetModifiedFlag(0);
    return {};
  } catch (const GDocumentFileError& e) {
    return GDocumentFileResult::Failure(e.what());
  } catch (const std::bad_alloc&) {
    return GDocumentFileResult::Failure("document: too large to load");
  }
}

GDocumentFileResult GDocumentFile::Format(const GDocument& document, std::string& text) {
  try {
    text = GJsonPrinter::Print(GDocumentJsonWriter::Write(document));
  } catch (const GDocumentFileError& e) {
    return GDocumentFileResult::Failure(std::string("cannot store the document: ") + e.what());
  }
  // A file that would not load back is never written.
  GDocument check;
  GDocumentFileResult reloaded = Parse(text, check);
  if (!reloaded) return GDocumentFileResult::Failure("the stored document would not load back: " + reloaded.error);
  return {};
}

GDocumentFileResult GDocumentFile::Load(const std::string& path, GDocument& document) {
  std::string text;
  GDocumentFileResult read = ReadFile(path, text);
  if (!read) return read;
  GDocumentFileResult parsed = Parse(text, document);
  if (!parsed) parsed.error = path + ": " + parsed.error;
  return parsed;
}

GDocumentFileResult GDocumentFile::Save(const std::string& path, const GDocument& document) {
  std::string text;
  GDocumentFileResult formatted = Format(document, text);
  if (!formatted) return GDocumentFileResult::Failure(path + ": " + formatted.error);
  return WriteFileAtomically(path, text);
}

GDocumentFileResult GDocumentFile::ReadFile(const std::string& path, std::string& text) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return GDocumentFileResult::Failure(SystemError(path, "cannot open"));
  if (!S_ISREG(st.st_mode)) return GDocumentFileResult::Failure(path + ": not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > GDocumentFormat::kMaxBytes) {
    return GDocumentFileResult::Failure(path + ": larger than " + std::to_string(GDocumentFormat::kMaxBytes >> 20) +
                                        " MiB");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return GDocumentFileResult::Failure(SystemError(path, "cannot open"));
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return GDocumentFileResult::Failure(SystemError(path, "cannot read"));
  text = content.str();
  return {};
}

GDocumentFileResult GDocumentFile::WriteFileAtomically(const std::string& path, const std::string& text) {
  std::string temporary = path + ".tmp-XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return GDocumentFileResult::Failure(SystemError(temporary, "cannot create"));
  bool written = WriteAll(fd, text) && ::fchmod(fd, ModeFor(path)) == 0 && ::fsync(fd) == 0;
  int error = written ? 0 : errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (!written) {
    errno = error;
    GDocumentFileResult failure = GDocumentFileResult::Failure(SystemError(temporary, "cannot write"));
    ::unlink(temporary.c_str());
    return failure;
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    GDocumentFileResult failure = GDocumentFileResult::Failure(SystemError(path, "cannot replace"));
    ::unlink(temporary.c_str());
    return failure;
  }
  return {};
}
