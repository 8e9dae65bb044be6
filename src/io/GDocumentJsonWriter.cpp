/*
 * Builds the JSON tree that GDocumentJsonReader takes apart, so the keys set here must match those
 * it asks for. Layer writes one layer and calls itself for the layer of each piece, and Body
 * writes one object through its Serialize. Shared members and group members appear as ids only. An
 * ordered tree is used, so the order of the assignments is the order of the keys.
 */
#include "io/GDocumentJsonWriter.h"

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GLayerEntries.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"
#include "io/GJsonFieldWriter.h"
#include "io/GJsonRoles.h"
#include "io/GJsonVersion1Exchange.h"

using Json = nlohmann::ordered_json;

Json GDocumentJsonWriter::Write(const GDocument& document, long version) {
  GDocumentJsonWriter writer(version);
  Json root = Json::object();
  root["format"] = GDocumentFormat::kName;
  root["version"] = version;
  Json layers = Json::array();
  // Stays 0, the first layer, if no layer in the loop is the current one.
  long currentLayer = 0;
  for (int i = 0; i < document.GetLayerCount(); ++i) {
    layers.push_back(writer.Layer(*document.GetLayer(i), GJsonExpect::Element("layers", static_cast<size_t>(i)), false));
    if (document.GetLayer(i) == document.GetCurrLayer()) currentLayer = i;
  }
  root["layers"] = std::move(layers);
  root["currentLayer"] = currentLayer;
  const GPattern* current = document.GetCurrPattern();
  // The reader takes 0 as no current piece.
  root["currentPiece"] = current ? current->GetId() : 0L;
  return root;
}

Json GDocumentJsonWriter::Layer(const GLayer& layer, const std::string& place, bool piece) const {
  Json out = Json::object();
  if (!piece) {
    // A piece's frame is one of the piece's own fields.
    const GCoordinate frame = layer.GetCoordinate();
    const std::string framePlace = GJsonExpect::Member(place, "frame");
    // JSON cannot express infinity or NaN, so each number is passed with its place for the error
    // message. A list made only of pairs that begin with a text becomes a JSON object.
    out["frame"] = Json{{"x", GJsonFieldWriter::FiniteNumber(frame.x, GJsonExpect::Member(framePlace, "x"))},
                        {"y", GJsonFieldWriter::FiniteNumber(frame.y, GJsonExpect::Member(framePlace, "y"))},
                        {"angle", GJsonFieldWriter::FiniteNumber(frame.angle, GJsonExpect::Member(framePlace, "angle"))}};
  }
  // This list and the three below are written even when empty, because the reader treats a missing
  // key as an error.
  Json objects = Json::array();
  for (const GLayerEntry& entry : GLayerEntries::Owned(layer)) {
    // The size before the push is the index of the entry about to be added: the fourth gets
    // "objects[3]".
    const std::string entryPlace = GJsonExpect::Element(GJsonExpect::Member(place, "objects"), objects.size());
    objects.push_back(Body(entry.object, entryPlace, GJsonRoles::Name(entry.role)));
  }
  out["objects"] = std::move(objects);
  Json shared = Json::array();
  for (const GObject* o : GLayerEntries::Shared(layer)) shared.push_back(o->GetId());
  out["shared"] = std::move(shared);
  Json pieces = Json::array();
  for (GPattern* p : GLayerEntries::Pieces(layer)) {
    const std::string piecePlace = GJsonExpect::Element(GJsonExpect::Member(place, "pieces"), pieces.size());
    // Pieces carry no role. The reader does not reserve that key for them, unlike for entries.
    Json body = Body(p, piecePlace, nullptr);
    // The piece is passed as a layer in its own right; true leaves out the frame.
    GJsonFieldWriter::Put(body, piecePlace, "layer", Layer(*p, GJsonExpect::Member(piecePlace, "layer"), true));
    pieces.push_back(std::move(body));
  }
  out["pieces"] = std::move(pieces);
  Json groups = Json::array();
  for (int g = 0; g < layer.GetGroupCount(); ++g) {
    const GPatternGroup* group = layer.GetGroup(g);
    const std::string groupPlace = GJsonExpect::Element(GJsonExpect::Member(place, "groups"), static_cast<size_t>(g));
    Json members = Json::array();
    for (int i = 0; i < group->GetPatternCount(); ++i) members.push_back(group->GetPattern(i)->GetId());
    groups.push_back(Json{{"name", GJsonFieldWriter::Utf8Text(group->GetName(), GJsonExpect::Member(groupPlace, "name"))},
                          {"pieces", std::move(members)}});
  }
  out["groups"] = std::move(groups);
  return out;
}

// Serialize serves both directions: the exchange passed to it decides whether fields are stored or
// loaded. A field listed there is therefore handled by the writer and the reader alike.
Json GDocumentJsonWriter::Body(GObject* object, const std::string& place, const char* role) const {
  Json body = Json::object();
  body["id"] = object->GetId();
  body["class"] = object->GetClassName();
  if (role) body["role"] = role;
  GJsonFieldWriter fields(body, place);
  if (m_version == 1) {
    // Version 1 wraps the same field writer, just as the reader wraps its field reader, so the
    // classes need no code of their own for it.
    GJsonVersion1Exchange flat(fields, place);
    object->Serialize(flat);
  } else {
    object->Serialize(fields);
  }
  return body;
}
