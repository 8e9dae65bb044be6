#include "app/GDxfExportFile.h"

#include "app/GFileWriter.h"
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
  report.skipped = pieces.skipped;
  if (pieces.pieces.empty()) {
    error = path + ": the document has no piece to export";
    return false;
  }
  GDxfHeader header;
  header.styleName = styleName;
  std::string dxf;
  if (!GDxfExport::Write(pieces, layout, header, dxf, error) ||
      !GFileWriter::WriteOwnFile(path, dxf, GDxfExport::kSignature, error)) {
    return false;
  }
  report.written.push_back(path);
  return true;
}
