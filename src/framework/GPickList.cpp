/*
 * Keeps borrowed objects, owned temporaries and the cursor point in one ordered list of plain
 * pointers; who frees an entry is recorded beside the list, in m_owned and m_cursor. The cursor
 * has no stored position: CursorIndex finds it by address, so inserts and removals ahead of it
 * need no bookkeeping. Calls that change only the cursor's entry look it up first and reset
 * m_cursor last.
 */
#include "framework/GPickList.h"

#include "host/objects/GOutline.h"

GPickList::~GPickList() = default;

GPoint* GPickList::PointAt(int i) const { return static_cast<GPoint*>(GetAt(i)); }

GOutline* GPickList::OutlineAt(int i) const { return static_cast<GOutline*>(GetAt(i)); }

void GPickList::InsertPicked(int index, GObject* object) {
  m_entries.insert(m_entries.begin() + index, object);
}

void GPickList::InsertBeforeCursor(GObject* object) {
  const int at = CursorIndex();
  InsertPicked(at < 0 ? GetSize() : at, object);
}

GPoint& GPickList::AddCursor(double x, double y) {
  if (const int previous = CursorIndex(); previous >= 0) m_entries.erase(m_entries.begin() + previous);
  // The optional holds the point in place, so a new cursor gets the old one's address; a stale
  // entry left in the list would be taken for it.
  m_cursor.emplace(x, y);
  m_entries.push_back(&*m_cursor);
  return *m_cursor;
}

GObject* GPickList::BeforeCursor() const {
  const int at = CursorIndex();
  return at > 0 ? GetAt(at - 1) : nullptr;
}

void GPickList::StartWith(GObject* first, const GPoint& at) {
  AddPicked(first);
  AddCursor(at.x, at.y);
}

bool GPickList::InsertNextBeforeCursor(GObject* pick) {
  if (pick == BeforeCursor()) return false;
  InsertBeforeCursor(pick);
  return true;
}

void GPickList::ReplaceCursor(GObject* object) {
  const int at = CursorIndex();
  if (at < 0) return;
  m_entries[static_cast<size_t>(at)] = object;
  m_cursor.reset();
}

void GPickList::DropCursor() {
  const int at = CursorIndex();
  if (at < 0) return;
  m_entries.erase(m_entries.begin() + at);
  m_cursor.reset();
}

void GPickList::FreezeCursor() {
  const int at = CursorIndex();
  if (at < 0) return;
  // The position is copied while the cursor still exists; the entry keeps its index.
  m_owned.push_back(std::make_unique<GPoint>(m_cursor->x, m_cursor->y));
  m_entries[static_cast<size_t>(at)] = m_owned.back().get();
  m_cursor.reset();
}

void GPickList::Clear() {
  m_entries.clear();
  m_owned.clear();
  m_cursor.reset();
}

int GPickList::CursorIndex() const {
  if (!m_cursor) return -1;
  for (int i = 0; i < GetSize(); ++i) {
    if (GetAt(i) == &*m_cursor) return i;
  }
  return -1;
}
