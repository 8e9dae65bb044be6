#include "support/GQuoted.h"

// Built by appending: GCC 12 warns falsely (-Wrestrict) on operator+ chains here at -O3.
std::string GQuoted::Of(const std::string& text) {
  const bool tooLong = text.size() > kMaxEcho;
  size_t cut = tooLong ? kMaxEcho : text.size();
  // Back to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
  while (tooLong && cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  std::string quoted(1, '"');
  quoted.append(text, 0, cut);
  if (tooLong) quoted += "\xE2\x80\xA6";
  quoted += '"';
  return quoted;
}
