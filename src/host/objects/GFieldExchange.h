// One description of an object's stored fields, walked by every storage format: the binary
// archive of undo snapshots and the JSON document file. Each class lists its fields once in
// Serialize; references to other objects travel as ids and are resolved after loading.
// Nested parts and lists of parts are objects and arrays of their own in the file and runs of
// fields in the archive.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/CString.h"

class GObject;

class GFieldExchange {
 public:
  using Fields = std::function<void(GFieldExchange&)>;

  virtual ~GFieldExchange() = default;
  virtual bool IsLoading() const = 0;
  virtual void Number(const char* key, double& value) = 0;
  virtual void Integer(const char* key, long& value) = 0;
  virtual void Text(const char* key, CString& value) = 0;
  virtual void Numbers(const char* key, std::vector<double>& values) = 0;
  virtual void Texts(const char* key, std::vector<CString>& values) = 0;
  // A reference to another object of the document, or null.
  virtual void Reference(const char* key, GObject*& object) = 0;
  virtual void References(const char* key, std::vector<GObject*>& objects) = 0;

  // The fields of a nested part, stored under `key`.
  virtual void Part(const char* key, const Fields& fields) = 0;
  // A list of parts: its size, then each element through ListItem. Loading sets `count` to the
  // stored size and returns false, loading no element, when it lies outside 0 to maxCount.
  virtual bool ListSize(const char* key, long& count, long maxCount) = 0;
  virtual void ListItem(const char* key, size_t index, const Fields& fields) = 0;
  // Whether an optional part is there (1) or not (0); when it is, its Part follows.
  virtual void Presence(const char* key, int& present) = 0;

  // Numbers that a record computes for the object (a line's ends, curve samples, contours, cut
  // lines): the document file leaves them out when `computed`, and its loader then requires the
  // record.
  virtual void ComputedNumber(const char* key, double& value, bool computed) = 0;
  virtual void ComputedNumbers(const char* key, std::vector<double>& values, bool computed) = 0;
  // Whether the exchange keeps derived data that no record computes (the nest of graded
  // outlines): undo snapshots do, the document file regenerates it on load instead.
  virtual bool KeepsDerived() const = 0;
  // Whether a field that a later file version added is there to load: false only when a file
  // of an earlier version is loaded without it, and the field then keeps its default. Fields
  // added since version 2 are read as `if (fx.Holds("key")) fx.Integer("key", value);`.
  virtual bool Holds(const char* /*key*/) { return true; }

  void Flag(const char* key, int& value) {
    long v = value;
    Integer(key, v);
    value = static_cast<int>(v);
  }
  // A list of owned parts, each stored by its Serialize. A loaded size out of range loads no
  // part and is returned as the fault ("key: out of range"); otherwise the fault is empty.
  template <class PartType>
  CString PartList(const char* key, std::vector<std::unique_ptr<PartType>>& parts, long maxCount) {
    long count = static_cast<long>(parts.size());
    const bool inRange = ListSize(key, count, maxCount);
    if (IsLoading()) {
      parts.clear();
      if (!inRange) return CString(std::string(key) + ": out of range");
      for (long i = 0; i < count; ++i) parts.push_back(std::make_unique<PartType>());
    }
    for (size_t i = 0; i < parts.size(); ++i) {
      ListItem(key, i, [&](GFieldExchange& item) { parts[i]->Serialize(item); });
    }
    return CString();
  }
  // The place of a list's element in a fault message: "key[index]".
  static std::string ItemPlace(const char* key, size_t index) {
    return std::string(key) + "[" + std::to_string(index) + "]";
  }
};
