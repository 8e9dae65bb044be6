// Text forms of SVG attribute values: colours, numbers and escaped character data.
#pragma once
#include <string>

#include "platform/Types.h"

class GSvgFormat {
 public:
  // How every drawing this program writes begins.
  static constexpr const char* kDocumentStart =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"";
  // A Windows colour value (0x00BBGGRR) as "#rrggbb".
  static std::string Colour(COLORREF colour);
  // A coordinate with two decimals, without trailing zeros, independent of the locale; a
  // number that is not finite is written as 0 so that the file stays valid.
  static std::string Number(double value);
  // Text with the XML special characters escaped and line breaks and tabs as character
  // references; other control characters are dropped, and bytes that are not UTF-8 and the
  // characters XML refuses (U+FFFE, U+FFFF) become "?", so that the document stays well-formed.
  static std::string Escape(const std::string& text);
};
