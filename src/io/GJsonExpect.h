// Reading checked values out of a parsed JSON tree: each accessor names the place of the value
// (as "layers[0].objects[3].x") in the GDocumentFileError it raises.
#pragma once
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

class GJsonExpect {
 public:
  using Json = nlohmann::json;

  static std::string Member(const std::string& place, const std::string& key);
  static std::string Element(const std::string& place, size_t index);

  static const Json& Object(const Json& value, const std::string& place);
  static const Json& Array(const Json& value, const std::string& place);
  // The member `key` of the object at `place`; missing members are an error.
  static const Json& Field(const Json& object, const char* key, const std::string& place);
  static std::string Text(const Json& value, const std::string& place);
  static long Integer(const Json& value, const std::string& place, long min, long max);
  static double Number(const Json& value, const std::string& place);
  // Refuses a member of the object whose key is not among `known`.
  static void OnlyKeys(const Json& object, const std::string& place, std::initializer_list<const char*> known);

  [[noreturn]] static void Fail(const std::string& place, const std::string& problem);
};
