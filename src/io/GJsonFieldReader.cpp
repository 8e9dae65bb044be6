#include "io/GJsonFieldReader.h"

#include <limits>

#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"

GJsonFieldReader::GJsonFieldReader(const nlohmann::json& object, std::string place, GReferenceFixups& fixups)
    : m_object(object), m_place(std::move(place)), m_fixups(fixups) {}

std::string GJsonFieldReader::Place(const char* key) const { return GJsonExpect::Member(m_place, key); }

const nlohmann::json& GJsonFieldReader::Field(const char* key) {
  m_read.insert(key);
  return GJsonExpect::Field(m_object, key, m_place);
}

void GJsonFieldReader::Number(const char* key, double& value) { value = GJsonExpect::Number(Field(key), Place(key)); }

void GJsonFieldReader::Integer(const char* key, long& value) {
  value = GJsonExpect::Integer(Field(key), Place(key), std::numeric_limits<long>::min(),
                               std::numeric_limits<long>::max());
}

void GJsonFieldReader::Text(const char* key, CString& value) { value = GJsonExpect::Text(Field(key), Place(key)); }

void GJsonFieldReader::Numbers(const char* key, std::vector<double>& values) {
  const std::string place = Place(key);
  const nlohmann::json& array = GJsonExpect::Array(Field(key), place);
  values.clear();
  values.reserve(array.size());
  for (size_t i = 0; i < array.size(); ++i) {
    // The place is spelled out only for a fault.
    values.push_back(array[i].is_number() ? array[i].get<double>()
                                          : GJsonExpect::Number(array[i], GJsonExpect::Element(place, i)));
  }
}

void GJsonFieldReader::ReadReference(const nlohmann::json& value, const std::string& place, GObject*& object) {
  const long id = GJsonExpect::Integer(value, place, 0, GDocumentFormat::kMaxId);
  m_fixups.Add(&object, id, place);
}

void GJsonFieldReader::Reference(const char* key, GObject*& object) { ReadReference(Field(key), Place(key), object); }

void GJsonFieldReader::References(const char* key, std::vector<GObject*>& objects) {
  const std::string place = Place(key);
  const nlohmann::json& array = GJsonExpect::Array(Field(key), place);
  objects.assign(array.size(), nullptr);
  for (size_t i = 0; i < array.size(); ++i) ReadReference(array[i], GJsonExpect::Element(place, i), objects[i]);
}

void GJsonFieldReader::CheckAllRead(std::initializer_list<const char*> reserved) const {
  for (auto it = m_object.begin(); it != m_object.end(); ++it) {
    bool known = m_read.count(it.key()) > 0;
    for (const char* k : reserved) known = known || it.key() == k;
    if (!known) GJsonExpect::Fail(GJsonExpect::Member(m_place, it.key()), "unknown field");
  }
}
