// The view's highlight list: objects drawn highlighted in the frame of their layer. It
// refers to objects (often a tool's temporaries) and owns none of them.
#pragma once
#include <vector>

#include "platform/Types.h"

class GDC;
class GLayer;
class GObject;

class CFlashLineManage {
 public:
  struct Entry {
    GLayer* layer;
    GObject* object;
    int mode;
  };

  void Create(GLayer* layer, GObject* object, int mode);
  // Nonzero when the object is highlighted.
  int FindFlashLine(const GObject* object) const;
  int IsEmpty() const { return m_entries.empty() ? 1 : 0; }
  void RemoveAll() { m_entries.clear(); }
  const std::vector<Entry>& GetEntries() const { return m_entries; }
  // Draws every entry with a highlight pen in its layer's frame.
  void Draw(GDC* gdc) const;

 private:
  std::vector<Entry> m_entries;
};
