// Imports AAMA/ASTM DXF files from other pattern systems: each piece becomes a piece of the
// document (docs/exchange.md says what is kept and what is dropped). What the import cannot
// use is reported and skipped; a file it cannot read at all is refused with a message naming
// the place, and the document is then left as it was.
#pragma once
#include <istream>
#include <string>
#include <vector>

class GDocument;
class GPattern;

struct GDxfImportResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> notes;  // what was skipped or dropped, each naming the place
  std::vector<GPattern*> pieces;   // the pieces added
  explicit operator bool() const { return ok; }
};

class GDxfImport {
 public:
  // Most notes a result keeps; the last one then says how many more there were.
  static constexpr size_t kMaxNotes = 50;

  // Reads the file, and the AAMA rule file beside it (the same name ending in .rul) when
  // there is one, and adds the pieces to the document's top layer.
  static GDxfImportResult ImportFile(const std::string& path, GDocument& document);
  // The same from a DXF text stream and the rule file's text (null without one).
  static GDxfImportResult Import(std::istream& dxf, const std::string* ruleText, GDocument& document);
  // The rule file that goes with a DXF file: the same path ending in .rul.
  static std::string RuleFileOf(const std::string& path);
};
