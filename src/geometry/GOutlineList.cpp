#include "geometry/GOutlineList.h"

#include "host/objects/GSource.h"

GOutlineList::GOutlineList(const GSource* record) {
  if (!record) return;
  for (int i = 0; i < record->GetSrcCount(); ++i) items.Add(record->GetAtSrc(i));
}
