// Makes the pieces of a document from imported pieces: free points, the outline's straight
// edges as lines and its curved stretches as curves through their vertices, notches at
// outline points, drill marks, internal lines, the grain line and the grading rules that give
// back every size.
#pragma once
#include <vector>

#include "exchange/GDxfImportPieces.h"

class GDocument;
class GPattern;

class GDxfImportBuilder {
 public:
  // Adds the pieces to the document's top layer and evaluates the document; returns them.
  static std::vector<GPattern*> Build(const std::vector<GImportedPiece>& pieces, GDocument& document);
};
