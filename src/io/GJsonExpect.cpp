#include "io/GJsonExpect.h"

#include <cmath>
#include <limits>

#include "io/GDocumentFileError.h"

namespace {
std::string TypeName(const GJsonValue& value) {
  if (value.IsNumber()) return "a number";
  return value.TypeName();
}
}  // namespace

std::string GJsonExpect::Member(const std::string& place, const std::string& key) {
  return place.empty() ? key : place + "." + key;
}

std::string GJsonExpect::Element(const std::string& place, size_t index) {
  return place + "[" + std::to_string(index) + "]";
}

void GJsonExpect::Fail(const std::string& place, const std::string& problem) {
  throw GDocumentFileError((place.empty() ? std::string("document") : place) + ": " + problem);
}

const GJsonValue& GJsonExpect::Object(const GJsonValue& value, const std::string& place) {
  if (!value.IsObject()) Fail(place, "expected an object, found " + TypeName(value));
  return value;
}

const GJsonValue& GJsonExpect::Array(const GJsonValue& value, const std::string& place) {
  if (!value.IsArray()) Fail(place, "expected an array, found " + TypeName(value));
  return value;
}

const GJsonValue& GJsonExpect::Field(const GJsonValue& object, const char* key, const std::string& place) {
  const GJsonValue* member = object.Find(key);
  if (!member) Fail(Member(place, key), "missing");
  return *member;
}

std::string GJsonExpect::Text(const GJsonValue& value, const std::string& place) {
  if (!value.IsText()) Fail(place, "expected a text, found " + TypeName(value));
  return std::string(value.Text());
}

long GJsonExpect::Integer(const GJsonValue& value, const std::string& place, long min, long max) {
  if (!value.IsInteger()) Fail(place, "expected an integer, found " + TypeName(value));
  const bool tooLarge = value.GetKind() == GJsonValue::Kind::LargeInteger;
  const long n = tooLarge ? std::numeric_limits<long>::max() : value.Integer();
  if (tooLarge || n < min || n > max) {
    Fail(place, "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  }
  return n;
}

double GJsonExpect::Number(const GJsonValue& value, const std::string& place) {
  if (!value.IsNumber()) Fail(place, "expected a number, found " + TypeName(value));
  const double v = value.Number();
  if (!std::isfinite(v)) Fail(place, "not a finite number");
  return v;
}

void GJsonExpect::OnlyKeys(const GJsonValue& object, const std::string& place, std::initializer_list<const char*> known) {
  RefuseUnknownKeys(object, place, [&](const GJsonValue& member) {
    for (const char* k : known) {
      if (member.Key() == k) return true;
    }
    return false;
  });
}
