/*
 * Loads the fields of one JSON object as a Serialize method asks for them by key. Field notes each
 * key it finds, and CheckAllRead, called last, refuses the keys nobody asked for. Parts and list
 * items get a reader of their own, so their keys are tracked separately, while the reference
 * fixups are shared. References are not resolved here: the address of each pointer is handed to
 * the fixups together with the id.
 */
#include "io/GJsonFieldReader.h"

#include <cmath>
#include <cstring>
#include <limits>

#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"

GJsonFieldReader::GJsonFieldReader(const nlohmann::json& object, std::string place, GReferenceFixups& fixups)
    : m_object(object), m_place(std::move(place)), m_fixups(fixups) {}

std::string GJsonFieldReader::Place(const char* key) const { return GJsonExpect::Member(m_place, key); }

const nlohmann::json& GJsonFieldReader::Field(const char* key) {
  auto it = m_object.find(key);
  if (it == m_object.end()) GJsonExpect::Fail(Place(key), "missing");
  m_read.push_back(key);
  return *it;
}

void GJsonFieldReader::Number(const char* key, double& value) {
  const nlohmann::json& field = Field(key);
  // The value is taken directly when it is good; the place is built only for Number to raise the
  // error.
  value = field.is_number() && std::isfinite(field.get<double>()) ? field.get<double>()
                                                                    : GJsonExpect::Number(field, Place(key));
}

void GJsonFieldReader::Integer(const char* key, long& value) {
  const nlohmann::json& field = Field(key);
  // Signed integers are taken as they are. Unsigned ones go through Integer, which refuses those
  // above the largest long.
  value = field.is_number_integer() && !field.is_number_unsigned()
              ? field.get<long>()
              : GJsonExpect::Integer(field, Place(key), std::numeric_limits<long>::min(),
                                     std::numeric_limits<long>::max());
}

void GJsonFieldReader::Text(const char* key, CString& value) {
  const nlohmann::json& field = Field(key);
  value = field.is_string() ? field.get_ref<const std::string&>() : GJsonExpect::Text(field, Place(key));
}

void GJsonFieldReader::Numbers(const char* key, std::vector<double>& values) {
  const nlohmann::json& array = Field(key);
  if (!array.is_array()) GJsonExpect::Array(array, Place(key));
  values.clear();
  values.reserve(array.size());
  for (size_t i = 0; i < array.size(); ++i) {
    const nlohmann::json& v = array[i];
    values.push_back(v.is_number() ? v.get<double>() : GJsonExpect::Number(v, GJsonExpect::Element(Place(key), i)));
  }
}

void GJsonFieldReader::Texts(const char* key, std::vector<CString>& values) {
  const nlohmann::json& array = GJsonExpect::Array(Field(key), Place(key));
  values.clear();
  for (size_t i = 0; i < array.size(); ++i) values.emplace_back(GJsonExpect::Text(array[i], GJsonExpect::Element(Place(key), i)));
}

void GJsonFieldReader::ReadReference(const nlohmann::json& value, const std::string& place, GObject*& object) {
  // The range starts at 0 here, unlike the ids of shared members and group members, which start at
  // 1.
  const long id = GJsonExpect::Integer(value, place, 0, GDocumentFormat::kMaxId);
  // The address is kept, so the pointer must stay where it is until the fixups are resolved.
  m_fixups.Add(&object, id, place);
}

void GJsonFieldReader::Reference(const char* key, GObject*& object) { ReadReference(Field(key), Place(key), object); }

void GJsonFieldReader::References(const char* key, std::vector<GObject*>& objects) {
  const std::string place = Place(key);
  const nlohmann::json& array = GJsonExpect::Array(Field(key), place);
  // The vector gets its full size before any address is taken; growing it element by element could
  // move it and leave earlier addresses dangling. Three ids make three null slots first. It must
  // not be resized afterwards until the fixups are resolved.
  objects.assign(array.size(), nullptr);
  for (size_t i = 0; i < array.size(); ++i) ReadReference(array[i], GJsonExpect::Element(place, i), objects[i]);
}

void GJsonFieldReader::ReadPart(const nlohmann::json& value, const std::string& place, const Fields& fields) {
  GJsonFieldReader reader(GJsonExpect::Object(value, place), place, m_fixups);
  fields(reader);
  // A part has no keys reserved by the format, so every key in it must have been asked for.
  reader.CheckAllRead({});
}

void GJsonFieldReader::Part(const char* key, const Fields& fields) { ReadPart(Field(key), Place(key), fields); }

// Must come before ListItem for the same key: going through Field marks the list as read, which
// ListItem does not do. A list of exactly maxCount entries passes. Faults leave by exception, so
// the result is true whenever the call returns.
bool GJsonFieldReader::ListSize(const char* key, long& count, long maxCount) {
  const nlohmann::json& array = GJsonExpect::Array(Field(key), Place(key));
  if (array.size() > static_cast<size_t>(maxCount)) {
    GJsonExpect::Fail(Place(key), "more than " + std::to_string(maxCount) + " entries");
  }
  count = static_cast<long>(array.size());
  return true;
}

// The index must be below the count that ListSize gave.
void GJsonFieldReader::ListItem(const char* key, size_t index, const Fields& fields) {
  // ListSize has read and checked the array.
  ReadPart(m_object.at(key).at(index), GJsonExpect::Element(Place(key), index), fields);
}

// The key must exist either way: null gives 0 and anything else, even an empty object, gives 1.
void GJsonFieldReader::Presence(const char* key, int& present) { present = Field(key).is_null() ? 0 : 1; }

bool GJsonFieldReader::HasComputed(const char* key) {
  if (m_object.contains(key)) return true;
  // Keeps only the first place left out, which is enough for the reader to demand a record and
  // name where. A missing key is no error at this point.
  if (m_leftOutComputed.empty()) m_leftOutComputed = Place(key);
  return false;
}

void GJsonFieldReader::ComputedNumber(const char* key, double& value, bool) {
  // A left-out number stays 0.0 until a record computes it.
  value = 0.0;
  if (HasComputed(key)) Number(key, value);
}

void GJsonFieldReader::ComputedNumbers(const char* key, std::vector<double>& values, bool) {
  values.clear();
  if (HasComputed(key)) Numbers(key, values);
}

// Call it only after all fields have been asked for; a key not yet read would be refused as
// unknown. Reserved keys are those the caller handles itself, such as "id" and "class".
void GJsonFieldReader::CheckAllRead(std::initializer_list<const char*> reserved) const {
  for (auto it = m_object.begin(); it != m_object.end(); ++it) {
    bool known = false;
    for (const std::string& k : m_read) known = known || it.key() == k;
    for (const char* k : reserved) known = known || it.key() == k;
    if (!known) GJsonExpect::Fail(GJsonExpect::Member(m_place, it.key()), "unknown field");
  }
}
