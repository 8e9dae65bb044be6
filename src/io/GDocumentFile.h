// The document file: load and save a whole document as versioned JSON (docs/file-format.md).
// A file that is wrong in any way is refused with one message naming the place, and the
// caller's document is left exactly as it was. Saving replaces the file through GSafeFile, so
// that a failed save leaves the old file whole.
#pragma once
#include <string>

#include "io/GDocumentFileResult.h"
#include "io/GDocumentFormat.h"

class GDocument;

class GDocumentFile {
 public:
  static GDocumentFileResult Load(const std::string& path, GDocument& document);
  static GDocumentFileResult Save(const std::string& path, const GDocument& document);

  // The same on the file's text in memory. Format checks that the text loads back; it writes
  // the current version, or version 1 for programs that read only that.
  static GDocumentFileResult Parse(const std::string& text, GDocument& document);
  static GDocumentFileResult Format(const GDocument& document, std::string& text,
                                    long version = GDocumentFormat::kVersion);

 private:
  static GDocumentFileResult ReadFile(const std::string& path, std::string& text);
  static GDocumentFileResult WriteFileAtomically(const std::string& path, const std::string& text);
};
