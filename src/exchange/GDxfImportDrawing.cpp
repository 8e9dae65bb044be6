#include "exchange/GDxfImportDrawing.h"

#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <set>
#include <streambuf>

#include "support/GQuoted.h"

namespace {

// A DXF text with its \U+XXXX escapes (how DXF files carry characters beyond ASCII) made
// UTF-8 again.
std::string Decoded(const std::string& text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned int code = 0;
    const char* hex = text.data() + i + 3;
    if (text.compare(i, 3, "\\U+") == 0 && i + 7 <= text.size() &&
        std::from_chars(hex, hex + 4, code, 16).ptr == hex + 4 && code > 0 && (code < 0xD800 || code > 0xDFFF)) {
      if (code < 0x80) {
        decoded += static_cast<char>(code);
      } else if (code < 0x800) {
        decoded += static_cast<char>(0xC0 | (code >> 6));
        decoded += static_cast<char>(0x80 | (code & 0x3F));
      } else {
        decoded += static_cast<char>(0xE0 | (code >> 12));
        decoded += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        decoded += static_cast<char>(0x80 | (code & 0x3F));
      }
      i += 6;
    } else {
      decoded += text[i];
    }
  }
  return decoded;
}

// The DXF library's callbacks, kept as the drawing's entities. The reading tells it the line
// each entity started on: the library reports an entity when the next one begins.
class GDrawingCollector : public DL_CreationAdapter {
 public:
  explicit GDrawingCollector(GDxfDrawing& drawing) : m_drawing(drawing) {}

  // The entity the library completes now began on this line.
  void SetEntityLine(int line) { m_entityLine = line; }
  GDxfBlock& Current() { return m_block ? *m_block : m_drawing.loose; }

  void addBlock(const DL_BlockData& data) override {
    m_drawing.blocks.push_back(GDxfBlock{});
    m_block = &m_drawing.blocks.back();
    m_block->name = data.name;
    m_block->line = m_entityLine;
    m_block->base = {data.bpx, data.bpy};
    m_polyline = nullptr;
  }
  void endBlock() override {
    m_block = nullptr;
    m_polyline = nullptr;
  }
  void addPoint(const DL_PointData& data) override {
    Current().points.push_back({Layer(), {data.x, data.y}, m_entityLine});
  }
  void addCircle(const DL_CircleData& data) override {
    Current().points.push_back({Layer(), {data.cx, data.cy}, m_entityLine});
  }
  void addLine(const DL_LineData& data) override {
    Current().lines.push_back({Layer(), {data.x1, data.y1}, {data.x2, data.y2}, m_entityLine});
  }
  void addPolyline(const DL_PolylineData& data) override {
    GDxfBlock& block = Current();
    block.polylines.push_back(GDxfPolylineEntity{});
    m_polyline = &block.polylines.back();
    m_polyline->layer = Layer();
    m_polyline->closed = (data.flags & 1) != 0;
    m_polyline->line = m_entityLine;
  }
  void addVertex(const DL_VertexData& data) override {
    if (!m_polyline) return;
    m_polyline->vertices.push_back({data.x, data.y});
    if (data.bulge != 0.0) m_polyline->bulged = true;
  }
  void endSequence() override { m_polyline = nullptr; }
  void addText(const DL_TextData& data) override { AddText({data.ipx, data.ipy}, data.text); }
  void addMText(const DL_MTextData& data) override { AddText({data.ipx, data.ipy}, data.text); }
  void addInsert(const DL_InsertData& data) override {
    m_drawing.inserts.push_back({data.name, {data.ipx, data.ipy}, data.angle, m_entityLine});
  }
  void setVariableInt(const std::string& key, int value, int) override {
    if (key == "$INSUNITS") m_drawing.insUnits = value;
  }

 private:
  std::string Layer() { return getAttributes().getLayer(); }
  void AddText(GVec2 at, const std::string& text) { Current().texts.push_back({Layer(), at, Decoded(text), m_entityLine}); }

  GDxfDrawing& m_drawing;
  GDxfBlock* m_block = nullptr;
  GDxfPolylineEntity* m_polyline = nullptr;
  int m_entityLine = 0;
};

// The entity kinds the collector keeps, and the structure around them; any other kind met in
// a block or among the entities is counted as skipped.
const std::set<std::string, std::less<>> kReadKinds{
    "POINT", "CIRCLE", "LINE", "POLYLINE", "LWPOLYLINE", "VERTEX", "SEQEND", "TEXT", "MTEXT", "INSERT",
    "BLOCK", "ENDBLK", "SECTION", "ENDSEC", "EOF"};

// The value types of the group codes that carry numbers.
bool IsRealCode(int code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) || (code >= 210 && code <= 239) ||
         (code >= 460 && code <= 469) || (code >= 1010 && code <= 1059);
}
bool IsIntegerCode(int code) {
  return (code >= 60 && code <= 79) || (code >= 90 && code <= 99) || (code >= 170 && code <= 179) ||
         (code >= 270 && code <= 289) || (code >= 370 && code <= 389) || (code >= 400 && code <= 409) ||
         (code >= 420 && code <= 459) || (code >= 1060 && code <= 1071);
}
constexpr int kMaxGroupCode = 1071;

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

bool ParsesAsInteger(std::string_view text, long long& value) {
  text = Trimmed(text);
  const char* end = text.data() + text.size();
  auto [last, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && last == end;
}

// A real as the DXF library reads it (a decimal comma allowed); only the number's syntax is
// checked here, its size is the pieces' concern.
bool ParsesAsReal(std::string_view text) {
  std::string number(Trimmed(text));
  std::replace(number.begin(), number.end(), ',', '.');
  if (number.empty() || number.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  errno = 0;
  std::strtod(number.c_str(), &end);
  return end == number.c_str() + number.size();
}

// A stream buffer that reads a string in place.
class GTextBuffer : public std::streambuf {
 public:
  void Over(std::string& text) { setg(text.data(), text.data(), text.data() + text.size()); }
};

std::string At(int line) { return "line " + std::to_string(line) + ": "; }

class GGroupReader {
 public:
  GGroupReader(std::istream& in, GDxfDrawing& drawing) : m_in(in), m_drawing(drawing), m_collector(drawing) {}

  bool Read(std::string& error) {
    std::string codeLine, value;
    while (NextLine(codeLine)) {
      const int codeLineNumber = m_line;
      if (m_line == 1 && codeLine.rfind("AutoCAD Binary DXF", 0) == 0) {
        error = "a binary DXF file, which the import does not read: save it as an ASCII DXF file";
        return false;
      }
      if (Trimmed(codeLine).empty() && m_in.peek() == std::char_traits<char>::eof()) break;  // a final blank line
      long long code = 0;
      if (!ParsesAsInteger(codeLine, code) || code < 0 || code > kMaxGroupCode) {
        error = At(m_line) + "group code " + GQuoted::Of(codeLine) + " is not a DXF group code";
        return false;
      }
      if (!NextLine(value)) {
        if (!m_error.empty()) {
          error = m_error;
          return false;
        }
        error = At(codeLineNumber) + "group code " + std::to_string(code) + " has no value: the file is cut short";
        return false;
      }
      if (!CheckValue(static_cast<int>(code), value, error)) return false;
      if (code == 0 && !StartEntity(error)) return false;
      if (code == 2 && m_previousKind == "SECTION") m_section = std::string(Trimmed(value));
      // Texts keep their spaces; every other value goes to the library trimmed.
      if (code != 1 && code != 3) value = std::string(Trimmed(value));
      Hand(static_cast<int>(code), value);
      if (code == 0) {
        m_previousKind = value;
        CountSkipped(m_previousKind);
      }
      if (code == 0 && value == "EOF") {
        m_drawing.lines = m_line;
        return true;
      }
    }
    if (!m_error.empty()) {
      error = m_error;
      return false;
    }
    error = "the file ends at line " + std::to_string(m_line) + " without its end marker (0 EOF): it is cut short";
    return false;
  }

 private:
  bool NextLine(std::string& line) {
    if (!std::getline(m_in, line)) return false;
    ++m_line;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find('\0') != std::string::npos) {
      m_error = At(m_line) + "a NUL byte: this is no text DXF file";
      return false;
    }
    return true;
  }

  // The library reads its groups from a stream: each checked group goes to it alone, through
  // a stream over one reused buffer.
  void Hand(int code, const std::string& value) {
    m_pairText = std::to_string(code);
    m_pairText += '\n';
    m_pairText += value;
    m_pairText += '\n';
    m_pairBuffer.Over(m_pairText);
    m_pair.clear();
    m_dxf.readDxfGroups(m_pair, &m_collector);
  }

  bool CheckValue(int code, const std::string& value, std::string& error) const {
    long long integer = 0;
    if (IsRealCode(code) && !ParsesAsReal(value)) {
      error = At(m_line) + GQuoted::Of(value) + " is not a number (group code " + std::to_string(code) + ")";
      return false;
    }
    if (IsIntegerCode(code) && !ParsesAsInteger(value, integer)) {
      error = At(m_line) + GQuoted::Of(value) + " is not a whole number (group code " + std::to_string(code) + ")";
      return false;
    }
    return true;
  }

  // A new entity (or section marker) begins: the one before it is complete, and began on
  // the line kept so far.
  bool StartEntity(std::string& error) {
    if (++m_entities > GDxfImportDrawing::kMaxEntities) {
      error = At(m_line) + "more than " + std::to_string(GDxfImportDrawing::kMaxEntities) +
              " entities: the file is too large to import";
      return false;
    }
    m_collector.SetEntityLine(m_entityLine);
    m_entityLine = m_line;
    return true;
  }

  // Only among the entities and in blocks: the header, tables and objects hold no pieces.
  void CountSkipped(const std::string& kind) {
    if ((m_section != "ENTITIES" && m_section != "BLOCKS") || kReadKinds.count(kind) != 0) return;
    GDxfSkipped& skipped = m_collector.Current().skipped[std::string(kind)];
    if (skipped.count++ == 0) skipped.firstLine = m_line;
  }

  std::istream& m_in;
  GDxfDrawing& m_drawing;
  GDrawingCollector m_collector;
  DL_Dxf m_dxf;
  std::string m_pairText;
  GTextBuffer m_pairBuffer;
  std::istream m_pair{&m_pairBuffer};
  int m_line = 0;
  int m_entityLine = 0;
  int m_entities = 0;
  std::string m_previousKind;  // the kind of the entity being read
  std::string m_section;
  std::string m_error;
};

}  // namespace

bool GDxfImportDrawing::Read(std::istream& in, GDxfDrawing& drawing, std::string& error) {
  drawing = GDxfDrawing{};
  GGroupReader reader(in, drawing);
  return reader.Read(error);
}
