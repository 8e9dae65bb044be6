// Reading checked values out of a parsed JSON tree: each accessor names the place of the value
// (as "layers[0].objects[3].x") in the GDocumentFileError it raises.
#pragma once
#include <initializer_list>
#include <string>

#include "io/GJsonValue.h"

class GJsonExpect {
 public:
  static std::string Member(const std::string& place, const std::string& key);
  static std::string Element(const std::string& place, size_t index);

  static const GJsonValue& Object(const GJsonValue& value, const std::string& place);
  static const GJsonValue& Array(const GJsonValue& value, const std::string& place);
  // The member `key` of the object at `place`; missing members are an error.
  static const GJsonValue& Field(const GJsonValue& object, const char* key, const std::string& place);
  static std::string Text(const GJsonValue& value, const std::string& place);
  static long Integer(const GJsonValue& value, const std::string& place, long min, long max);
  static double Number(const GJsonValue& value, const std::string& place);
  // Refuses a member of the object whose key is not among `known`.
  static void OnlyKeys(const GJsonValue& object, const std::string& place, std::initializer_list<const char*> known);
  // Refuses the members for which `known(member)` is false, naming the first of their keys in
  // byte order, so that the message does not depend on the order of the text.
  template <class Known>
  static void RefuseUnknownKeys(const GJsonValue& object, const std::string& place, Known known) {
    const GJsonValue* first = nullptr;
    for (const GJsonValue& member : object) {
      if (!known(member) && (!first || member.Key() < first->Key())) first = &member;
    }
    if (first) Fail(Member(place, std::string(first->Key())), "unknown field");
  }

  [[noreturn]] static void Fail(const std::string& place, const std::string& problem);
};
