/*
 * Turns the shifts of graded points into numbered rules and writes them as the text of a rule
 * table. Number must run before Text, because it fills the sizes, the base index and the rules
 * that Text prints. Rules are numbered from 1 in the order they are first met, and carry over
 * between calls, so one object serves one document.
 */
#include "exchange/GAamaRuleFile.h"

#include <cstdio>
#include <sstream>

namespace {

std::string Decimal(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.6f", value == 0.0 ? 0.0 : value);  // no "-0.000000"
  return text;
}

// A value on a line of its own: control characters made spaces.
std::string OneLine(const std::string& value) {
  std::string line;
  // A line break inside the value would otherwise start a new line, which a reader could take for
  // a heading or a displacement.
  for (unsigned char c : value) line += c < ' ' || c == 0x7F ? ' ' : static_cast<char>(c);
  return line;
}

}  // namespace

// SIZE LIST is split at blanks, so a name such as "M L" must become the single word "M_L". The
// sample size goes through the same function and so still matches its entry in the list.
std::string GAamaRuleFile::SizeWord(const std::string& size) {
  std::string word;
  for (unsigned char c : size) word += c <= ' ' || c == 0x7F ? '_' : static_cast<char>(c);
  return word.empty() ? std::string("_") : word;
}

int GAamaRuleFile::RuleOf(const std::vector<GVec2>& shifts) {
  // Shifts that the file writes alike (to the micrometre's thousandth) are one rule.
  std::string key;
  for (const GVec2& shift : shifts) key.append(Decimal(shift.x)).append(",").append(Decimal(shift.y)).append(";");
  // The number is the count of rules so far plus one, and is used only if the key is new. Shifts
  // (1.5, 0) and (2, 0) give the key "1.500000,0.000000;2.000000,0.000000;"; a second point with
  // that key gets the first one's number.
  const auto [it, added] = m_numbers.emplace(key, static_cast<int>(m_rules.size()) + 1);
  if (added) m_rules.push_back(shifts);
  return it->second;
}

bool GAamaRuleFile::Number(GExchangeDocument& document, std::string& error) {
  const GExchangePiece* first = nullptr;
  for (GExchangePiece& piece : document.pieces) {
    if (!piece.IsGraded()) continue;
    if (!first) {
      first = &piece;
      m_sizes = piece.sizeRange;
      // The first graded piece sets the range that the later ones are compared with. On a mismatch
      // the points of earlier pieces already carry their numbers.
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
