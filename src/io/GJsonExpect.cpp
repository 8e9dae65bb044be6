/*
 * Checks values of the JSON tree and spells out where a refused one stands. The accessors return
 * what they checked, so calls can be nested, as in Array(Field(...)). Failures end in Fail, which
 * throws, so code after a check can rely on it. The place is worked out from the parent links at
 * that point, which keeps the good path free of string building.
 */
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
  // The root has an empty place, so its members get no leading dot: "version", but
  // "layers[0].frame".
  return place.empty() ? key : place + "." + key;
}

std::string GJsonExpect::Element(const std::string& place, size_t index) {
  return place + "[" + std::to_string(index) + "]";
}

// Climbs to the root first and appends one step on the way back. An element's index is its
// distance from the parent's first child, which works because children lie side by side in memory.
std::string GJsonExpect::PlaceOf(const GJsonValue& value) {
  const GJsonValue* parent = value.Parent();
  if (!parent) return std::string();
  const std::string place = PlaceOf(*parent);
  if (parent->IsArray()) return Element(place, static_cast<size_t>(&value - parent->begin()));
  return Member(place, std::string(value.Key()));
}

std::string GJsonExpect::PlaceOf(const GJsonValue& object, const char* key) { return Member(PlaceOf(object), key); }

void GJsonExpect::Fail(const std::string& place, const std::string& problem) {
  throw GDocumentFileError((place.empty() ? std::string("document") : place) + ": " + problem);
}

const GJsonValue& GJsonExpect::Object(const GJsonValue& value) {
  if (!value.IsObject()) Fail(value, "expected an object, found " + TypeName(value));
  return value;
}

const GJsonValue& GJsonExpect::Array(const GJsonValue& value) {
  if (!value.IsArray()) Fail(value, "expected an array, found " + TypeName(value));
  return value;
}

const GJsonValue& GJsonExpect::Field(const GJsonValue& object, const char* key) {
  const GJsonValue* member = object.Find(key);
  if (!member) Fail(PlaceOf(object, key), "missing");
  return *member;
}

std::string GJsonExpect::Text(const GJsonValue& value) {
  if (!value.IsText()) Fail(value, "expected a text, found " + TypeName(value));
  return std::string(value.Text());
}

long GJsonExpect::Integer(const GJsonValue& value, long min, long max) {
  if (!value.IsInteger()) Fail(value, "expected an integer, found " + TypeName(value));
  const bool tooLarge = value.GetKind() == GJsonValue::Kind::LargeInteger;
  // A LargeInteger does not fit a long, so n is a stand-by value here and `tooLarge` alone
  // decides. Without that flag, 9223372036854775808 would pass as the maximum when `max` is the
  // largest long.
  const long n = tooLarge ? std::numeric_limits<long>::max() : value.Integer();
  if (tooLarge || n < min || n > max) {
    Fail(value, "out of range (" + std::to_string(min) + " to " + std::to_string(max) + ")");
  }
  return n;
}

double GJsonExpect::Number(const GJsonValue& value) {
  if (!value.IsNumber()) Fail(value, "expected a number, found " + TypeName(value));
  const double v = value.Number();
  if (!std::isfinite(v)) Fail(value, "not a finite number");
  return v;
}

void GJsonExpect::OnlyKeys(const GJsonValue& object, std::initializer_list<const char*> known) {
  RefuseUnknownKeys(object, [&](const GJsonValue& member) {
    for (const char* k : known) {
      if (member.Key() == k) return true;
    }
    return false;
  });
}
