// What a layer stores, in the order both document formats (the snapshot archive and the file)
// walk it: the entries it owns with the role each is held in, the members it shares with the
// layers that own them, and the pieces it owns.
#pragma once
#include <cstdint>
#include <vector>

class GLayer;
class GObject;
class GPattern;

// How an owned entry is held: by the layer, or by the piece as a ply, pleat or flag (or the
// record of one).
enum class GEntryRole : std::int32_t { Object = 0, Record = 1, Annotation = 2, AnnotationRecord = 3 };

struct GLayerEntry {
  GEntryRole role;
  GObject* object;
};

class GLayerEntries {
 public:
  // Owned objects, values and records, and a piece's annotations with their records; pieces
  // are listed by Pieces.
  static std::vector<GLayerEntry> Owned(const GLayer& layer);
  static std::vector<GObject*> Shared(const GLayer& layer);
  static std::vector<GPattern*> Pieces(const GLayer& layer);
};
