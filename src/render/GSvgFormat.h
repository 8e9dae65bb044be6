// Text forms of SVG attribute values: colours, numbers and escaped character data.
#pragma once
#include <string>

#include "platform/Types.h"

class GSvgFormat {
 public:
  // A Windows colour value (0x00BBGGRR) as "#rrggbb".
  static std::string Colour(COLORREF colour);
  // A coordinate with two decimals, without trailing zeros, independent of the locale; a
  // number that is not finite is written as 0 so that the file stays valid.
  static std::string Number(double value);
  // Text with the XML special characters escaped; control characters are dropped and bytes
  // that are not UTF-8 become "?", so that the document stays well-formed.
  static std::string Escape(const std::string& text);
};
