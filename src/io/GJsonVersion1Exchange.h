// Version 1 of the document file kept every field of an object in its one flat JSON object:
// a part's fields under "part." keys, a list as a count and "item[i]." keys, an optional part
// as a 0/1 flag, and derived data (samples, nests) stored. This exchange maps the nested calls
// onto those keys of a flat JSON field reader or writer, so that version-1 files load with the
// same checks and places as before, and can still be written.
#pragma once
#include <string>

#include "host/objects/GFieldExchange.h"

class GJsonVersion1Exchange : public GFieldExchange {
 public:
  // `flat` reads or writes the entry's JSON object; `place` is the entry's place.
  GJsonVersion1Exchange(GFieldExchange& flat, const std::string& place, std::string prefix = std::string());

  bool IsLoading() const override { return m_flat.IsLoading(); }
  void Number(const char* key, double& value) override { m_flat.Number(Key(key).c_str(), value); }
  void Integer(const char* key, long& value) override { m_flat.Integer(Key(key).c_str(), value); }
  void Text(const char* key, CString& value) override { m_flat.Text(Key(key).c_str(), value); }
  void Numbers(const char* key, std::vector<double>& values) override { m_flat.Numbers(Key(key).c_str(), values); }
  void Reference(const char* key, GObject*& object) override { m_flat.Reference(Key(key).c_str(), object); }
  void References(const char* key, std::vector<GObject*>& objects) override {
    m_flat.References(Key(key).c_str(), objects);
  }
  void Texts(const char* key, std::vector<CString>& values) override;
  void Part(const char* key, const Fields& fields) override;
  bool ListSize(const char* key, long& count, long maxCount) override;
  void ListItem(const char* key, size_t index, const Fields& fields) override;
  void Presence(const char* key, int& present) override;
  void ComputedNumber(const char* key, double& value, bool) override { Number(key, value); }
  void ComputedNumbers(const char* key, std::vector<double>& values, bool) override { Numbers(key, values); }
  bool KeepsDerived() const override { return true; }
  // Version 1 has none of the fields added since.
  bool Holds(const char*) override { return false; }

 private:
  std::string Key(const char* key) const { return m_prefix + key; }
  // Reads or writes a stored count, refusing one outside min to max.
  void Count(const std::string& key, long& count, long min, long max);

  GFieldExchange& m_flat;
  const std::string& m_place;
  std::string m_prefix;
};
