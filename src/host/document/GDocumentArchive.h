// The document's binary serialisation (undo snapshots): layers with their frames, every
// object, value and record with its class name, id and fields, pieces with their own layers
// and annotations, fabric groups, and the current layer and piece.
#pragma once
#include "platform/CArchive.h"

class GDocument;

class GDocumentArchive {
 public:
  static constexpr std::uint32_t kMagic = 0x43445856;  // "VXDC"
  static constexpr std::uint32_t kVersion = 1;

  static void Store(const GDocument& document, CArchive& ar);
  // Reads into `document`, which must be empty; raises CArchiveException on bad data.
  static void Load(GDocument& document, CArchive& ar);
};
