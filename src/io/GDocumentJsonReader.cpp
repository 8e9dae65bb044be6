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
  GJsonExpect::Object(root, "");
  if (GJsonExpect::Text(GJsonExpect::Field(root, "format", ""), "format") != GDocumentFormat::kName) {
    GJsonExpect::Fail("format", std::string("not a pattern document (expected \"") + GDocumentFormat::kName + "\")");
  }
  const long version = GJsonExpect::Integer(GJsonExpect::Field(root, "version", ""), "version", 1,
                                            std::numeric_limits<long>::max());
  m_version = version;
  if (version > GDocumentFormat::kVersion) {
    GJsonExpect::Fail("version", "version " + std::to_string(version) + " is newer than this program reads (" +
                                     std::to_string(GDocumentFormat::kVersion) + ")");
  }
  // Format and version first: a newer file is told as such, not by the keys it may add.
  GJsonExpect::OnlyKeys(root, "", {"format", "version", "layers", "currentLayer", "currentPiece"});
  const Json& layers = GJsonExpect::Array(GJsonExpect::Field(root, "layers", ""), "layers");
  if (layers.Empty()) GJsonExpect::Fail("layers", "a document has at least one layer");
  for (size_t i = 0; i < layers.Size(); ++i) {
    GLayer* layer = i == 0 ? document.GetTopLayer() : document.AddLayer();
    Layer(layers[i], *layer, GJsonExpect::Element("layers", i), 0);
  }
  m_assembly.Finish(document);
  const long currentLayer = GJsonExpect::Integer(GJsonExpect::Field(root, "currentLayer", ""), "currentLayer", 0,
                                                 static_cast<long>(layers.Size()) - 1);
  document.SetCurrLayer(document.GetLayer(static_cast<int>(currentLayer)));
  const long currentPiece =
      GJsonExpect::Integer(GJsonExpect::Field(root, "currentPiece", ""), "currentPiece", 0, GDocumentFormat::kMaxId);
  GObject* piece = currentPiece ? m_assembly.Find(currentPiece) : nullptr;
  if (currentPiece && (!piece || !piece->Is<GPattern>())) {
    GJsonExpect::Fail("currentPiece", "no piece with id " + std::to_string(currentPiece));
  }
  document.SetCurrPattern(static_cast<GPattern*>(piece), 0);
}

void GDocumentJsonReader::Layer(const Json& value, GLayer& layer, const std::string& place, int depth) {
  GJsonExpect::Object(value, place);
  const bool piece = depth > 0;
  if (piece) {
    GJsonExpect::OnlyKeys(value, place, {"objects", "shared", "pieces", "groups"});
  } else {
    GJsonExpect::OnlyKeys(value, place, {"frame", "objects", "shared", "pieces", "groups"});
    const std::string framePlace = GJsonExpect::Member(place, "frame");
    const Json& frame = GJsonExpect::Object(GJsonExpect::Field(value, "frame", place), framePlace);
    GJsonExpect::OnlyKeys(frame, framePlace, {"x", "y", "angle"});
    auto number = [&](const char* key) {
      return GJsonExpect::Number(GJsonExpect::Field(frame, key, framePlace), GJsonExpect::Member(framePlace, key));
    };
    const double x = number("x"), y = number("y"), angle = number("angle");
    layer.SetCoordinate(GCoordinate(x, y, angle));
  }
  auto each = [&](const char* key, auto read) {
    const std::string listPlace = GJsonExpect::Member(place, key);
    const Json& list = GJsonExpect::Array(GJsonExpect::Field(value, key, place), listPlace);
    for (size_t i = 0; i < list.Size(); ++i) read(list[i], GJsonExpect::Element(listPlace, i));
  };
  each("objects", [&](const Json& entry, const std::string& p) { Entry(entry, layer, p); });
  each("shared", [&](const Json& id, const std::string& p) {
    m_assembly.AddShared(layer, GJsonExpect::Integer(id, p, 1, GDocumentFormat::kMaxId), p);
  });
  each("pieces", [&](const Json& entry, const std::string& p) { Piece(entry, layer, p, depth + 1); });
  each("groups", [&](const Json& group, const std::string& p) { Group(group, layer, p); });
}

void GDocumentJsonReader::Entry(const Json& value, GLayer& layer, const std::string& place) {
  GJsonExpect::Object(value, place);
  const Json& roleField = GJsonExpect::Field(value, "role", place);
  GEntryRole role = GEntryRole::Object;
  if (!roleField.IsText() || !GJsonRoles::FromName(roleField.Text(), role)) {
    const std::string rolePlace = GJsonExpect::Member(place, "role");
    GJsonExpect::Fail(rolePlace, "unknown role \"" + GJsonExpect::Text(roleField, rolePlace) + "\"");
  }
  m_assembly.AddEntry(layer, role, Body(value, place, {"id", "class", "role"}), place);
}

void GDocumentJsonReader::Piece(const Json& value, GLayer& layer, const std::string& place, int depth) {
  GJsonExpect::Object(value, place);
  if (depth > GDocumentFormat::kMaxPieceDepth) {
    GJsonExpect::Fail(place, "pieces nested deeper than " + std::to_string(GDocumentFormat::kMaxPieceDepth) + " levels");
  }
  GPattern* piece = m_assembly.AddPiece(layer, Body(value, place, {"id", "class", "layer"}), place);
  Layer(GJsonExpect::Field(value, "layer", place), *piece, GJsonExpect::Member(place, "layer"), depth);
}

void GDocumentJsonReader::Group(const Json& value, GLayer& layer, const std::string& place) {
  GJsonExpect::Object(value, place);
  GJsonExpect::OnlyKeys(value, place, {"name", "pieces"});
  const std::string name = GJsonExpect::Text(GJsonExpect::Field(value, "name", place), GJsonExpect::Member(place, "name"));
  GPatternGroup* group = m_assembly.AddGroup(layer, CString(name));
  const std::string membersPlace = GJsonExpect::Member(place, "pieces");
  const Json& members = GJsonExpect::Array(GJsonExpect::Field(value, "pieces", place), membersPlace);
  for (size_t i = 0; i < members.Size(); ++i) {
    const std::string memberPlace = GJsonExpect::Element(membersPlace, i);
    m_assembly.AddGroupMember(*group, GJsonExpect::Integer(members[i], memberPlace, 1, GDocumentFormat::kMaxId),
                              memberPlace);
  }
}

std::unique_ptr<GObject> GDocumentJsonReader::Body(const Json& value, const std::string& place,
                                                   std::initializer_list<const char*> reserved) {
  const Json& classField = GJsonExpect::Field(value, "class", place);
  if (!classField.IsText()) GJsonExpect::Text(classField, GJsonExpect::Member(place, "class"));  // refuses
  const std::string className(classField.Text());
  const GRuntimeClass* cls = GRuntimeClass::FromName(className.c_str());
  if (!cls || className != cls->m_lpszClassName || !cls->m_pfnCreateObject) {
    GJsonExpect::Fail(GJsonExpect::Member(place, "class"), "unknown class \"" + className + "\"");
  }
  const Json& idField = GJsonExpect::Field(value, "id", place);
  const long id = idField.GetKind() == Json::Kind::Integer && idField.Integer() >= 1 &&
                          idField.Integer() <= GDocumentFormat::kMaxId
                      ? idField.Integer()
                      : GJsonExpect::Integer(idField, GJsonExpect::Member(place, "id"), 1, GDocumentFormat::kMaxId);
  std::unique_ptr<GObject> object(cls->CreateObject());
  object->SetId(id);
  GJsonFieldReader fields(value, place, m_assembly.GetFixups());
  if (m_version == 1) {
    GJsonVersion1Exchange flat(fields, place);
    object->Serialize(flat);
  } else {
    object->Serialize(fields);
  }
  fields.CheckAllRead(reserved);
  if (!fields.LeftOutComputed().empty()) m_assembly.RequireRecord(object.get(), fields.LeftOutComputed());
  return object;
}
