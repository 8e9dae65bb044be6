// The constants of the document file format (docs/file-format.md).
#pragma once
#include <cstddef>

class GDocumentFormat {
 public:
  static constexpr const char* kName = "vexa-pattern-document";
  // The version written; files of every version from 1 up to it load.
  static constexpr long kVersion = 4;
  // Ids stay exact in every JSON reader and far from overflow when new objects count on.
  static constexpr long kMaxId = 1L << 53;
  // A file larger than this is refused before it is read.
  static constexpr std::size_t kMaxBytes = std::size_t{1} << 30;
  // Nesting of JSON arrays and objects, and of pieces within pieces.
  static constexpr std::size_t kMaxJsonDepth = 100;
  static constexpr int kMaxPieceDepth = 16;
};
