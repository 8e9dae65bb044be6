/*
 * Picks the union member to read by the value's kind, and finds object members by scanning them in
 * order, since no index is kept.
 */
#include "io/GJsonValue.h"

const char* GJsonValue::TypeName() const {
  switch (m_kind) {
    case Kind::Null:
      return "null";
    case Kind::Boolean:
      return "boolean";
    case Kind::Integer:
    case Kind::LargeInteger:
    case Kind::Float:
      return "number";
    case Kind::Text:
      return "string";
    case Kind::Array:
      return "array";
    case Kind::Object:
      return "object";
  }
  return "null";
}

// Integers beyond 2^53 may round: 9007199254740993 becomes 9007199254740992.
double GJsonValue::Number() const {
  switch (m_kind) {
    case Kind::Integer:
      return static_cast<double>(m_integer);
    case Kind::LargeInteger:
      return static_cast<double>(m_largeInteger);
    case Kind::Float:
      return m_float;
    default:
      return 0.0;
  }
}

std::size_t GJsonValue::IndexOf(std::string_view key, std::size_t hint) const {
  const std::size_t size = Size();
  // The bound comes first: for a scalar or an empty container Size() is 0, so even hint 0 never
  // touches m_children.
  if (hint < size && m_children[hint].Key() == key) return hint;
  for (std::size_t i = 0; i < size; ++i) {
    if (m_children[i].Key() == key) return i;
  }
  return size;
}

const GJsonValue* GJsonValue::Find(std::string_view key) const {
  // A miss yields Size(), hence the check before indexing.
  const std::size_t index = IndexOf(key);
  return index < Size() ? &m_children[index] : nullptr;
}
