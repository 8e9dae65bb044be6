// What the importer takes from a DXF file: its blocks with the entities the cutting-room
// layout uses (polylines, points, lines, texts), in the file's units, each with the line of
// the file it starts on, and a count of every other kind of entity it skipped. The DXF
// library interprets the entities; the reading around it checks the file's group structure,
// so that a malformed file is refused with the line at fault.
#pragma once
#include <istream>
#include <map>
#include <string>
#include <vector>

#include "plane/GVec2.h"

struct GDxfPolylineEntity {
  std::string layer;
  std::vector<GVec2> vertices;
  bool closed = false;
  bool bulged = false;  // some vertex has an arc bulge, which the reading takes as straight
  int line = 0;
};

struct GDxfPointEntity {
  std::string layer;
  GVec2 at;
  int line = 0;
};

struct GDxfLineEntity {
  std::string layer;
  GVec2 from;
  GVec2 to;
  int line = 0;
};

struct GDxfTextEntity {
  std::string layer;
  GVec2 at;
  std::string text;
  int line = 0;
};

// The entities of one kind that the importer does not read: how many, and where the first is.
struct GDxfSkipped {
  int count = 0;
  int firstLine = 0;
};

struct GDxfBlock {
  std::string name;  // empty for the entities outside any block
  int line = 0;
  GVec2 base;  // the block's base point, which an INSERT places
  std::vector<GDxfPolylineEntity> polylines;
  std::vector<GDxfPointEntity> points;  // POINTs, and the centres of CIRCLEs
  std::vector<GDxfLineEntity> lines;
  std::vector<GDxfTextEntity> texts;
  std::map<std::string, GDxfSkipped> skipped;  // by entity kind
};

struct GDxfInsert {
  std::string block;
  GVec2 at;
  double angle = 0.0;  // degrees
  int line = 0;
};

struct GDxfDrawing {
  int insUnits = 0;                // the header's $INSUNITS: 1 inch, 4 millimetre, 0 unstated
  std::vector<GDxfBlock> blocks;   // in file order
  GDxfBlock loose;                 // the entities outside any block
  std::vector<GDxfInsert> inserts;
  int lines = 0;                   // lines of the file read
};

class GDxfImportDrawing {
 public:
  // Most entities a file may hold: beyond, the reading stops with an error rather than fill
  // the memory.
  static constexpr int kMaxEntities = 2000000;

  // Reads an ASCII DXF file; false with a message naming the line when the file is binary,
  // malformed, truncated (no end marker) or too large.
  static bool Read(std::istream& in, GDxfDrawing& drawing, std::string& error);
};
