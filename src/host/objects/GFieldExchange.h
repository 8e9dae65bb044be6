// One description of an object's stored fields, walked by every storage format: the binary
// archive of undo snapshots and the JSON document file. Each class lists its fields once in
// Serialize; references to other objects travel as ids and are resolved after loading.
#pragma once
#include <vector>

#include "platform/CString.h"

class GObject;

class GFieldExchange {
 public:
  virtual ~GFieldExchange() = default;
  virtual bool IsLoading() const = 0;
  virtual void Number(const char* key, double& value) = 0;
  virtual void Integer(const char* key, long& value) = 0;
  virtual void Text(const char* key, CString& value) = 0;
  virtual void Numbers(const char* key, std::vector<double>& values) = 0;
  // A reference to another object of the document, or null.
  virtual void Reference(const char* key, GObject*& object) = 0;
  virtual void References(const char* key, std::vector<GObject*>& objects) = 0;

  void Flag(const char* key, int& value) {
    long v = value;
    Integer(key, v);
    value = static_cast<int>(v);
  }
};
