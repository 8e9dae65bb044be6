// Writes a whole file through a temporary file renamed into place, so that a failed write
// never leaves a half-written file where a good one was.
#pragma once
#include <string>

class GFileWriter {
 public:
  // Creates missing parent folders; false with a message naming the file.
  static bool Write(const std::string& path, const std::string& bytes, std::string& error);
  // Creates the missing folders above the file; false with a message naming the folder.
  static bool MakeParentFolder(const std::string& path, std::string& error);
};
