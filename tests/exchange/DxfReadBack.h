// An exported DXF file read back by the DXF library's reader, block by block: what each AAMA
// layer holds, in the block's own coordinates (mm). The exporter's tests check it against the
// document they exported.
#pragma once
#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/GAamaLayer.h"
#include "plane/GVec2.h"

// Callbacks from the DXF reader are sorted into plain structs that tests can query. Entities read
// between addBlock and endBlock go to the block of that name, filed by layer name; texts and
// inserts outside a block go to modelTexts and inserts, while polylines, lines and points there
// are dropped. Read drives it all, so the collected maps and lists are filled only after it has
// run.
struct DxfPolyline {
  bool closed = false;
  std::vector<GVec2> points;
};

struct DxfLine {
  GVec2 start, end;
};

struct DxfText {
  GVec2 at;
  std::string text;
};

struct DxfBlock {
  std::map<std::string, std::vector<DxfPolyline>> polylines;  // by layer name
  std::map<std::string, std::vector<DxfLine>> lines;
  std::map<std::string, std::vector<GVec2>> points;
  std::vector<DxfText> texts;
  bool HasText(const std::string& text) const {
    for (const DxfText& t : texts) {
      if (t.text == text) return true;
    }
    return false;
  }
  const std::vector<DxfPolyline>& Polylines(GAamaLayer layer) const { return Of(polylines, layer); }
  const std::vector<DxfLine>& Lines(GAamaLayer layer) const { return Of(lines, layer); }
  const std::vector<GVec2>& Points(GAamaLayer layer) const { return Of(points, layer); }

 private:
  // A layer the block lacks gives an empty list instead of failing. That list is static, so the
  // returned reference stays valid after the call.
  template <class T>
  static const std::vector<T>& Of(const std::map<std::string, std::vector<T>>& byLayer, GAamaLayer layer) {
    static const std::vector<T> none;
    auto it = byLayer.find(AamaLayerName(layer));
    return it == byLayer.end() ? none : it->second;
  }
};

struct DxfInsert {
  std::string block;
  GVec2 at;
  double angle = 0.0;
};

class DxfReadBack : public DL_CreationAdapter {
 public:
  // A text value as a reader shows it: its \U+XXXX escapes decoded to UTF-8.
  static std::string Decoded(const std::string& value) {
    std::string text;
    for (size_t i = 0; i < value.size(); ++i) {
      unsigned long code = 0;
      // An escape needs all seven characters; one cut short at the end of the value is copied as
      // ordinary text.
      if (value.compare(i, 3, "\\U+") == 0 && i + 7 <= value.size()) {
        code = std::stoul(value.substr(i + 3, 4), nullptr, 16);
        // Six here plus the loop's own increment skip the seven characters of the escape.
        i += 6;
      } else {
        text += value[i];
        continue;
      }
      // Codes below 0x800 take two UTF-8 bytes, larger ones three: \U+955C becomes E9 95 9C.
      if (code < 0x800) {
        text += static_cast<char>(0xC0 | (code >> 6));
      } else {
        text += static_cast<char>(0xE0 | (code >> 12));
        text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      }
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
    return text;
  }

  // Reads the file's bytes; false when the reader refuses them.
  bool Read(const std::string& bytes) {
    std::istringstream in(bytes);
    DL_Dxf dxf;
    return dxf.in(in, this);
  }

  std::map<std::string, DxfBlock> blocks;
  std::vector<DxfInsert> inserts;
  std::vector<std::string> modelTexts;

  // Map elements keep their address as other blocks are added, so the pointer holds until
  // endBlock. A repeated name adds to the same block.
  void addBlock(const DL_BlockData& data) override { m_block = &blocks[data.name]; }
  void endBlock() override { m_block = nullptr; }
  void addPolyline(const DL_PolylineData& data) override {
    if (!m_block) return;
    auto& list = m_block->polylines[getAttributes().getLayer()];
    // Bit 1 of the polyline flags marks it closed; its points follow through addVertex.
    list.push_back({(data.flags & 1) != 0, {}});
    m_polyline = &list.back();
  }
  void addVertex(const DL_VertexData& data) override {
    if (m_polyline) m_polyline->points.push_back({data.x, data.y});
  }
  void endEntity() override { m_polyline = nullptr; }
  void addLine(const DL_LineData& data) override {
    if (m_block) m_block->lines[getAttributes().getLayer()].push_back({{data.x1, data.y1}, {data.x2, data.y2}});
  }
  void addPoint(const DL_PointData& data) override {
    if (m_block) m_block->points[getAttributes().getLayer()].push_back({data.x, data.y});
  }
  void addText(const DL_TextData& data) override {
    if (m_block) {
      m_block->texts.push_back({{data.ipx, data.ipy}, Decoded(data.text)});
    } else {
      modelTexts.push_back(Decoded(data.text));
    }
  }
  void addInsert(const DL_InsertData& data) override {
    if (!m_block) inserts.push_back({data.name, {data.ipx, data.ipy}, data.angle});
  }

 private:
  DxfBlock* m_block = nullptr;
  // Points into a layer's vector, which may reallocate when another polyline is added there;
  // addPolyline therefore sets it again after each push, and endEntity clears it.
  DxfPolyline* m_polyline = nullptr;
};
