// A pattern tool's pick list: in order, the objects the user picked (borrowed from the
// document, never freed here), the temporaries the tool made for its feedback (owned, freed
// by Clear) and the cursor point that follows the mouse (held by value). Its size, the cursor
// included, is the tool's state; an owned entry listed twice (a half that is also the chosen
// half) is still freed once.
#pragma once
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "host/objects/GPoint.h"

class GOutline;

class GPickList {
 public:
  GPickList() = default;
  GPickList(const GPickList&) = delete;
  GPickList& operator=(const GPickList&) = delete;
  ~GPickList();

  int GetSize() const { return static_cast<int>(m_entries.size()); }
  bool IsEmpty() const { return m_entries.empty(); }
  GObject* GetAt(int i) const { return m_entries[static_cast<size_t>(i)]; }
  GPoint* PointAt(int i) const;
  GOutline* OutlineAt(int i) const;

  // An object of the document, appended or inserted at `index`.
  void AddPicked(GObject* object) { m_entries.push_back(object); }
  void InsertPicked(int index, GObject* object);
  // Inserted right before the cursor entry (appended when there is no cursor).
  void InsertBeforeCursor(GObject* object);

  // A temporary the tool made, owned by the list from now until Clear.
  template <class T>
  T* AddOwned(std::unique_ptr<T> owned) {
    T* entry = owned.get();
    m_owned.push_back(std::move(owned));
    m_entries.push_back(entry);
    return entry;
  }
  // A temporary the tool made, owned as AddOwned does, inserted right before the cursor entry.
  template <class T>
  T* InsertOwnedBeforeCursor(std::unique_ptr<T> owned) {
    T* entry = owned.get();
    m_owned.push_back(std::move(owned));
    InsertBeforeCursor(entry);
    return entry;
  }

  // The cursor point at (x, y) in the piece's coordinates, appended as an entry (a cursor the
  // list held before is dropped first).
  GPoint& AddCursor(double x, double y);
  bool HasCursor() const { return m_cursor.has_value(); }
  GPoint& Cursor() { return *m_cursor; }
  const GPoint& Cursor() const { return *m_cursor; }
  // The entry just before the cursor, or null.
  GObject* BeforeCursor() const;
  // A sequence's start: the first pick, then the cursor point at `at`.
  void StartWith(GObject* first, const GPoint& at);
  // The next pick, inserted before the cursor; false (nothing inserted) when it repeats the
  // pick before.
  bool InsertNextBeforeCursor(GObject* pick);
  // The cursor's entry becomes the borrowed object and the cursor goes (a path closing on its
  // first point).
  void ReplaceCursor(GObject* object);
  // The cursor's entry goes, and the cursor with it (a line finished at its last pick).
  void DropCursor();
  // The cursor's entry becomes an owned point where the cursor stands, and the cursor goes, so
  // that a later stage can add a cursor of its own after the entries of this one.
  void FreezeCursor();

  // Frees the owned entries, drops the cursor and empties the list.
  void Clear();

 private:
  int CursorIndex() const;

  std::vector<GObject*> m_entries;
  std::vector<std::unique_ptr<GObject>> m_owned;
  std::optional<GPoint> m_cursor;
};
