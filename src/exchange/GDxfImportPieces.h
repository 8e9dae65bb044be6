// The pieces of an AAMA/ASTM drawing, read from its blocks through the layout's layers: the
// outline with its corner and curve vertices, notches, grain line, internal lines, drill holes
// and the graded sizes, in centimetres in each piece's own frame. What the reading cannot use
// is reported and skipped; a piece whose outline is unusable is skipped as a whole.
#pragma once
#include <string>
#include <vector>

#include "exchange/GAamaRuleTable.h"
#include "exchange/GDxfImportDrawing.h"
#include "host/objects/GCoordinate.h"
#include "plane/GVec2.h"

struct GImportedVertex {
  GVec2 at;
  bool curve = false;   // on a curved stretch, else a corner (a turn point)
  bool sample = false;  // a sample of the curve between its marked points, not marked itself
};

// A run of vertices: a piece's outline (closed, its first vertex not repeated) or an
// internal line (open).
struct GImportedChain {
  std::vector<GImportedVertex> vertices;
  bool closed = false;
};

struct GImportedPiece {
  std::string name;
  std::string place;  // the block (and line) it comes from, for messages
  GCoordinate frame;
  GImportedChain outline;
  std::vector<int> notches;        // indices of the outline vertices that carry a notch
  std::vector<GVec2> freeNotches;  // notches at places off the outline
  bool hasGrain = false;
  GVec2 grainEnd;
  GVec2 grainHead;
  std::vector<GImportedChain> internals;
  std::vector<GVec2> drillHoles;
  // Grading: the size names from the smallest and the base size's index (none when there is
  // one size), and for each outline vertex either nothing (no rule) or its shift from the base
  // size in every size.
  std::vector<std::string> sizes;
  int baseSize = -1;
  std::vector<std::vector<GVec2>> shifts;
};

struct GImportedPieces {
  std::vector<GImportedPiece> pieces;
  std::vector<std::string> notes;  // what was skipped or dropped, each naming the place
};

class GDxfImportPieces {
 public:
  // Largest coordinate a piece may have, in centimetres (ten kilometres).
  static constexpr double kMaxCoordinate = 1e6;
  // Most vertices of one outline or internal line.
  static constexpr int kMaxVertices = 100000;
  // Two positions this close (cm) are the same place: a vertex and its turn point, a notch.
  static constexpr double kSamePlace = 1e-4;

  // The pieces of the drawing; `rules` is the AAMA rule table when a rule file came with it.
  static GImportedPieces Read(const GDxfDrawing& drawing, const GAamaRuleTable* rules);
};
