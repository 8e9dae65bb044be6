// Stores an object's fields into its JSON object, in the order its class lists them: parts as
// nested objects, lists of parts as arrays of objects, an absent optional part as null, and
// the numbers a record computes left out when the object is the result of a record. Refuses
// what the file could not give back: a number that is not finite, a text that is not UTF-8,
// and a key written twice (a class field named like one of the format's own keys).
#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "host/objects/GFieldExchange.h"

class GJsonFieldWriter : public GFieldExchange {
 public:
  GJsonFieldWriter(nlohmann::ordered_json& object, std::string place);

  bool IsLoading() const override { return false; }
  void Number(const char* key, double& value) override;
  void Integer(const char* key, long& value) override;
  void Text(const char* key, CString& value) override;
  void Numbers(const char* key, std::vector<double>& values) override;
  void Reference(const char* key, GObject*& object) override;
  void Texts(const char* key, std::vector<CString>& values) override;
  void References(const char* key, std::vector<GObject*>& objects) override;
  void Part(const char* key, const Fields& fields) override;
  bool ListSize(const char* key, long& count, long maxCount) override;
  void ListItem(const char* key, size_t index, const Fields& fields) override;
  void Presence(const char* key, int& present) override;
  void ComputedNumber(const char* key, double& value, bool computed) override;
  void ComputedNumbers(const char* key, std::vector<double>& values, bool computed) override;
  bool KeepsDerived() const override { return false; }

  // Adds the member to the object; raises GDocumentFileError when the key is already there.
  static void Put(nlohmann::ordered_json& object, const std::string& place, const char* key,
                  nlohmann::ordered_json value);
  static nlohmann::ordered_json FiniteNumber(double value, const std::string& place);
  static nlohmann::ordered_json Utf8Text(const CString& text, const std::string& place);

 private:
  std::string Place(const char* key) const;

  nlohmann::ordered_json& m_object;
  std::string m_place;
};
