/*
 * Builds a rule table from the rule text, a drawing from the DXF stream, pieces from the two
 * together, and document objects from the pieces. Only that last step touches the document, so
 * each refusal before it leaves the document unchanged. ImportFile finds and opens the files, then
 * hands over to Import, which puts the steps in this order.
 */
#include "exchange/GDxfImport.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "exchange/GAamaRuleTable.h"
#include "exchange/GDxfImportBuilder.h"
#include "exchange/GDxfImportDrawing.h"
#include "exchange/GDxfImportPieces.h"
#include "host/document/GDocument.h"

namespace {

GDxfImportResult Refused(const std::string& error) {
  GDxfImportResult result;
  result.error = error;
  return result;
}

void KeepNotes(std::vector<std::string> notes, GDxfImportResult& result) {
  if (notes.size() > GDxfImport::kMaxNotes) {
    // One place is given up for the closing line: 60 notes become the first 49 and "and 11 more
    // notes".
    const size_t more = notes.size() - (GDxfImport::kMaxNotes - 1);
    notes.resize(GDxfImport::kMaxNotes - 1);
    notes.push_back("and " + std::to_string(more) + " more notes");
  }
  result.notes = std::move(notes);
}

}  // namespace

std::string GDxfImport::RuleFileOf(const std::string& path) {
  return std::filesystem::path(path).replace_extension(".rul").string();
}

GDxfImportResult GDxfImport::ImportFile(const std::string& path, GDocument& document) {
  std::error_code ec;
  // On some platforms a folder opens as a stream and fails only on reading, so it is caught first.
  if (std::filesystem::is_directory(path, ec)) return Refused("cannot read " + path + ": a folder, not a file");
  std::ifstream dxf(path, std::ios::binary);
  if (!dxf) return Refused("cannot read " + path);
  std::string ruleText;
  const std::string rulePath = RuleFileOf(path);
  // A path that itself ends in .rul would otherwise serve as its own rule file.
  const bool hasRules = rulePath != path && std::filesystem::is_regular_file(rulePath, ec);
  if (hasRules) {
    std::ifstream rules(rulePath, std::ios::binary);
    std::ostringstream text;
    text << rules.rdbuf();
    if (!rules) return Refused("cannot read the rule file " + rulePath);
    ruleText = text.str();
  }
  GDxfImportResult result = Import(dxf, hasRules ? &ruleText : nullptr, document);
  // Import's own prefix tells which of the two files failed, so this text and the one in Import
  // must change together.
  if (!result) result.error = (result.error.rfind("the rule file", 0) == 0 ? rulePath : path) + ": " + result.error;
  return result;
}

GDxfImportResult GDxfImport::Import(std::istream& dxf, const std::string* ruleText, GDocument& document) {
  GAamaRuleTable rules;
  std::string error;
  if (ruleText && !GAamaRuleFileReader::Read(*ruleText, rules, error)) return Refused("the rule file: " + error);
  GDxfDrawing drawing;
  if (!GDxfImportDrawing::Read(dxf, drawing, error)) return Refused(error);
  GImportedPieces pieces = GDxfImportPieces::Read(drawing, ruleText ? &rules : nullptr);
  if (pieces.pieces.empty()) {
    GDxfImportResult result = Refused("no piece to import (a block with a closed boundary on layer 1)");
    // The notes go out with the refusal too, as they can tell why no block gave a piece.
    KeepNotes(std::move(pieces.notes), result);
    return result;
  }
  GDxfImportResult result;
  result.ok = true;
  KeepNotes(std::move(pieces.notes), result);
  result.pieces = GDxfImportBuilder::Build(pieces.pieces, document);
  document.SetModifiedFlag();
  return result;
}
