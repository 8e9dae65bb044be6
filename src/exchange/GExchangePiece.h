// The pieces of a document as a cutting-room file carries them: for each piece and size, the
// boundary, sew line, points, notches, grain line, internal lines and drill holes in the
// piece's own coordinates, in millimetres, with the piece's texts. The DXF writers work on
// these, so that they know nothing of the document's records.
#pragma once
#include <string>
#include <vector>

#include "plane/GVec2.h"

class GDocument;

// A notch: a slit from its place on the boundary into the piece.
struct GExchangeNotch {
  GVec2 at;
  GVec2 inward;  // unit direction into the piece
};

// A point of the base size that has a grading rule, with where it lies in every size.
struct GExchangeGradePoint {
  GVec2 at;
  std::vector<GVec2> shifts;  // one per size of the range: its place in that size minus `at`
  int rule = 0;               // the rule number a rule table gives it; 0 before
};

struct GExchangeSize {
  std::string name;                // the size's name; empty for an ungraded piece
  std::vector<GVec2> boundary;     // closed (the last point is not repeated)
  std::vector<GVec2> sewLine;      // closed; empty without a seam structure
  std::vector<GVec2> turnPoints;   // outline corners
  std::vector<GVec2> curvePoints;  // key points inside the outline's curves
  std::vector<GExchangeNotch> notches;
  bool hasGrainLine = false;
  GVec2 grainStart, grainEnd;  // from the line's end to its arrow head
  std::vector<std::vector<GVec2>> internalLines;
  std::vector<GVec2> drillHoles;
};

struct GExchangePiece {
  std::string name;
  std::string category;  // the fabric group the piece is cut from; empty when none
  int quantity = 1;
  GVec2 origin;                        // the piece's frame in the document, mm
  double angle = 0.0;                  // degrees
  std::vector<GExchangeSize> sizes;    // the nest's sizes that could be graded, in order, or the one piece
  int baseIndex = 0;                   // the base size among them
  std::vector<std::string> sizeRange;  // every size of a graded piece's range; empty when ungraded
  int rangeBase = 0;                   // the base size in the range
  std::vector<GExchangeGradePoint> gradePoints;
  bool IsGraded() const { return !sizeRange.empty(); }
};

struct GExchangeDocument {
  std::vector<GExchangePiece> pieces;
  std::vector<std::string> skipped;  // why pieces or sizes were left out, one line each
};

class GExchangePieces {
 public:
  // Millimetres per document unit (centimetre).
  static constexpr double kMillimetres = 10.0;

  // Every piece of every layer of the document, in layer and piece order.
  static GExchangeDocument Collect(const GDocument& document);
};
