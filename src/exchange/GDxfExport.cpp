/*
 * Writes pieces as a DXF file with dxflib and hands back its bytes. The library writes to a path,
 * so the output goes through a scratch file that is read back and then removed. Blocks first
 * settles which sizes are written and under which unique names; that one list then drives the
 * block records, the block definitions and the inserts, so the names agree. The sections follow in
 * the order header, tables, blocks, entities.
 */
#include "exchange/GDxfExport.h"

#include <dl_dxf.h>
#include <dl_writer_ascii.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>

#include "exchange/GAamaLayer.h"

namespace {

constexpr DL_Codes::version kVersion = DL_Codes::AC1015;
// Depth of a notch slit, mm.
constexpr double kNotchDepth = 5.0;
// Height of a grade rule number, mm.
constexpr double kRuleTextHeight = 2.0;
// Each text refers to this style and WriteTables defines it, so both use the one constant.
constexpr const char* kTextStyle = "STANDARD";

// The layer table is built from this list, so a layer newly drawn on in GDxfPieceWriter has to be
// added here as well.
constexpr GAamaLayer kWrittenLayers[] = {
    GAamaLayer::Boundary,  GAamaLayer::TurnPoints,    GAamaLayer::CurvePoints, GAamaLayer::Notches,
    GAamaLayer::GrainLine, GAamaLayer::InternalLines, GAamaLayer::DrillHoles,  GAamaLayer::SewLines,
};

std::string Layer(GAamaLayer layer) { return AamaLayerName(layer); }

DL_Attributes On(GAamaLayer layer) { return DL_Attributes(Layer(layer), 256, -1, "BYLAYER", 1.0); }

// Longest block name word, bytes: with a size word and a count it stays within the 255 a
// DXF name may have.
constexpr size_t kMaxBlockWord = 100;

// A block name from a text: letters, digits, '-' and '_' kept, anything else '_'.
std::string BlockWord(const std::string& text) {
  std::string word;
  // The cut and the replacement work on bytes, so a two-byte UTF-8 letter becomes two underscores:
  // "Ärmel" gives "__rmel".
  for (unsigned char c : text.substr(0, kMaxBlockWord)) {
    word += (std::isalnum(c) || c == '-' || c == '_') && c < 0x80 ? char(c) : '_';
  }
  return word.empty() ? std::string("_") : word;
}

// Decodes one UTF-8 character at `i`, advancing it; -1 for a malformed sequence.
long NextCodePoint(const std::string& text, size_t& i) {
  const unsigned char lead = static_cast<unsigned char>(text[i++]);
  if (lead < 0x80) return lead;
  // The number of bytes that follow the lead byte. A continuation byte (0x80 to 0xBF) can't start
  // a character and gives -1.
  int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8) return -1;
  // Keeps the lead byte's payload bits, and each following byte adds six. For "é", bytes C3 A9,
  // this is 0xC3 & 0x1F = 3, then 3 * 64 + 0x29 = 233, or U+00E9.
  long code = lead & (0x3F >> extra);
  for (; extra > 0; --extra) {
    // The offending byte is not consumed, so it is decoded as a character of its own: C3 followed
    // by "A" gives -1 and then "A".
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return -1;
    code = (code << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return code;
}

// Scratch file the library's writer writes to; removed when done.
class GScratchFile {
 public:
  GScratchFile() {
    std::error_code ec;
    std::string pattern = (std::filesystem::temp_directory_path(ec) / "vexa-dxf-XXXXXX").string();
    if (ec) pattern = "/tmp/vexa-dxf-XXXXXX";
    // mkstemp creates the file and replaces the X's in `pattern` by a unique ending. The
    // descriptor is closed straight away, because the library opens the file by its path.
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
      m_error = std::string("cannot make a scratch file for the DXF writer: ") + std::strerror(errno);
      return;
    }
    close(fd);
    m_path = pattern;
  }
  ~GScratchFile() {
    // The path is set only once the file exists, so an empty path both marks a failure and leaves
    // nothing to remove.
    if (!m_path.empty()) std::remove(m_path.c_str());
  }
  // A copy would remove the same file a second time, perhaps while the other object still uses it.
  GScratchFile(const GScratchFile&) = delete;
  GScratchFile& operator=(const GScratchFile&) = delete;

  const std::string& Path() const { return m_path; }
  const std::string& Error() const { return m_error; }
  bool Read(std::string& bytes) const {
    std::ifstream in(m_path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
  }

 private:
  std::string m_path;
  std::string m_error;
};

// Writes block contents and inserts through a library object and a writer that it only refers to,
// so both must outlive it. The caller opens and closes the sections around its calls.
class GDxfPieceWriter {
 public:
  GDxfPieceWriter(DL_Dxf& dxf, DL_WriterA& out, GDxfLayout layout) : m_dxf(dxf), m_out(out), m_layout(layout) {}

  void Block(const std::string& name, const GExchangePiece& piece, const GExchangeSize& size) {
    m_dxf.writeBlock(m_out, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    Closed(GAamaLayer::Boundary, size.boundary);
    if (!size.sewLine.empty()) Closed(GAamaLayer::SewLines, size.sewLine);
    for (const GVec2& p : size.turnPoints) Point(GAamaLayer::TurnPoints, p);
    for (const GVec2& p : size.curvePoints) Point(GAamaLayer::CurvePoints, p);
    for (const GExchangeNotch& notch : size.notches) {
      // The slit runs from the boundary into the piece. A notch at (100, 0) with the inward
      // direction (0, 1) becomes the line to (100, 5).
      Line(GAamaLayer::Notches, notch.at, notch.at + notch.inward * kNotchDepth);
    }
    if (size.hasGrainLine) Line(GAamaLayer::GrainLine, size.grainStart, size.grainEnd);
    for (const auto& line : size.internalLines) Open(GAamaLayer::InternalLines, line);
    for (const GVec2& p : size.drillHoles) Point(GAamaLayer::DrillHoles, p);
    Texts(piece, size);
    // Only the AAMA layout refers to a rule table, so only there do the points get texts such as
    // "# 3". Rule numbers start at 1, so a point with 0 has none.
    if (m_layout == GDxfLayout::Aama) {
      for (const GExchangeGradePoint& grade : piece.gradePoints) {
        if (grade.rule > 0) Text(grade.at, kRuleTextHeight, "# " + std::to_string(grade.rule));
      }
    }
    m_dxf.writeEndBlock(m_out, name);
  }

  // The block keeps its own coordinates; the piece's place and angle are applied only here,
  // through the insert.
  void Insert(const std::string& name, const GExchangePiece& piece) {
    m_dxf.writeInsert(
        m_out, DL_InsertData(name, piece.origin.x, piece.origin.y, 0.0, 1.0, 1.0, 1.0, piece.angle, 1, 1, 0.0, 0.0),
        On(GAamaLayer::Boundary));
  }

  // All texts go on the boundary layer, those of the blocks and those of the file header alike.
  // DxfText is applied here, so callers pass plain UTF-8.
  void Text(GVec2 at, double height, const std::string& text) {
    m_dxf.writeText(
        m_out,
        DL_TextData(at.x, at.y, 0.0, at.x, at.y, 0.0, height, 1.0, 0, 0, 0, GDxfExport::DxfText(text), kTextStyle, 0.0),
        On(GAamaLayer::Boundary));
  }

 private:
  void Polyline(GAamaLayer layer, const std::vector<GVec2>& points, bool closed) {
    m_dxf.writePolyline(m_out, DL_PolylineData(static_cast<int>(points.size()), 0, 0, closed ? 1 : 0), On(layer));
    for (const GVec2& p : points) m_dxf.writeVertex(m_out, DL_VertexData(p.x, p.y, 0.0, 0.0));
    m_dxf.writePolylineEnd(m_out);
  }
  void Closed(GAamaLayer layer, const std::vector<GVec2>& points) { Polyline(layer, points, true); }
  void Open(GAamaLayer layer, const std::vector<GVec2>& points) { Polyline(layer, points, false); }
  void Point(GAamaLayer layer, GVec2 p) { m_dxf.writePoint(m_out, DL_PointData(p.x, p.y, 0.0), On(layer)); }
  void Line(GAamaLayer layer, GVec2 a, GVec2 b) {
    m_dxf.writeLine(m_out, DL_LineData(a.x, a.y, 0.0, b.x, b.y, 0.0), On(layer));
  }

  // The piece's texts, one under the other from the middle of its boundary.
  void Texts(const GExchangePiece& piece, const GExchangeSize& size) {
    // Needs a boundary with at least one point. The middle is that of the bounding box: one from
    // (0, 0) to (400, 600) puts the first text at (200, 300).
    GVec2 low = size.boundary.front(), high = low;
    for (const GVec2& p : size.boundary) {
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    GVec2 at = (low + high) * 0.5;
    const auto next = [&](const std::string& text) {
      Text(at, GDxfExport::kTextHeight, text);
      // `at` is captured by reference, so each text moves the place of the next one down by two
      // text heights. Texts left out above take no room.
      at.y -= 2.0 * GDxfExport::kTextHeight;
    };
    next("Piece Name: " + piece.name);
    if (!size.name.empty()) next("Size: " + size.name);
    next("Quantity: " + std::to_string(piece.quantity));
    if (!piece.category.empty()) next("Category: " + piece.category);
  }

  DL_Dxf& m_dxf;
  DL_WriterA& m_out;
  GDxfLayout m_layout;
};

// The blocks of the file: their names (unique) and what each holds.
struct GBlock {
  std::string name;
  const GExchangePiece* piece;
  const GExchangeSize* size;
};

std::vector<GBlock> Blocks(const GExchangeDocument& document, GDxfLayout layout) {
  std::vector<GBlock> blocks;
  std::set<std::string> used;
  const auto unique = [&](std::string name) {
    const std::string stem = name;
    // Counts up from 2 until the name is free. Two pieces named "Front" become "Front" and
    // "Front_2"; if "Front_2" is already taken, the next becomes "Front_3".
    for (int k = 2; used.count(name) > 0; ++k) name = stem + "_" + std::to_string(k);
    used.insert(name);
    return name;
  };
  for (const GExchangePiece& piece : document.pieces) {
    const std::string stem = BlockWord(piece.name);
    // An AAMA block holds the base size alone, since the rule numbers carry the grading. Otherwise
    // a graded piece gets one block per size: "Sleeve" in S and M gives "Sleeve_S" and "Sleeve_M".
    if (layout == GDxfLayout::Aama || !piece.IsGraded()) {
      const GExchangeSize& base = piece.sizes[static_cast<size_t>(piece.baseIndex)];
      blocks.push_back({unique(stem), &piece, &base});
      continue;
    }
    for (const GExchangeSize& size : piece.sizes)
      blocks.push_back({unique(stem + "_" + BlockWord(size.name)), &piece, &size});
  }
  return blocks;
}

void WriteTables(DL_Dxf& dxf, DL_WriterA& out, const std::vector<GBlock>& blocks) {
  out.sectionTables();
  dxf.writeVPort(out);
  out.tableLinetypes(1);
  dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  out.tableEnd();
  // One more than the list, for layer "0", which is written first.
  out.tableLayers(static_cast<int>(std::size(kWrittenLayers)) + 1);
  dxf.writeLayer(out, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
  for (GAamaLayer layer : kWrittenLayers) {
    dxf.writeLayer(out, DL_LayerData(Layer(layer), 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
  }
  out.tableEnd();
  out.tableStyle(1);
  dxf.writeStyle(out, DL_StyleData(kTextStyle, 0, 0.0, 1.0, 0.0, 0, GDxfExport::kTextHeight, "txt", ""));
  out.tableEnd();
  dxf.writeView(out);
  dxf.writeUcs(out);
  out.tableAppid(1);
  dxf.writeAppid(out, "ACAD");
  out.tableEnd();
  dxf.writeDimStyle(out, 1.0, 1.0, 1.0, 1.0, 1.0);
  // The count includes the two records for model and paper space, so it has to change along with
  // the records written below.
  out.table("BLOCK_RECORD", static_cast<int>(blocks.size()) + 2, 1);
  dxf.writeBlockRecord(out, "*Model_Space");
  dxf.writeBlockRecord(out, "*Paper_Space");
  for (const GBlock& block : blocks) dxf.writeBlockRecord(out, block.name);
  out.tableEnd();
  out.sectionEnd();
}

// The file's own texts in model space: the style, the units and the rule table.
void WriteHeaderTexts(GDxfPieceWriter& writer, const GExchangeDocument& document, const GDxfHeader& header) {
  GVec2 at{0.0, 0.0};
  const auto next = [&](const std::string& text) {
    writer.Text(at, GDxfExport::kTextHeight, text);
    at.y -= 2.0 * GDxfExport::kTextHeight;
  };
  next("Style Name: " + header.styleName);
  next("Units: METRIC");
  for (const GExchangePiece& piece : document.pieces) {
    if (!piece.IsGraded()) continue;
    next("Sample Size: " + piece.sizes[static_cast<size_t>(piece.baseIndex)].name);
    // Only the first graded piece names the sample size, even if later pieces have another one.
    break;
  }
  if (!header.ruleTable.empty()) next("Grade Rule Table: " + header.ruleTable);
}

}  // namespace

std::string GDxfExport::DxfText(const std::string& utf8) {
  std::string text;
  for (size_t i = 0; i < utf8.size();) {
    const long code = NextCodePoint(utf8, i);
    char character[16] = "?";
    // The escape has four hexadecimal digits, so "é" becomes "\U+00E9". Characters above U+FFFF
    // and malformed bytes keep the "?" set above.
    if (code >= 0x80 && code <= 0xFFFF) {
      std::snprintf(character, sizeof character, "\\U+%04lX", code);
    } else if (code >= 0 && code < 0x80) {
      // A DXF value takes up one line, so a line break inside a text would upset the pairs of
      // codes and values after it.
      character[0] = code < 0x20 || code == 0x7F ? ' ' : static_cast<char>(code);
      character[1] = '\0';
    }
    // The limit is tested for a whole character at a time, so an escape is never cut in the
    // middle.
    if (text.size() + std::strlen(character) > kMaxTextBytes) break;
    text += character;
  }
  return text;
}

bool GDxfExport::Write(const GExchangeDocument& document, GDxfLayout layout, const GDxfHeader& header, std::string& dxf,
                       std::string& error) {
  const GScratchFile scratch;
  if (scratch.Path().empty()) {
    error = scratch.Error();
    return false;
  }
  const std::vector<GBlock> blocks = Blocks(document, layout);
  {
    DL_Dxf library;
    const std::unique_ptr<DL_WriterA> writer(library.out(scratch.Path().c_str(), kVersion));
    if (!writer || writer->openFailed()) {
      error = "cannot write the DXF writer's scratch file " + scratch.Path();
      return false;
    }
    DL_WriterA& out = *writer;
    library.writeComment(out, "vexa cutting-room DXF");
    // This leaves the header section open, which is why more variables can be added before
    // sectionEnd.
    library.writeHeader(out);
    // Coordinates are millimetres.
    out.dxfString(9, "$INSUNITS");
    out.dxfInt(70, 4);
    out.dxfString(9, "$MEASUREMENT");
    out.dxfInt(70, 1);
    out.sectionEnd();
    WriteTables(library, out, blocks);
    GDxfPieceWriter pieces(library, out, layout);
    out.sectionBlocks();
    library.writeBlock(out, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    library.writeEndBlock(out, "*Model_Space");
    library.writeBlock(out, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    library.writeEndBlock(out, "*Paper_Space");
    for (const GBlock& block : blocks) pieces.Block(block.name, *block.piece, *block.size);
    out.sectionEnd();
    out.sectionEntities();
    WriteHeaderTexts(pieces, document, header);
    // The sizes of one piece share its origin and angle, so in the ASTM layout they lie nested on
    // top of each other.
    for (const GBlock& block : blocks) pieces.Insert(block.name, *block.piece);
    out.sectionEnd();
    out.dxfEOF();
    out.close();
  }
  if (!scratch.Read(dxf)) {
    error = "cannot read back the DXF writer's scratch file " + scratch.Path();
    return false;
  }
  return true;
}
