// Fuzzes the document file loader: every input is refused with a message, or loads into a
// document that formats to a text that loads again and formats to the same text; a loaded
// document is then evaluated, whatever its records hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/document/GDocument.h"
#include "io/GDocumentFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  GDocument loaded;
  const GDocumentFileResult result = GDocumentFile::Parse(text, loaded);
  if (!result) {
    if (result.error.empty()) __builtin_trap();  // a refusal always says why
    return 0;
  }
  std::string first;
  if (!GDocumentFile::Format(loaded, first)) __builtin_trap();  // what loaded must store again
  GDocument again;
  std::string second;
  if (!GDocumentFile::Parse(first, again) || !GDocumentFile::Format(again, second) || second != first) {
    __builtin_trap();
  }
  loaded.AutoCreateAll();
  return 0;
}
