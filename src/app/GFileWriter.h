// Writes the files of the host: whole files replaced safely (GSafeFile), into folders made
// as needed, and drawings only where no other file would be lost.
#pragma once
#include <string>

class GFileWriter {
 public:
  // Creates missing parent folders; false with a message naming the file.
  static bool Write(const std::string& path, const std::string& bytes, std::string& error);
  // The same for an SVG drawing, which replaces only an empty file or a drawing this program
  // wrote: a document (or anything else) at that path is refused, not overwritten.
  static bool WriteDrawing(const std::string& path, const std::string& svg, std::string& error);
  // The same for any file this program makes whose contents begin with `signature` (an
  // exported DXF file, a rule file): only an empty file or one beginning so is replaced.
  static bool WriteOwnFile(const std::string& path, const std::string& bytes, const std::string& signature,
                           std::string& error);
  // Creates the missing folders above the file; false with a message naming the folder.
  static bool MakeParentFolder(const std::string& path, std::string& error);

 private:
  // True when the file at the path is missing, empty or begins with the signature.
  static bool WritesOver(const std::string& path, const std::string& signature);
};
