#include "exchange/GAamaRuleFile.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace {

// Shifts closer than this count as the same rule, mm.
constexpr double kSameShift = 1e-6;

bool SameShifts(const std::vector<GVec2>& a, const std::vector<GVec2>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::abs(a[i].x - b[i].x) > kSameShift || std::abs(a[i].y - b[i].y) > kSameShift) return false;
  }
  return true;
}

std::string Decimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value == 0.0 ? 0.0 : value);  // no "-0.000000"
  return text;
}

// A value on a line of its own: control characters made spaces.
std::string OneLine(const std::string& value) {
  std::string line;
  for (unsigned char c : value) line += c < ' ' || c == 0x7F ? ' ' : static_cast<char>(c);
  return line;
}

}  // namespace

std::string GAamaRuleFile::SizeWord(const std::string& size) {
  std::string word;
  for (unsigned char c : size) word += c <= ' ' || c == 0x7F ? '_' : static_cast<char>(c);
  return word.empty() ? std::string("_") : word;
}

int GAamaRuleFile::RuleOf(const std::vector<GVec2>& shifts) {
  for (size_t i = 0; i < m_rules.size(); ++i) {
    if (SameShifts(m_rules[i], shifts)) return static_cast<int>(i) + 1;
  }
  m_rules.push_back(shifts);
  return static_cast<int>(m_rules.size());
}

bool GAamaRuleFile::Number(GExchangeDocument& document, std::string& error) {
  const GExchangePiece* first = nullptr;
  for (GExchangePiece& piece : document.pieces) {
    if (!piece.IsGraded()) continue;
    if (!first) {
      first = &piece;
      m_sizes = piece.sizeRange;
      m_base = piece.rangeBase;
    } else if (piece.sizeRange != m_sizes || piece.rangeBase != m_base) {
      error = "pieces \"" + first->name + "\" and \"" + piece.name +
              "\" have different size ranges; an AAMA rule table holds one (export as ASTM instead)";
      return false;
    }
    for (GExchangeGradePoint& point : piece.gradePoints) point.rule = RuleOf(point.shifts);
  }
  return true;
}

std::string GAamaRuleFile::Text(const std::string& styleName) const {
  std::ostringstream text;
  text << kSignature << "STYLE NAME: " << OneLine(styleName) << "\n"
       << "UNITS: METRIC\n"
       << "NUMBER OF SIZES: " << m_sizes.size() << "\n"
       << "SIZE LIST:";
  for (const std::string& size : m_sizes) text << " " << SizeWord(size);
  text << "\nSAMPLE SIZE: " << SizeWord(m_sizes.empty() ? std::string() : m_sizes[static_cast<size_t>(m_base)]) << "\n";
  for (size_t i = 0; i < m_rules.size(); ++i) {
    text << "RULE: DELTA " << i + 1 << "\n";
    for (const GVec2& shift : m_rules[i]) text << Decimal(shift.x) << ", " << Decimal(shift.y) << "\n";
  }
  text << "END\n";
  return text.str();
}
