// Writes a document as the JSON tree of the document file: the layers (frame, owned entries
// with their roles, shared members, pieces with their own layers, fabric groups), then the
// current layer and piece. Every object is written as its class, id and the fields its
// Serialize lists.
#pragma once
#include <string>

#include <nlohmann/json.hpp>

class GDocument;
class GLayer;
class GObject;

class GDocumentJsonWriter {
 public:
  // Raises GDocumentFileError for what a file cannot hold, naming the place. `version` is
  // GDocumentFormat::kVersion or 1.
  static nlohmann::ordered_json Write(const GDocument& document, long version);

 private:
  explicit GDocumentJsonWriter(long version) : m_version(version) {}
  nlohmann::ordered_json Layer(const GLayer& layer, const std::string& place, bool piece) const;
  // The object's id, class and role (entries of a layer; null for pieces), then its fields.
  nlohmann::ordered_json Body(GObject* object, const std::string& place, const char* role) const;

  long m_version;
};
