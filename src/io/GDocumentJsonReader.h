// Reads the JSON tree of a document file into a fresh document, checking every value on the
// way and the assembled whole at the end (GDocumentAssembly). A version-1 file is read through
// its flat keys (GJsonVersion1Exchange) into the same document.
#pragma once
#include <initializer_list>
#include <memory>
#include <string>

#include "io/GDocumentAssembly.h"
#include "io/GDocumentFormat.h"
#include "io/GJsonValue.h"

class GDocument;
class GLayer;
class GObject;

class GDocumentJsonReader {
 public:
  // Raises GDocumentFileError naming the place of the first fault; `document` must be fresh
  // and is then only fit to be deleted.
  static void Read(const GJsonValue& root, GDocument& document);

 private:
  void Document(const GJsonValue& root, GDocument& document);
  void Layer(const GJsonValue& value, GLayer& layer, int depth);
  void Entry(const GJsonValue& value, GLayer& layer);
  void Piece(const GJsonValue& value, GLayer& layer, int depth);
  void Group(const GJsonValue& value, GLayer& layer);
  // Creates the object of the entry's class with its id and loads its fields; `reserved` are
  // the format's own keys of the entry.
  std::unique_ptr<GObject> Body(const GJsonValue& value, std::initializer_list<const char*> reserved);

  GDocumentAssembly m_assembly;
  long m_version = GDocumentFormat::kVersion;
};
