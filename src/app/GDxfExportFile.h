// Exports a document into a cutting-room DXF file through the host's file writing, with, for
// the AAMA layout with graded pieces, the rule file beside it (the DXF file's name with the
// extension .rul). Each file is replaced safely, and only when it is new, empty or an earlier
// export.
#pragma once
#include <string>
#include <vector>

#include "exchange/GDxfExport.h"

class GDocument;

struct GDxfExportReport {
  std::vector<std::string> written;  // the files written, in order
  std::vector<std::string> skipped;  // pieces and sizes left out, and why
};

class GDxfExportFile {
 public:
  // The layout a --format word names ("aama", "astm"); false for any other word.
  static bool ParseLayout(const std::string& word, GDxfLayout& layout);
  // Writes the document's pieces to `path`; `styleName` names the document in the file.
  // False with a message naming the file when nothing could be written.
  static bool Export(const GDocument& document, GDxfLayout layout, const std::string& path,
                     const std::string& styleName, GDxfExportReport& report, std::string& error);
  // The rule file that goes with a DXF file.
  static std::string RuleFilePath(const std::string& dxfPath);
};
