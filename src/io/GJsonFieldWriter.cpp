/*
 * Each field call adds one member to the ordered JSON object the writer was given, and new members
 * go in through Put, which checks for a repeated key. Parts and list items are filled by a child
 * writer working on a local object, which is moved into the parent once the callback returns. The
 * child's place extends the parent's, so an error deep inside names its full path. A list expects
 * ListSize before its ListItem calls.
 */
#include "io/GJsonFieldWriter.h"

#include <cmath>

#include "host/objects/GObject.h"
#include "io/GJsonExpect.h"

GJsonFieldWriter::GJsonFieldWriter(nlohmann::ordered_json& object, std::string place)
    : m_object(object), m_place(std::move(place)) {}

std::string GJsonFieldWriter::Place(const char* key) const { return GJsonExpect::Member(m_place, key); }

void GJsonFieldWriter::Put(nlohmann::ordered_json& object, const std::string& place, const char* key,
                           nlohmann::ordered_json value) {
  // Without this check operator[] would silently overwrite the earlier value.
  if (object.contains(key)) GJsonExpect::Fail(GJsonExpect::Member(place, key), "the key is written twice");
  object[key] = std::move(value);
}

nlohmann::ordered_json GJsonFieldWriter::FiniteNumber(double value, const std::string& place) {
  // The JSON library prints NaN and infinity as null, which would no longer be a number on
  // loading.
  if (!std::isfinite(value)) GJsonExpect::Fail(place, "not a finite number");
  return value;
}

nlohmann::ordered_json GJsonFieldWriter::Utf8Text(const CString& text, const std::string& place) {
  nlohmann::ordered_json value = text.str();
  // The library checks the encoding only when printing: dump throws type_error on bad UTF-8. The
  // printed text itself is dropped.
  try {
    (void)value.dump();
  } catch (const nlohmann::json::type_error&) {
    GJsonExpect::Fail(place, "the text is not valid UTF-8");
  }
  return value;
}

void GJsonFieldWriter::Number(const char* key, double& value) {
  Put(m_object, m_place, key, FiniteNumber(value, Place(key)));
}

void GJsonFieldWriter::Integer(const char* key, long& value) { Put(m_object, m_place, key, value); }

void GJsonFieldWriter::Text(const char* key, CString& value) { Put(m_object, m_place, key, Utf8Text(value, Place(key))); }

void GJsonFieldWriter::Numbers(const char* key, std::vector<double>& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (size_t i = 0; i < values.size(); ++i) {
    // Builds the place string only on failure; going through FiniteNumber would build one for
    // every number.
    if (!std::isfinite(values[i])) GJsonExpect::Fail(GJsonExpect::Element(Place(key), i), "not a finite number");
    array.push_back(values[i]);
  }
  Put(m_object, m_place, key, std::move(array));
}

void GJsonFieldWriter::Reference(const char* key, GObject*& object) {
  // A null reference is stored as id 0.
  Put(m_object, m_place, key, object ? object->GetId() : 0L);
}

void GJsonFieldWriter::References(const char* key, std::vector<GObject*>& objects) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  // A null entry keeps its position as 0: objects with ids 7 and 9 around a null give [7, 0, 9].
  for (const GObject* o : objects) array.push_back(o ? o->GetId() : 0L);
  Put(m_object, m_place, key, std::move(array));
}

void GJsonFieldWriter::Texts(const char* key, std::vector<CString>& values) {
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (size_t i = 0; i < values.size(); ++i) array.push_back(Utf8Text(values[i], GJsonExpect::Element(Place(key), i)));
  Put(m_object, m_place, key, std::move(array));
}

void GJsonFieldWriter::Part(const char* key, const Fields& fields) {
  nlohmann::ordered_json part = nlohmann::ordered_json::object();
  GJsonFieldWriter writer(part, Place(key));
  fields(writer);
  Put(m_object, m_place, key, std::move(part));
}

bool GJsonFieldWriter::ListSize(const char* key, long&, long) {
  // Put at once, so a list without items still appears as []. The count is not stored; the length
  // follows from the ListItem calls.
  Put(m_object, m_place, key, nlohmann::ordered_json::array());
  return true;
}

void GJsonFieldWriter::ListItem(const char* key, size_t index, const Fields& fields) {
  nlohmann::ordered_json item = nlohmann::ordered_json::object();
  GJsonFieldWriter writer(item, GJsonExpect::Element(Place(key), index));
  fields(writer);
  // Items land in call order; the index serves only the place in errors.
  m_object[key].push_back(std::move(item));
}

void GJsonFieldWriter::Presence(const char* key, int& present) {
  // Nothing is written for a present part: Part puts the same key itself, and a value already
  // there would make it fail as written twice.
  if (!present) Put(m_object, m_place, key, nullptr);
}

void GJsonFieldWriter::ComputedNumber(const char* key, double& value, bool computed) {
  if (!computed) Number(key, value);
}

void GJsonFieldWriter::ComputedNumbers(const char* key, std::vector<double>& values, bool computed) {
  if (!computed) Numbers(key, values);
}
