/*
 * Fills a working list with a record's parents and copies index ranges from list to list, so that
 * a stretch taken either way round a cycle comes out in outline order.
 */
#include "geometry/GOutlineList.h"

#include <algorithm>

#include "host/objects/GSource.h"

GOutlineList::GOutlineList(const GSource* record) {
  if (!record) return;
  for (int i = 0; i < record->GetSrcCount(); ++i) items.Add(record->GetAtSrc(i));
}

void GOutlineList::AppendRange(const GOutlineList& from, int first, int last) {
  for (int k = first; k <= last && k < from.GetSize(); ++k) items.Add(from.items.GetAt(k));
}

void GOutlineList::AppendStretch(const GOutlineList& from, int side, int i, int j) {
  if (side == 1) {
    AppendRange(from, std::min(i, j), std::max(i, j));
    return;
  }
  // With 6 entries, i = 1 and j = 4, this gives 4, 5, 0, 1.
  AppendRange(from, std::max(i, j), from.GetSize() - 1);
  AppendRange(from, 0, std::min(i, j));
}

void GOutlineList::Open() {
  const int n = GetSize();
  if (n > 1 && At(0) == At(n - 1)) items.RemoveAt(n - 1);
}
