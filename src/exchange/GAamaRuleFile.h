// The grade rule table of an AAMA export: every graded point of the pieces gets the number of
// its rule (points that move alike in every size share one), and the rule file lists each
// rule's shift in every size, in millimetres from the sample (base) size. The layout has one
// size list per file, so every graded piece must have the same size range.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "exchange/GExchangePiece.h"
#include "plane/GVec2.h"

class GAamaRuleFile {
 public:
  // How every rule file begins, so that an export replaces only its own earlier ones.
  static constexpr const char* kSignature = "AAMA GRADE RULE TABLE: vexa\n";

  // Numbers the graded points of the document's pieces (GExchangeGradePoint::rule); false
  // with the reason when two graded pieces have different size ranges.
  bool Number(GExchangeDocument& document, std::string& error);
  // True when no piece was graded: there is no rule file to write.
  bool IsEmpty() const { return m_sizes.empty(); }
  // The rule file's text; `styleName` names the document.
  std::string Text(const std::string& styleName) const;
  // The size list's word for a size name: spaces and control characters made '_'.
  static std::string SizeWord(const std::string& size);

 private:
  int RuleOf(const std::vector<GVec2>& shifts);

  std::vector<std::string> m_sizes;
  int m_base = 0;
  std::vector<std::vector<GVec2>> m_rules;         // rule n is m_rules[n - 1]
  std::unordered_map<std::string, int> m_numbers;  // a rule's shifts as the file writes them -> n
};
