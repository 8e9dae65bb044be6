/*
 * Splits what a layer holds into lists that can be walked for storage. Owned entries come through
 * the layer's own ForEachOwned, in the order it visits them, and nested pieces are left to a
 * separate list.
 */
#include "host/document/GLayerEntries.h"

#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GSource.h"

std::vector<GLayerEntry> GLayerEntries::Owned(const GLayer& layer) {
  std::vector<GLayerEntry> entries;
  const GPattern* piece = dynamic_cast<const GPattern*>(&layer);
  layer.ForEachOwned([&](GObject* o) {
    if (!o || o->Is<GPattern>()) return;
    // Only a piece has annotations; in a plain layer the null `piece` leaves Object and Record as
    // the possible roles.
    const bool annotation = piece && piece->IsAnnotation(o);
    const bool record = o->Is<GSource>();
    const GEntryRole role = annotation ? (record ? GEntryRole::AnnotationRecord : GEntryRole::Annotation)
                                       : (record ? GEntryRole::Record : GEntryRole::Object);
    entries.push_back({role, o});
  });
  return entries;
}

std::vector<GObject*> GLayerEntries::Shared(const GLayer& layer) {
  std::vector<GObject*> shared;
  layer.ForEachShared([&shared](GObject* o) { shared.push_back(o); });
  return shared;
}

std::vector<GPattern*> GLayerEntries::Pieces(const GLayer& layer) {
  std::vector<GPattern*> pieces;
  for (GPattern* p : layer.GetPatterns()) {
    // GetPatterns also lists shared pieces, which belong to another layer's list.
    if (layer.Owns(p)) pieces.push_back(p);
  }
  return pieces;
}
