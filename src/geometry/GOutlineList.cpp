#include "geometry/GOutlineList.h"

#include "host/objects/GSource.h"

GOutlineList::GOutlineList(const GSource* record) {
  if (!record) return;
  for (int i = 0; i < record->GetSrcCount(); ++i) items.Add(record->GetAtSrc(i));
}

void GOutlineList::AppendRange(const GOutlineList& from, int first, int last) {
  for (int k = first; k <= last && k < from.GetSize(); ++k) items.Add(from.items.GetAt(k));
}

void GOutlineList::Open() {
  const int n = GetSize();
  if (n > 1 && At(0) == At(n - 1)) items.RemoveAt(n - 1);
}
