#include "app/GQuoted.h"

std::string GQuoted::Of(const std::string& text) {
  if (text.size() <= kMaxEcho) return "\"" + text + "\"";
  size_t cut = kMaxEcho;
  // Back to the start of a UTF-8 character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
  return "\"" + text.substr(0, cut) + "\xE2\x80\xA6\"";
}
