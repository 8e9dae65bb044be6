// Reading and writing pattern document files for the host's commands.
#pragma once
#include <string>

class GDocument;

class GDocumentStore {
 public:
  // Replaces the document's contents by the file's; on failure the document is left as it
  // was and the error names the file and the place.
  static bool Load(const std::string& path, GDocument& document, std::string& error);
  // Writes the document through a temporary file renamed into place.
  static bool Save(GDocument& document, const std::string& path, std::string& error);
};
