// Pointer array typed on top of a base pointer array.
#pragma once
#include "platform/CPtrArray.h"

template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS {
 public:
  TYPE GetAt(int i) const { return static_cast<TYPE>(BASE_CLASS::GetAt(i)); }
  TYPE operator[](int i) const { return GetAt(i); }
  void SetAt(int i, TYPE v) { BASE_CLASS::SetAt(i, v); }
  int Add(TYPE v) { return BASE_CLASS::Add(v); }
  void InsertAt(int i, TYPE v, int count = 1) { BASE_CLASS::InsertAt(i, v, count); }
};
