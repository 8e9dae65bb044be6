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
  // Appends the stretch of `from` between its entries i and j: side 1 the entries from
  // min(i, j) to max(i, j); side 2 the others, wrapping past the end. Either way the stretch
  // starts and ends with those two entries.
  void AppendStretch(const GOutlineList& from, int side, int i, int j);
  // Drops the closing entry that repeats the first, so that the list is worked on as a cycle.
  void Open();

  CArray<int, int> marks;
  CPtrArray items;
};
