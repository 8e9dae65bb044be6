/*
 * Answers the calls of an object's Serialize by looking up members of one JSON object. Field finds
 * a member, marks it as read and moves the search hint on; CheckAllRead, called after the last
 * field, refuses what was left unmarked. Nested parts get a reader of their own but share the
 * fixups, where references wait as the address of a pointer and an id.
 */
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
  // Grows the list just far enough: index 70 needs entry 6, so the size becomes 70 - 63 = 7.
  // Marked takes an index beyond the list as unread.
  if (m_rest.size() <= index - 64) m_rest.resize(index - 63);
  m_rest[index - 64] = true;
}

bool GJsonFieldReader::ReadMembers::Marked(size_t index) const {
  if (index < 64) return (m_first >> index) & 1;
  return index - 64 < m_rest.size() && m_rest[index - 64];
}

GJsonFieldReader::GJsonFieldReader(const GJsonValue& object, GJsonReferenceFixups& fixups)
    : m_object(object), m_fixups(fixups) {}

const GJsonValue& GJsonFieldReader::Field(const char* key) {
  const size_t index = IndexOf(key);
  if (index == m_object.Size()) GJsonExpect::Fail(GJsonExpect::PlaceOf(m_object, key), "missing");
  m_read.Mark(index);
  // The hint is where the next search starts; after the last member it equals Size().
  m_next = index + 1;
  return m_object[index];
}

void GJsonFieldReader::Number(const char* key, double& value) {
  const GJsonValue& field = Field(key);
  // A good number is taken directly; the other branch is there to raise the error with its place.
  value = field.IsNumber() && std::isfinite(field.Number()) ? field.Number() : GJsonExpect::Number(field);
}

void GJsonFieldReader::Integer(const char* key, long& value) {
  const GJsonValue& field = Field(key);
  value = field.GetKind() == GJsonValue::Kind::Integer
              ? field.Integer()
              : GJsonExpect::Integer(field, std::numeric_limits<long>::min(), std::numeric_limits<long>::max());
}

void GJsonFieldReader::Text(const char* key, CString& value) {
  const GJsonValue& field = Field(key);
  value = field.IsText() ? std::string(field.Text()) : GJsonExpect::Text(field);
}

void GJsonFieldReader::Numbers(const char* key, std::vector<double>& values) {
  const GJsonValue& array = Field(key);
  GJsonExpect::Array(array);
  values.clear();
  values.reserve(array.Size());
  for (size_t i = 0; i < array.Size(); ++i) {
    const GJsonValue& v = array[i];
    values.push_back(v.IsNumber() ? v.Number() : GJsonExpect::Number(v));
  }
}

void GJsonFieldReader::Texts(const char* key, std::vector<CString>& values) {
  const GJsonValue& array = GJsonExpect::Array(Field(key));
  values.clear();
  for (const GJsonValue& text : array) values.emplace_back(GJsonExpect::Text(text));
}

void GJsonFieldReader::ReadReference(const GJsonValue& value, GObject*& object) {
  const bool valid = value.GetKind() == GJsonValue::Kind::Integer && value.Integer() >= 0 &&
                     value.Integer() <= GDocumentFormat::kMaxId;
  // Stores the address of the pointer, so the pointer must stay where it is until the fixups are
  // resolved. Id 0 is accepted, although objects have ids from 1 up.
  m_fixups.Add(&object, valid ? value.Integer() : GJsonExpect::Integer(value, 0, GDocumentFormat::kMaxId), &value);
}

void GJsonFieldReader::Reference(const char* key, GObject*& object) { ReadReference(Field(key), object); }

void GJsonFieldReader::References(const char* key, std::vector<GObject*>& objects) {
  const GJsonValue& array = GJsonExpect::Array(Field(key));
  // Sized in full before the loop, because the address of every element is registered. Growing the
  // vector element by element could move them and leave the fixups pointing at freed memory.
  objects.assign(array.Size(), nullptr);
  for (size_t i = 0; i < array.Size(); ++i) ReadReference(array[i], objects[i]);
}

void GJsonFieldReader::ReadPart(const GJsonValue& value, const Fields& fields) {
  GJsonFieldReader reader(GJsonExpect::Object(value), m_fixups);
  fields(reader);
  // A part has no keys of the format's own, so nothing is reserved and an unread member is
  // refused.
  reader.CheckAllRead({});
}

void GJsonFieldReader::Part(const char* key, const Fields& fields) { ReadPart(Field(key), fields); }

bool GJsonFieldReader::ListSize(const char* key, long& count, long maxCount) {
  const GJsonValue& array = GJsonExpect::Array(Field(key));
  // Checked before the count is handed out, so a caller gets no more than maxCount to make room
  // for.
  if (array.Size() > static_cast<size_t>(maxCount)) {
    GJsonExpect::Fail(array, "more than " + std::to_string(maxCount) + " entries");
  }
  count = static_cast<long>(array.Size());
  return true;
}

// With the array at index 4, ListSize leaves m_next at 5 and the search starts at 4 again. Nothing
// is marked here: the array counts as read through ListSize.
void GJsonFieldReader::ListItem(const char* key, size_t index, const Fields& fields) {
  // ListSize has read and checked the array: the member read last, unless a field came between.
  ReadPart(m_object[m_object.IndexOf(key, m_next - 1)][index], fields);
}

void GJsonFieldReader::Presence(const char* key, int& present) { present = Field(key).IsNull() ? 0 : 1; }

bool GJsonFieldReader::HasComputed(const char* key) {
  // Looks without Field, which would raise an error for a missing key. Just the first key left out
  // is kept.
  if (IndexOf(key) < m_object.Size()) return true;
  if (m_leftOutComputed.empty()) m_leftOutComputed = key;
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
  GJsonExpect::RefuseUnknownKeys(m_object, [&](const GJsonValue& member) {
    // The member's index is its distance from the first one, the same index Field marked.
    if (m_read.Marked(static_cast<size_t>(&member - first))) return true;
    for (const char* k : reserved) {
      if (member.Key() == k) return true;
    }
    return false;
  });
}
