// A name or token of the user's as an error message echoes it: in double quotes, and cut with
// an ellipsis when long, so that a huge bad line gives a short message.
#pragma once
#include <string>

class GQuoted {
 public:
  // Bytes of the text an echo keeps before the ellipsis.
  static constexpr std::size_t kMaxEcho = 60;
  // "text", or "first kMaxEcho bytes…" (cut at a character boundary).
  static std::string Of(const std::string& text);
};
