// Fuzzes the DXF import and the rule-file reader: every input is refused with a message, or
// imports into a document that saves to a text that loads again and saves to the same text.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "exchange/GAamaRuleTable.h"
#include "exchange/GDxfImport.h"
#include "host/document/GDocument.h"
#include "io/GDocumentFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  GAamaRuleTable table;
  std::string error;
  if (!GAamaRuleFileReader::Read(text, table, error) && error.empty()) __builtin_trap();  // a refusal says why
  GDocument imported;
  std::istringstream in(text);
  const GDxfImportResult result = GDxfImport::Import(in, nullptr, imported);
  if (!result) {
    if (result.error.empty()) __builtin_trap();
    return 0;
  }
  std::string first, second;
  if (!GDocumentFile::Format(imported, first)) __builtin_trap();  // what was imported must save
  GDocument again;
  if (!GDocumentFile::Parse(first, again) || !GDocumentFile::Format(again, second) || second != first) __builtin_trap();
  return 0;
}
