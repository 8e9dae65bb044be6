/*
 * Checks the type and range of values in a parsed JSON tree and hands them on, so that callers can
 * use a returned value without testing it. Callers pass the place of each value along, extending
 * it with Member and Element as they go down. Every refusal ends in Fail, which throws. Object,
 * Array and Field return references into the tree, which must outlive them.
 */
#include "io/GJsonExpect.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "io/GDocumentFileError.h"

namespace {
const char* TypeName(const nlohmann::json& value) {
  // The library's own word is "number"; the article makes 1.5 read as "expected an integer, found
  // a number".
  if (value.is_number()) return "a number";
  return value.type_name();
}
}  // namespace

std::string GJsonExpect::Member(const std::string& place, const std::string& key) {
  // The root has an empty place, so its member is "layers" and not ".layers"; deeper down the
  // result is "layers[0].frame".
  return place.empty() ? key : place + "." + key;
}

std::string GJsonExpect::Element(const std::string& place, size_t index) {
  return place + "[" + std::to_string(index) + "]";
}

void GJsonExpect::Fail(const std::string& place, const std::string& problem) {
  throw GDocumentFileError((place.empty() ? std::string("document") : place) + ": " + problem);
}

const GJsonExpect::Json& GJsonExpect::Object(const Json& value, const std::string& place) {
  if (!value.is_object()) Fail(place, std::string("expected an object, found ") + TypeName(value));
  return value;
}

const GJsonExpect::Json& GJsonExpect::Array(const Json& value, const std::string& place) {
  if (!value.is_array()) Fail(place, std::string("expected an array, found ") + TypeName(value));
  return value;
}

const GJsonExpect::Json& GJsonExpect::Field(const Json& object, const char* key, const std::string& place) {
  auto it = object.find(key);
  if (it == object.end()) Fail(Member(place, key), "missing");
  return *it;
}

std::string GJsonExpect::Text(const Json& value, const std::string& place) {
  if (!value.is_string()) Fail(place, std::string("expected a text, found ") + TypeName(value));
  return value.get_ref<const std::string&>();
}

long GJsonExpect::Integer(const Json& value, const std::string& place, long min, long max) {
  // Goes by how the number is stored, not by its value: one held as floating point is refused even
  // if it is whole.
  if (!value.is_number_integer()) Fail(place, std::string("expected an integer, found ") + TypeName(value));
  const bool tooLarge = value.is_number_unsigned() &&
                        value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<long>::max());
  const long n = tooLarge ? std::numeric_limits<long>::max() : value.get<long>();
  if (tooLarge || n < min || n > max) {
    Fail(place, "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  }
  return n;
}

double GJsonExpect::Number(const Json& value, const std::string& place) {
  if (!value.is_number()) Fail(place, std::string("expected a number, found ") + TypeName(value));
  const double v = value.get<double>();
  if (!std::isfinite(v)) Fail(place, "not a finite number");
  return v;
}

void GJsonExpect::OnlyKeys(const Json& object, const std::string& place, std::initializer_list<const char*> known) {
  for (auto it = object.begin(); it != object.end(); ++it) {
    bool found = false;
    for (const char* k : known) found = found || it.key() == k;
    // Stops at the first unknown key. The tree keeps its keys sorted, so that is the first in sort
    // order, not in the file.
    if (!found) Fail(Member(place, it.key()), "unknown field");
  }
}
