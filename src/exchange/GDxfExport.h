// Writes the pieces of a document as a cutting-room DXF file (R12, millimetres) in the AAMA or
// the ASTM layout, on the DXF library's writer; docs/exchange.md gives the layers and texts.
// Both layouts put each piece into a BLOCK of its own, inserted at the piece's place:
// - AAMA: the base size, with the grade rule number at each graded point (the rule table,
//   GAamaRuleFile, numbers them first);
// - ASTM: one BLOCK per size of a graded piece, all sizes in the one file.
#pragma once
#include <cstddef>
#include <string>

#include "exchange/GExchangePiece.h"

enum class GDxfLayout { Aama, Astm };

struct GDxfHeader {
  std::string styleName;  // the document's name
  std::string ruleTable;  // the rule file's name (AAMA with graded pieces); empty when none
};

class GDxfExport {
 public:
  // Text height of the piece texts, mm.
  static constexpr double kTextHeight = 5.0;
  // How every file this writer makes begins (a DXF comment), so that an export replaces only
  // its own earlier files.
  static constexpr const char* kSignature = "999\nvexa cutting-room DXF\n";

  // The DXF file's bytes; false with the reason when the writer's scratch file fails.
  static bool Write(const GExchangeDocument& document, GDxfLayout layout, const GDxfHeader& header, std::string& dxf,
                    std::string& error);
  // Longest text value written, bytes (DXF readers take 255).
  static constexpr size_t kMaxTextBytes = 250;

  // A text for a DXF value: control characters become spaces, characters beyond ASCII
  // \U+XXXX escapes (the form DXF files carry them in), cut after kMaxTextBytes.
  static std::string DxfText(const std::string& utf8);
};
