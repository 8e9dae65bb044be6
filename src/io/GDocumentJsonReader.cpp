/*
 * Turns a parsed JSON tree into a document in one pass from the root down. Document checks format
 * and version and reads the layers; Layer and Piece call each other for pieces within pieces. Body
 * creates an object from its class name and lets the object's own Serialize pull its fields
 * through a GJsonFieldReader. What is read goes to one shared GDocumentAssembly, whose Finish must
 * run after the last layer.
 */
#include "io/GDocumentJsonReader.h"

#include <limits>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GRuntimeClass.h"
#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"
#include "io/GJsonFieldReader.h"
#include "io/GJsonRoles.h"
#include "io/GJsonVersion1Exchange.h"

using Json = GJsonValue;

void GDocumentJsonReader::Read(const Json& root, GDocument& document) {
  GDocumentJsonReader reader;
  reader.Document(root, document);
}

void GDocumentJsonReader::Document(const Json& root, GDocument& document) {
  GJsonExpect::Object(root);
  if (GJsonExpect::Text(GJsonExpect::Field(root, "format")) != GDocumentFormat::kName) {
    GJsonExpect::Fail("format", std::string("not a pattern document (expected \"") + GDocumentFormat::kName + "\")");
  }
  // The upper bound is left open so that a newer file gets the message below instead of a range
  // error: version 5 is told to be newer than 4, while 0 is out of range.
  const long version = GJsonExpect::Integer(GJsonExpect::Field(root, "version"), 1, std::numeric_limits<long>::max());
  // Set before the first layer is read, because Body chooses the exchange by it.
  m_version = version;
  if (version > GDocumentFormat::kVersion) {
    GJsonExpect::Fail("version", "version " + std::to_string(version) + " is newer than this program reads (" +
                                     std::to_string(GDocumentFormat::kVersion) + ")");
  }
  // Format and version first: a newer file is told as such, not by the keys it may add.
  GJsonExpect::OnlyKeys(root, {"format", "version", "layers", "currentLayer", "currentPiece"});
  const Json& layers = GJsonExpect::Array(GJsonExpect::Field(root, "layers"));
  if (layers.Empty()) GJsonExpect::Fail("layers", "a document has at least one layer");
  for (size_t i = 0; i < layers.Size(); ++i) {
    // Element 0 goes into the layer a fresh document already has, so three elements make two
    // AddLayer calls.
    GLayer* layer = i == 0 ? document.GetTopLayer() : document.AddLayer();
    Layer(layers[i], *layer, 0);
  }
  // Has to wait for the last layer, since an id may name an object that stands later in the file,
  // and has to come before Find below.
  m_assembly.Finish(document);
  const long currentLayer =
      GJsonExpect::Integer(GJsonExpect::Field(root, "currentLayer"), 0, static_cast<long>(layers.Size()) - 1);
  document.SetCurrLayer(document.GetLayer(static_cast<int>(currentLayer)));
  const long currentPiece = GJsonExpect::Integer(GJsonExpect::Field(root, "currentPiece"), 0, GDocumentFormat::kMaxId);
  // Id 0 means no current piece and passes a null pointer on; another id must belong to a
  // GPattern, which makes the cast below valid.
  GObject* piece = currentPiece ? m_assembly.Find(currentPiece) : nullptr;
  if (currentPiece && (!piece || !piece->Is<GPattern>())) {
    GJsonExpect::Fail("currentPiece", "no piece with id " + std::to_string(currentPiece));
  }
  document.SetCurrPattern(static_cast<GPattern*>(piece), 0);
}

// Depth 0 is a layer of the document, a greater depth the inside of a piece. A frame belongs to
// depth 0 alone, so in a piece that key is refused as unknown.
void GDocumentJsonReader::Layer(const Json& value, GLayer& layer, int depth) {
  GJsonExpect::Object(value);
  const bool piece = depth > 0;
  if (piece) {
    GJsonExpect::OnlyKeys(value, {"objects", "shared", "pieces", "groups"});
  } else {
    GJsonExpect::OnlyKeys(value, {"frame", "objects", "shared", "pieces", "groups"});
    const Json& frame = GJsonExpect::Object(GJsonExpect::Field(value, "frame"));
    GJsonExpect::OnlyKeys(frame, {"x", "y", "angle"});
    auto number = [&](const char* key) { return GJsonExpect::Number(GJsonExpect::Field(frame, key)); };
    const double x = number("x"), y = number("y"), angle = number("angle");
    layer.SetCoordinate(GCoordinate(x, y, angle));
  }
  auto each = [&](const char* key, auto read) {
    for (const Json& element : GJsonExpect::Array(GJsonExpect::Field(value, key))) read(element);
  };
  each("objects", [&](const Json& entry) { Entry(entry, layer); });
  each("shared", [&](const Json& id) {
    m_assembly.AddShared(layer, GJsonExpect::Integer(id, 1, GDocumentFormat::kMaxId), id);
  });
  each("pieces", [&](const Json& entry) { Piece(entry, layer, depth + 1); });
  each("groups", [&](const Json& group) { Group(group, layer); });
}

void GDocumentJsonReader::Entry(const Json& value, GLayer& layer) {
  GJsonExpect::Object(value);
  const Json& roleField = GJsonExpect::Field(value, "role");
  GEntryRole role = GEntryRole::Object;
  // A role that is not a text is refused by the Text call that builds the message, so the error
  // names its type instead of an unknown role.
  if (!roleField.IsText() || !GJsonRoles::FromName(roleField.Text(), role)) {
    GJsonExpect::Fail(roleField, "unknown role \"" + GJsonExpect::Text(roleField) + "\"");
  }
  m_assembly.AddEntry(layer, role, Body(value, {"id", "class", "role"}), value);
}

void GDocumentJsonReader::Piece(const Json& value, GLayer& layer, int depth) {
  GJsonExpect::Object(value);
  // Pieces directly in a document layer have depth 1: level 16 loads, level 17 is refused before
  // its object is created.
  if (depth > GDocumentFormat::kMaxPieceDepth) {
    GJsonExpect::Fail(value, "pieces nested deeper than " + std::to_string(GDocumentFormat::kMaxPieceDepth) + " levels");
  }
  // The piece joins its parent before its contents are read, because Layer fills the object that
  // AddPiece returns.
  GPattern* piece = m_assembly.AddPiece(layer, Body(value, {"id", "class", "layer"}), value);
  Layer(GJsonExpect::Field(value, "layer"), *piece, depth);
}

void GDocumentJsonReader::Group(const Json& value, GLayer& layer) {
  GJsonExpect::Object(value);
  GJsonExpect::OnlyKeys(value, {"name", "pieces"});
  const std::string name = GJsonExpect::Text(GJsonExpect::Field(value, "name"));
  GPatternGroup* group = m_assembly.AddGroup(layer, CString(name));
  for (const Json& member : GJsonExpect::Array(GJsonExpect::Field(value, "pieces"))) {
    m_assembly.AddGroupMember(*group, GJsonExpect::Integer(member, 1, GDocumentFormat::kMaxId), member);
  }
}

std::unique_ptr<GObject> GDocumentJsonReader::Body(const Json& value, std::initializer_list<const char*> reserved) {
  const Json& classField = GJsonExpect::Field(value, "class");
  if (!classField.IsText()) GJsonExpect::Text(classField);  // refuses
  const std::string className(classField.Text());
  const GRuntimeClass* cls = GRuntimeClass::FromName(className.c_str());
  if (!cls || className != cls->m_lpszClassName || !cls->m_pfnCreateObject) {
    GJsonExpect::Fail(classField, "unknown class \"" + className + "\"");
  }
  const Json& idField = GJsonExpect::Field(value, "id");
  const long id = idField.GetKind() == Json::Kind::Integer && idField.Integer() >= 1 &&
                          idField.Integer() <= GDocumentFormat::kMaxId
                      ? idField.Integer()
                      : GJsonExpect::Integer(idField, 1, GDocumentFormat::kMaxId);
  // The object keeps its heap address while ownership is passed on; the field reader registers
  // addresses of its reference members. When a field is refused, the unique_ptr deletes the
  // object.
  std::unique_ptr<GObject> object(cls->CreateObject());
  object->SetId(id);
  GJsonFieldReader fields(value, m_assembly.GetFixups());
  if (m_version == 1) {
    const std::string place = GJsonExpect::PlaceOf(value);
    GJsonVersion1Exchange flat(fields, place);
    object->Serialize(flat);
  } else {
    object->Serialize(fields);
  }
  // Must follow Serialize, whose reads set the marks checked here; the format's own keys are not
  // read through `fields` and so are passed as reserved.
  fields.CheckAllRead(reserved);
  if (!fields.LeftOutComputed().empty()) m_assembly.RequireRecord(object.get(), value, fields.LeftOutComputed());
  return object;
}
