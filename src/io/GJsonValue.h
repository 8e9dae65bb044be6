// One value of a JSON text parsed by GJsonTree: a read-only view whose texts, keys, children
// and parent live in the tree. A non-negative integer beyond the range of long is kept apart
// (LargeInteger), so that a reader refuses it as out of range instead of wrapping it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

class GJsonValue {
 public:
  enum class Kind : std::uint8_t { Null, Boolean, Integer, LargeInteger, Float, Text, Array, Object };

  Kind GetKind() const { return m_kind; }
  bool IsNull() const { return m_kind == Kind::Null; }
  bool IsText() const { return m_kind == Kind::Text; }
  bool IsArray() const { return m_kind == Kind::Array; }
  bool IsObject() const { return m_kind == Kind::Object; }
  // An integer of the text, in the range of long or beyond it.
  bool IsInteger() const { return m_kind == Kind::Integer || m_kind == Kind::LargeInteger; }
  bool IsNumber() const { return IsInteger() || m_kind == Kind::Float; }
  // "null", "boolean", "number", "string", "array" or "object".
  const char* TypeName() const;

  // Kind::Boolean.
  bool Boolean() const { return m_boolean; }
  // Kind::Integer.
  long Integer() const { return m_integer; }
  // Any number.
  double Number() const;
  // Kind::Text.
  std::string_view Text() const { return {m_text, m_length}; }

  // The elements of an array or the members of an object, in the order of the text.
  std::size_t Size() const { return IsArray() || IsObject() ? m_length : 0; }
  bool Empty() const { return Size() == 0; }
  const GJsonValue& operator[](std::size_t index) const { return m_children[index]; }
  const GJsonValue* begin() const { return Size() ? m_children : nullptr; }
  const GJsonValue* end() const { return begin() + Size(); }
  // The key of an object's member.
  std::string_view Key() const { return {m_key, m_keyLength}; }
  // The index of the object's member with the key, trying `hint` first (readers that take the
  // members in the order they were written find each at once), or Size() when there is none.
  std::size_t IndexOf(std::string_view key, std::size_t hint = 0) const;
  // The member with the key, or null.
  const GJsonValue* Find(std::string_view key) const;
  // The array or object that holds the value, or null for the root.
  const GJsonValue* Parent() const { return m_parent; }

 private:
  friend class GJsonTreeParser;

  union {
    std::int64_t m_integer = 0;
    std::uint64_t m_largeInteger;
    double m_float;
    bool m_boolean;
    const char* m_text;
    GJsonValue* m_children;  // the tree's parser fills in their parents
  };
  const char* m_key = nullptr;
  const GJsonValue* m_parent = nullptr;
  std::uint32_t m_length = 0;  // of the text, or the number of children
  std::uint32_t m_keyLength = 0;
  Kind m_kind = Kind::Null;
};
