/*
 * Translates entry roles to their names in the file and back through one table, so both directions
 * agree.
 */
#include "io/GJsonRoles.h"

namespace {
struct RoleName {
  GEntryRole role;
  const char* name;
};
constexpr RoleName kRoles[] = {{GEntryRole::Object, "object"},
                               {GEntryRole::Record, "record"},
                               {GEntryRole::Annotation, "annotation"},
                               {GEntryRole::AnnotationRecord, "annotationRecord"}};
}  // namespace

const char* GJsonRoles::Name(GEntryRole role) {
  for (const RoleName& r : kRoles) {
    if (r.role == role) return r.name;
  }
  // Reached for a role value that the table lacks.
  return "object";
}

bool GJsonRoles::FromName(std::string_view name, GEntryRole& role) {
  for (const RoleName& r : kRoles) {
    // The match is exact, and `role` stays untouched when none is found.
    if (name == r.name) {
      role = r.role;
      return true;
    }
  }
  return false;
}
