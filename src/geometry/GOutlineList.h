// A working copy of an outline record's members that builders edit: an integer array the
// list operations leave alone, and the items (points and curves) in outline order.
#pragma once
#include "platform/CArray.h"
#include "platform/CPtrArray.h"

class GObject;
class GSource;

class GOutlineList {
 public:
  GOutlineList() = default;
  // Filled with the record's parents in order.
  explicit GOutlineList(const GSource* record);

  int GetSize() const { return items.GetSize(); }
  GObject* At(int i) const { return static_cast<GObject*>(items.GetAt(i)); }
  void Add(GObject* object) { items.Add(object); }
  // Appends the entries first to last of `from` (a range past its end is cut short).
  void AppendRange(const GOutlineList& from, int first, int last);
  // Drops the closing entry that repeats the first, so that the list is worked on as a cycle.
  void Open();

  CArray<int, int> marks;
  CPtrArray items;
};
