// Parses the text of a document file into a compact read-only tree of GJsonValue, refusing
// what a tree would silently lose or what could exhaust the reader: syntax errors and numbers
// that overflow (named by line and column), keys repeated within an object and nesting deeper
// than the format allows (named by their path). It takes JSON text as the standard defines it,
// after an optional UTF-8 byte order mark; a NUL byte where a token would start ends the text.
// The values live in a few large blocks and the texts in one copy of the text, unescaped in
// place, so that a document of thousands of objects costs a handful of allocations.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "io/GJsonValue.h"

class GJsonTree {
 public:
  // Raises GDocumentFileError.
  static GJsonTree Parse(const std::string& text);

  const GJsonValue& Root() const { return *m_root; }

 private:
  friend class GJsonTreeParser;
  GJsonTree() = default;

  std::unique_ptr<char[]> m_text;
  std::vector<std::unique_ptr<GJsonValue[]>> m_blocks;
  const GJsonValue* m_root = nullptr;
};
