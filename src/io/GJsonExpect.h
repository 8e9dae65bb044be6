// Reading checked values out of a parsed JSON tree: each accessor names the place of the value
// (as "layers[0].objects[3].x", spelled out from its parents) in the GDocumentFileError it
// raises; places are spelled out only for an error.
#pragma once
#include <initializer_list>
#include <string>

#include "io/GJsonValue.h"

class GJsonExpect {
 public:
  static std::string Member(const std::string& place, const std::string& key);
  static std::string Element(const std::string& place, size_t index);
  // The place of a value of a tree ("" for the root), and of a member an object lacks.
  static std::string PlaceOf(const GJsonValue& value);
  static std::string PlaceOf(const GJsonValue& object, const char* key);

  static const GJsonValue& Object(const GJsonValue& value);
  static const GJsonValue& Array(const GJsonValue& value);
  // The member `key` of the object; missing members are an error.
  static const GJsonValue& Field(const GJsonValue& object, const char* key);
  static std::string Text(const GJsonValue& value);
  static long Integer(const GJsonValue& value, long min, long max);
  static double Number(const GJsonValue& value);
  // Refuses a member of the object whose key is not among `known`.
  static void OnlyKeys(const GJsonValue& object, std::initializer_list<const char*> known);
  // Refuses the members for which `known(member)` is false, naming the first of their keys in
  // byte order, so that the message does not depend on the order of the text.
  template <class Known>
  static void RefuseUnknownKeys(const GJsonValue& object, Known known) {
    const GJsonValue* first = nullptr;
    for (const GJsonValue& member : object) {
      if (!known(member) && (!first || member.Key() < first->Key())) first = &member;
    }
    if (first) Fail(PlaceOf(*first), "unknown field");
  }

  [[noreturn]] static void Fail(const std::string& place, const std::string& problem);
  [[noreturn]] static void Fail(const GJsonValue& value, const std::string& problem) { Fail(PlaceOf(value), problem); }
};
