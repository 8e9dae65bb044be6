// Loads an object's stored fields from its JSON object: each field its class lists in
// Serialize must be there with the right type, parts as nested objects and lists of parts as
// arrays of objects; references are ids, resolved later through the fixups. The numbers a
// record computes may be left out: the reader notes where, and the loader requires the record.
// Every error names the field's place; places are spelled out only for an error.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "host/objects/GFieldExchange.h"
#include "host/objects/GReferenceFixups.h"
#include "io/GJsonValue.h"

// References by the id's value in the tree, which names their place.
using GJsonReferenceFixups = GReferenceFixupsAt<const GJsonValue*>;

class GJsonFieldReader : public GFieldExchange {
 public:
  GJsonFieldReader(const GJsonValue& object, GJsonReferenceFixups& fixups);

  bool IsLoading() const override { return true; }
  void Number(const char* key, double& value) override;
  void Integer(const char* key, long& value) override;
  void Text(const char* key, CString& value) override;
  void Numbers(const char* key, std::vector<double>& values) override;
  void Texts(const char* key, std::vector<CString>& values) override;
  void Reference(const char* key, GObject*& object) override;
  void References(const char* key, std::vector<GObject*>& objects) override;
  void Part(const char* key, const Fields& fields) override;
  bool ListSize(const char* key, long& count, long maxCount) override;
  void ListItem(const char* key, size_t index, const Fields& fields) override;
  void Presence(const char* key, int& present) override;
  void ComputedNumber(const char* key, double& value, bool computed) override;
  void ComputedNumbers(const char* key, std::vector<double>& values, bool computed) override;
  bool KeepsDerived() const override { return false; }
  bool Holds(const char* key) override { return IndexOf(key) < m_object.Size(); }

  // Refuses a member that no field read and that is not among the `reserved` ones.
  void CheckAllRead(std::initializer_list<const char*> reserved) const;
  // The key of the first computed numbers left out, or empty.
  const std::string& LeftOutComputed() const { return m_leftOutComputed; }

 private:
  // The members read, by index: a bit each for the first 64, a list beyond.
  class ReadMembers {
   public:
    void Mark(size_t index);
    bool Marked(size_t index) const;

   private:
    std::uint64_t m_first = 0;
    std::vector<bool> m_rest;
  };

  // The index of the member with the key (Size() when there is none), found at once when the
  // fields come in the order they were written.
  size_t IndexOf(const char* key) const { return m_object.IndexOf(key, m_next); }
  const GJsonValue& Field(const char* key);
  void ReadReference(const GJsonValue& value, GObject*& object);
  // Loads a nested object's fields and refuses what they leave unread.
  void ReadPart(const GJsonValue& value, const Fields& fields);
  // False, noting the place, when the computed field is left out.
  bool HasComputed(const char* key);

  const GJsonValue& m_object;
  GJsonReferenceFixups& m_fixups;
  ReadMembers m_read;
  size_t m_next = 0;  // the member after the last one read: the next field usually follows it
  std::string m_leftOutComputed;
};
