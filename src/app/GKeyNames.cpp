/*
 * Turns a key name from a script into a key code by trying four forms in turn: a single letter or
 * digit, a named key, a function key, and a plain number. The order decides ambiguous names, and
 * code is written only on success.
 */
#include "app/GKeyNames.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const std::map<std::string, UINT>& Named() {
  static const std::map<std::string, UINT> keys = {
      {"backspace", 0x08}, {"tab", 0x09},       {"return", VK_RETURN}, {"enter", VK_RETURN}, {"shift", VK_SHIFT},
      {"ctrl", VK_CONTROL}, {"control", VK_CONTROL}, {"alt", 0x12},   {"escape", VK_ESCAPE}, {"esc", VK_ESCAPE},
      {"space", 0x20},     {"pageup", 0x21},    {"pagedown", 0x22},    {"end", 0x23},        {"home", 0x24},
      {"left", 0x25},      {"up", 0x26},        {"right", 0x27},       {"down", 0x28},       {"insert", 0x2D},
      {"delete", VK_DELETE}, {"del", VK_DELETE},
  };
  return keys;
}
}  // namespace

bool GKeyNames::Lookup(const std::string& name, UINT& code) {
  // A lone digit is the key, not a code: "5" gives 0x35, while "05" falls through to the number
  // form and gives 5.
  if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    code = static_cast<UINT>(std::toupper(static_cast<unsigned char>(name[0])));
    return true;
  }
  const std::string lower = Lower(name);
  if (auto it = Named().find(lower); it != Named().end()) {
    code = it->second;
    return true;
  }
  // At most two digits follow the "f", so std::stoi cannot overflow. "F12" gives 0x70 + 12 - 1 =
  // 0x7B; "f0" and "f13" are refused.
  if (lower.size() >= 2 && lower.size() <= 3 && lower[0] == 'f' &&
      std::all_of(lower.begin() + 1, lower.end(), [](unsigned char c) { return std::isdigit(c); })) {
    const int n = std::stoi(lower.substr(1));
    if (n < 1 || n > 12) return false;
    code = static_cast<UINT>(0x70 + n - 1);
    return true;
  }
  if (!lower.empty() && lower.size() <= 3 &&
      std::all_of(lower.begin(), lower.end(), [](unsigned char c) { return std::isdigit(c); })) {
    const int n = std::stoi(lower);
    if (n > 255) return false;
    code = static_cast<UINT>(n);
    return true;
  }
  return false;
}
