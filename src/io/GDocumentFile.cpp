/*
 * Loads and saves documents as JSON text, reporting expected faults as a result with a message
 * instead of an exception. Loading reads the file, then parses it into a fresh document that
 * replaces the caller's only on success. Saving formats the text, parses it back as a test and
 * only then touches the file, so Parse serves both directions and its limits apply to what is
 * written as well.
 */
#include "io/GDocumentFile.h"

#include <sys/stat.h>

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
#include "io/GJsonTree.h"
#include "io/GSafeFile.h"

namespace {
// Call it straight after the failing call, before anything else can change errno.
std::string SystemError(const std::string& path, const char* what) {
  return path + ": " + what + ": " + std::strerror(errno);
}

// UTF-16 text, with or without a byte order mark: a NUL byte beside each of the first ASCII
// characters.
bool LooksLikeUtf16(const std::string& text) {
  if (text.rfind("\xFF\xFE", 0) == 0 || text.rfind("\xFE\xFF", 0) == 0) return true;
  // Without a mark, exactly one of the first two bytes must be NUL: "{" is 7B 00 or 00 7B in
  // UTF-16. Two NULs, or a text of one byte, do not count.
  return text.size() >= 2 && (text[0] == '\0') != (text[1] == '\0');
}
}  // namespace

GDocumentFileResult GDocumentFile::Parse(const std::string& text, GDocument& document) {
  if (text.size() > GDocumentFormat::kMaxBytes) {
    return GDocumentFileResult::Failure("document: larger than " + std::to_string(GDocumentFormat::kMaxBytes >> 20) +
                                        " MiB");
  }
  if (LooksLikeUtf16(text)) return GDocumentFileResult::Failure("document: UTF-16 text; a document must be UTF-8");
  try {
    // Everything is read into this local document, so a fault halfway leaves the caller's document
    // untouched and the partial one is destroyed here.
    GDocument loaded;
    const GJsonTree tree = GJsonTree::Parse(text);
    GDocumentJsonReader::Read(tree.Root(), loaded);
    document.SwapContents(loaded);
    // Cleared after the swap, since a document just loaded has no changes to save.
    document.SetModifiedFlag(0);
    return {};
  } catch (const GDocumentFileError& e) {
    return GDocumentFileResult::Failure(e.what());
  } catch (const std::bad_alloc&) {
    return GDocumentFileResult::Failure("document: too large to load");
  }
}

GDocumentFileResult GDocumentFile::Format(const GDocument& document, std::string& text, long version) {
  if (version != 1 && version != GDocumentFormat::kVersion) {
    return GDocumentFileResult::Failure("cannot store version " + std::to_string(version));
  }
  try {
    // Version 1 keeps its layout, so that a file written for an older program reads as before.
    const GJsonPrinter::Layout layout =
        version == 1 ? GJsonPrinter::Layout::MemberPerLine : GJsonPrinter::Layout::FlatObjectPerLine;
    text = GJsonPrinter::Print(GDocumentJsonWriter::Write(document, version), layout);
  } catch (const GDocumentFileError& e) {
    return GDocumentFileResult::Failure(std::string("cannot store the document: ") + e.what());
  }
  // A file that would not load back is never written.
  GDocument check;
  // The text is already filled in at this point, so a caller must look at the result before using
  // it, as Save does.
  GDocumentFileResult reloaded = Parse(text, check);
  if (!reloaded) return GDocumentFileResult::Failure("the stored document would not load back: " + reloaded.error);
  return {};
}

GDocumentFileResult GDocumentFile::Load(const std::string& path, GDocument& document) {
  std::string text;
  GDocumentFileResult read = ReadFile(path, text);
  if (!read) return read;
  GDocumentFileResult parsed = Parse(text, document);
  // Only parse messages get the path here; those of ReadFile already begin with it.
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
  // Refused before opening: a directory has no text to read, and opening a pipe could block until
  // a writer appears.
  if (!S_ISREG(st.st_mode)) return GDocumentFileResult::Failure(path + ": not a regular file");
  // Tested before the buffer is sized, so an oversized file costs no memory. Parse tests again,
  // which covers a file that grows past the limit during the read.
  if (static_cast<std::uintmax_t>(st.st_size) > GDocumentFormat::kMaxBytes) {
    return GDocumentFileResult::Failure(path + ": larger than " + std::to_string(GDocumentFormat::kMaxBytes >> 20) +
                                        " MiB");
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return GDocumentFileResult::Failure(SystemError(path, "cannot open"));
  // Straight into the text, and then whatever a file that grew since has more.
  text.resize(static_cast<size_t>(st.st_size));
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  // Still good only if every expected byte arrived. With 100 bytes expected and 120 present, the
  // other 20 are appended here; with only 80 present, the text was cut to 80 above and the stream
  // is at its end.
  if (in.good()) {
    std::ostringstream rest;
    rest << in.rdbuf();
    text += rest.str();
  }
  // Tests bad and not fail, because a file that shrank also sets the fail bit and is accepted with
  // what it still holds.
  if (in.bad()) return GDocumentFileResult::Failure(SystemError(path, "cannot read"));
  return {};
}

GDocumentFileResult GDocumentFile::WriteFileAtomically(const std::string& path, const std::string& text) {
  std::string error;
  if (!GSafeFile::Replace(path, text, error)) return GDocumentFileResult::Failure(error);
  return {};
}
