/*
 * Collects the document's pieces, turns them into DXF text and writes it, followed by a rule file
 * when the AAMA layout has grade rules. The rules are numbered before the DXF text is made,
 * because its header names the rule file.
 */
#include "app/GDxfExportFile.h"

#include <filesystem>

#include "app/GFileWriter.h"
#include "exchange/GAamaRuleFile.h"
#include "exchange/GExchangePiece.h"

bool GDxfExportFile::ParseLayout(const std::string& word, GDxfLayout& layout) {
  if (word == "aama") {
    layout = GDxfLayout::Aama;
    return true;
  }
  if (word == "astm") {
    layout = GDxfLayout::Astm;
    return true;
  }
  return false;
}

bool GDxfExportFile::Export(const GDocument& document, GDxfLayout layout, const std::string& path,
                            const std::string& styleName, GDxfExportReport& report, std::string& error) {
  GExchangeDocument pieces = GExchangePieces::Collect(document);
  // Set before the empty check, so the caller learns why pieces were left out even when none
  // remain.
  report.skipped = pieces.skipped;
  if (pieces.pieces.empty()) {
    error = path + ": the document has no piece to export";
    return false;
  }
  GDxfHeader header;
  header.styleName = styleName;
  GAamaRuleFile rules;
  const std::string rulePath = RuleFilePath(path);
  if (layout == GDxfLayout::Aama) {
    if (!rules.Number(pieces, error)) {
      error = path + ": " + error;
      return false;
    }
    // For "hem.rul" the rule path is "hem.rul" again, and the second write would hit the first
    // file.
    if (!rules.IsEmpty() && rulePath == path) {
      error = path + ": the rule file would take the DXF file's name; give the DXF file another extension";
      return false;
    }
    if (!rules.IsEmpty()) header.ruleTable = std::filesystem::path(rulePath).filename().string();
  }
  std::string dxf;
  if (!GDxfExport::Write(pieces, layout, header, dxf, error) ||
      !GFileWriter::WriteOwnFile(path, dxf, GDxfExport::kSignature, error)) {
    return false;
  }
  report.written.push_back(path);
  // The name stays empty for ASTM and for AAMA without rules; then the DXF file is the whole
  // export.
  if (header.ruleTable.empty()) return true;
  // On failure here the DXF file is already written and stays listed in the report.
  if (!GFileWriter::WriteOwnFile(rulePath, rules.Text(styleName), GAamaRuleFile::kSignature, error)) return false;
  report.written.push_back(rulePath);
  return true;
}

std::string GDxfExportFile::RuleFilePath(const std::string& dxfPath) {
  return std::filesystem::path(dxfPath).replace_extension(".rul").string();
}
