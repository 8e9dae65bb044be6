// Loads an object's stored fields from its JSON object: each field its class lists in
// Serialize must be there with the right type; references are ids, resolved later through the
// fixups. Every error names the field's place.
#pragma once
#include <initializer_list>
#include <string>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "host/objects/GFieldExchange.h"
#include "host/objects/GReferenceFixups.h"

class GJsonFieldReader : public GFieldExchange {
 public:
  GJsonFieldReader(const nlohmann::json& object, std::string place, GReferenceFixups& fixups);

  bool IsLoading() const override { return true; }
  void Number(const char* key, double& value) override;
  void Integer(const char* key, long& value) override;
  void Text(const char* key, CString& value) override;
  void Numbers(const char* key, std::vector<double>& values) override;
  void Reference(const char* key, GObject*& object) override;
  void References(const char* key, std::vector<GObject*>& objects) override;

  // Refuses a member that no field read and that is not among the `reserved` ones.
  void CheckAllRead(std::initializer_list<const char*> reserved) const;

 private:
  const nlohmann::json& Field(const char* key);
  std::string Place(const char* key) const;
  void ReadReference(const nlohmann::json& value, const std::string& place, GObject*& object);

  const nlohmann::json& m_object;
  std::string m_place;
  GReferenceFixups& m_fixups;
  std::unordered_set<std::string> m_read;
};
