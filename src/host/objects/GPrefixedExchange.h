// A field exchange that forwards every field to another one under a key prefix, so that an
// object can store a list of nested parts ("markPoint[2].x.value") through one exchange.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "host/objects/GFieldExchange.h"

class GPrefixedExchange : public GFieldExchange {
 public:
  GPrefixedExchange(GFieldExchange& inner, std::string prefix) : m_inner(inner), m_prefix(std::move(prefix)) {}

  bool IsLoading() const override { return m_inner.IsLoading(); }
  void Number(const char* key, double& value) override { m_inner.Number(Key(key).c_str(), value); }
  void Integer(const char* key, long& value) override { m_inner.Integer(Key(key).c_str(), value); }
  void Text(const char* key, CString& value) override { m_inner.Text(Key(key).c_str(), value); }
  void Numbers(const char* key, std::vector<double>& values) override { m_inner.Numbers(Key(key).c_str(), values); }
  void Reference(const char* key, GObject*& object) override { m_inner.Reference(Key(key).c_str(), object); }
  void References(const char* key, std::vector<GObject*>& objects) override {
    m_inner.References(Key(key).c_str(), objects);
  }

  // "name[index]." for the index-th part of a list.
  static std::string ListItem(const char* name, size_t index) {
    return std::string(name) + "[" + std::to_string(index) + "].";
  }

  // Stores or loads a list of owned parts: the count under `countKey`, then the fields of each
  // part under "item[i].". A loaded count outside 0 to maxCount loads no part and is returned
  // as the fault ("countKey: out of range"); otherwise the fault is empty.
  template <class Part>
  static CString SerializeList(GFieldExchange& fx, const char* countKey, const char* item,
                               std::vector<std::unique_ptr<Part>>& parts, long maxCount) {
    long count = static_cast<long>(parts.size());
    fx.Integer(countKey, count);
    if (fx.IsLoading()) {
      parts.clear();
      if (count < 0 || count > maxCount) return CString(std::string(countKey) + ": out of range");
      for (long i = 0; i < count; ++i) parts.push_back(std::make_unique<Part>());
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      GPrefixedExchange prefixed(fx, ListItem(item, i));
      parts[i]->Serialize(prefixed);
    }
    return CString();
  }

 private:
  std::string Key(const char* key) const { return m_prefix + key; }

  GFieldExchange& m_inner;
  std::string m_prefix;
};
