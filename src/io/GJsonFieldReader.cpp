#include "io/GJsonFieldReader.h"

#include <cmath>
#include <limits>

#include "io/GDocumentFormat.h"
#include "io/GJsonExpect.h"

void GJsonFieldReader::ReadMembers::Mark(size_t index) {
  if (index < 64) {
    m_first |= std::uint64_t{1} << index;
    return;
  }
  if (m_rest.size() <= index - 64) m_rest.resize(index - 63);
  m_rest[index - 64] = true;
}

bool GJsonFieldReader::ReadMembers::Marked(size_t index) const {
  if (index < 64) return (m_first >> index) & 1;
  return index - 64 < m_rest.size() && m_rest[index - 64];
}

GJsonFieldReader::GJsonFieldReader(const GJsonValue& object, const std::string& place, GReferenceFixups& fixups)
    : m_object(object), m_place(place), m_fixups(fixups) {}

std::string GJsonFieldReader::Place(const char* key) const { return GJsonExpect::Member(m_place, key); }

const GJsonValue& GJsonFieldReader::Field(const char* key) {
  const size_t index = m_object.IndexOf(key, m_next);
  if (index == m_object.Size()) GJsonExpect::Fail(Place(key), "missing");
  m_read.Mark(index);
  m_next = index + 1;
  return m_object[index];
}

void GJsonFieldReader::Number(const char* key, double& value) {
  const GJsonValue& field = Field(key);
  value = field.IsNumber() && std::isfinite(field.Number()) ? field.Number() : GJsonExpect::Number(field, Place(key));
}

void GJsonFieldReader::Integer(const char* key, long& value) {
  const GJsonValue& field = Field(key);
  value = field.GetKind() == GJsonValue::Kind::Integer
              ? field.Integer()
              : GJsonExpect::Integer(field, Place(key), std::numeric_limits<long>::min(),
                                     std::numeric_limits<long>::max());
}

void GJsonFieldReader::Text(const char* key, CString& value) {
  const GJsonValue& field = Field(key);
  value = field.IsText() ? std::string(field.Text()) : GJsonExpect::Text(field, Place(key));
}

void GJsonFieldReader::Numbers(const char* key, std::vector<double>& values) {
  const GJsonValue& array = Field(key);
  if (!array.IsArray()) GJsonExpect::Array(array, Place(key));
  values.clear();
  values.reserve(array.Size());
  for (size_t i = 0; i < array.Size(); ++i) {
    const GJsonValue& v = array[i];
    values.push_back(v.IsNumber() ? v.Number() : GJsonExpect::Number(v, GJsonExpect::Element(Place(key), i)));
  }
}

void GJsonFieldReader::Texts(const char* key, std::vector<CString>& values) {
  const GJsonValue& array = GJsonExpect::Array(Field(key), Place(key));
  values.clear();
  for (size_t i = 0; i < array.Size(); ++i) {
    values.emplace_back(GJsonExpect::Text(array[i], GJsonExpect::Element(Place(key), i)));
  }
}

void GJsonFieldReader::ReadReference(const GJsonValue& value, const std::string& place, GObject*& object) {
  const long id = GJsonExpect::Integer(value, place, 0, GDocumentFormat::kMaxId);
  m_fixups.Add(&object, id, place);
}

void GJsonFieldReader::Reference(const char* key, GObject*& object) { ReadReference(Field(key), Place(key), object); }

void GJsonFieldReader::References(const char* key, std::vector<GObject*>& objects) {
  const std::string place = Place(key);
  const GJsonValue& array = GJsonExpect::Array(Field(key), place);
  objects.assign(array.Size(), nullptr);
  for (size_t i = 0; i < array.Size(); ++i) ReadReference(array[i], GJsonExpect::Element(place, i), objects[i]);
}

void GJsonFieldReader::ReadPart(const GJsonValue& value, const std::string& place, const Fields& fields) {
  GJsonFieldReader reader(GJsonExpect::Object(value, place), place, m_fixups);
  fields(reader);
  reader.CheckAllRead({});
}

void GJsonFieldReader::Part(const char* key, const Fields& fields) { ReadPart(Field(key), Place(key), fields); }

bool GJsonFieldReader::ListSize(const char* key, long& count, long maxCount) {
  const GJsonValue& array = GJsonExpect::Array(Field(key), Place(key));
  if (array.Size() > static_cast<size_t>(maxCount)) {
    GJsonExpect::Fail(Place(key), "more than " + std::to_string(maxCount) + " entries");
  }
  count = static_cast<long>(array.Size());
  return true;
}

void GJsonFieldReader::ListItem(const char* key, size_t index, const Fields& fields) {
  // ListSize has read and checked the array.
  ReadPart((*m_object.Find(key))[index], GJsonExpect::Element(Place(key), index), fields);
}

void GJsonFieldReader::Presence(const char* key, int& present) { present = Field(key).IsNull() ? 0 : 1; }

bool GJsonFieldReader::HasComputed(const char* key) {
  if (m_object.Find(key)) return true;
  if (m_leftOutComputed.empty()) m_leftOutComputed = Place(key);
  return false;
}

void GJsonFieldReader::ComputedNumber(const char* key, double& value, bool) {
  value = 0.0;
  if (HasComputed(key)) Number(key, value);
}

void GJsonFieldReader::ComputedNumbers(const char* key, std::vector<double>& values, bool) {
  values.clear();
  if (HasComputed(key)) Numbers(key, values);
}

void GJsonFieldReader::CheckAllRead(std::initializer_list<const char*> reserved) const {
  const GJsonValue* first = m_object.begin();
  GJsonExpect::RefuseUnknownKeys(m_object, m_place, [&](const GJsonValue& member) {
    if (m_read.Marked(static_cast<size_t>(&member - first))) return true;
    for (const char* k : reserved) {
      if (member.Key() == k) return true;
    }
    return false;
  });
}
