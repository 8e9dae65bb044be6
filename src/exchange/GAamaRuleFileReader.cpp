/*
 * Reads a rule table line by line into a GAamaRuleTable. Each line is either a "KEY: value"
 * heading, the word END, or displacements that belong to the rule opened last. Checks that need
 * the whole table, such as counts and the sample size, wait for Finish, which runs at END or,
 * without one, after the last line. When reading fails the table may be partly filled, so its
 * content counts only after a true result.
 */
#include "exchange/GAamaRuleTable.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "support/GQuoted.h"

namespace {

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

bool ParseInt(const std::string& text, int& value) {
  auto [last, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the whole text, so "12a" fails although its first two digits parse.
  return !text.empty() && error == std::errc() && last == text.data() + text.size();
}

bool ParseReal(const std::string& text, double& value) {
  // strtod also accepts words such as "inf" and "nan" and hexadecimal numbers; the character test
  // keeps them out. A number too big for a double passes that test and is caught by isfinite.
  if (text.empty() || text.find_first_not_of("0123456789+-.eE") != std::string::npos) return false;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(value);
}

// The text with the blanks before and after each comma taken out, so that "dx, dy" is one word.
std::string WithoutSpacesAtCommas(const std::string& text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    const bool blank = text[i] == ' ' || text[i] == '\t';
    const size_t next = text.find_first_not_of(" \t", i);
    if (blank && ((!joined.empty() && joined.back() == ',') || (next != std::string::npos && text[next] == ','))) continue;
    joined += text[i];
  }
  return joined;
}

// Splits "KEY: value" into the upper-case key and the value; false for a line without a colon.
bool KeyValue(const std::string& line, std::string& key, std::string& value) {
  const auto colon = line.find(':');
  if (colon == std::string::npos) return false;
  key = Upper(Trim(line.substr(0, colon)));
  value = Trim(line.substr(colon + 1));
  return true;
}

class GRuleParser {
 public:
  explicit GRuleParser(GAamaRuleTable& table) : m_table(table) {}

  bool Line(const std::string& raw, std::string& error) {
    ++m_line;
    const std::string line = Trim(raw);
    if (line.empty()) return true;
    std::string key, value;
    // A line with a colon counts as a heading even while a rule is open, so displacement lines
    // must not contain one.
    if (KeyValue(line, key, value)) return Keyed(key, value, error);
    if (Upper(line) == "END") return Finish(error);
    if (m_rule < 0) return true;  // the heading lines before the first rule
    return Deltas(line, error);
  }

  bool Finish(std::string& error) {
    if (m_table.sizes.size() < 2) return Fail("the table names fewer than two sizes (SIZE LIST)", error);
    // -1 means that the file gave no NUMBER OF SIZES, and then there is nothing to compare.
    if (m_sizeCount >= 0 && m_sizeCount != static_cast<int>(m_table.sizes.size())) {
      return Fail("NUMBER OF SIZES says " + std::to_string(m_sizeCount) + " but SIZE LIST names " +
                      std::to_string(m_table.sizes.size()),
                  error);
    }
    // The match is exact, including case. It is made here and not at the SAMPLE SIZE heading, so
    // the two headings may come in either order.
    const auto sample = std::find(m_table.sizes.begin(), m_table.sizes.end(), m_sample);
    if (sample == m_table.sizes.end()) return Fail("the sample size " + GQuoted::Of(m_sample) + " is not in the size list", error);
    m_table.sampleSize = static_cast<int>(sample - m_table.sizes.begin());
    for (auto& [number, deltas] : m_table.rules) {
      // A rule needs one displacement per size, which also makes the index of the sample size
      // valid below. A rule heading without displacements ends up here with a count of 0.
      if (deltas.size() != m_table.sizes.size()) {
        error = "rule " + std::to_string(number) + ": " + std::to_string(deltas.size()) + " displacements for " +
                std::to_string(m_table.sizes.size()) + " sizes";
        return false;
      }
      // Displacements from the sample size: the sample size's own is taken as none.
      const GVec2 own = deltas[m_table.sampleSize];
      for (GVec2& d : deltas) d = d - own;
    }
    m_finished = true;
    return true;
  }
  bool Finished() const { return m_finished; }

 private:
  bool Fail(const std::string& why, std::string& error) const {
    error = "line " + std::to_string(m_line) + ": " + why;
    return false;
  }

  bool Keyed(const std::string& key, const std::string& value, std::string& error) {
    if (key == "UNITS") {
      const std::string units = Upper(value);
      if (units == "ENGLISH" || units == "INCH") {
        // Only the factor is stored. The displacements stay in the file's units, so whoever uses
        // them has to apply it.
        m_table.cmPerUnit = 2.54;
      } else if (units == "METRIC" || units == "MM") {
        m_table.cmPerUnit = 0.1;
      } else {
        return Fail("unknown units " + GQuoted::Of(value), error);
      }
    } else if (key == "NUMBER OF SIZES") {
      if (!ParseInt(value, m_sizeCount) || m_sizeCount < 2 || m_sizeCount > GAamaRuleFileReader::kMaxSizes) {
        return Fail("the number of sizes " + GQuoted::Of(value) + " is not from 2 to " +
                        std::to_string(GAamaRuleFileReader::kMaxSizes),
                    error);
      }
    } else if (key == "SIZE LIST") {
      std::istringstream names(value);
      for (std::string name; names >> name;) {
        // Tested before adding, so 100 sizes are accepted and the 101st is refused. A further SIZE
        // LIST heading adds to the same list.
        if (m_table.sizes.size() >= static_cast<size_t>(GAamaRuleFileReader::kMaxSizes)) {
          return Fail("more than " + std::to_string(GAamaRuleFileReader::kMaxSizes) + " sizes", error);
        }
        m_table.sizes.push_back(name);
      }
    } else if (key == "SAMPLE SIZE") {
      m_sample = value;
    } else if (key == "RULE") {
      return OpenRule(value, error);
    }
    return true;  // other headings (author, table name, version) carry nothing the import keeps
  }

  bool OpenRule(const std::string& value, std::string& error) {
    std::istringstream words(value);
    std::string kind, number;
    words >> kind >> number;
    int rule = 0;
    // Rule 0 is allowed; negative numbers are not, as -1 in `m_rule` stands for no open rule.
    if (Upper(kind) != "DELTA" || !ParseInt(number, rule) || rule < 0) {
      return Fail("a rule is \"RULE: DELTA N\", not " + GQuoted::Of(value), error);
    }
    if (m_table.rules.count(rule)) return Fail("rule " + std::to_string(rule) + " is given twice", error);
    if (m_table.rules.size() >= static_cast<size_t>(GAamaRuleFileReader::kMaxRules)) {
      return Fail("more than " + std::to_string(GAamaRuleFileReader::kMaxRules) + " rules", error);
    }
    m_rule = rule;
    // Makes an empty entry at once, so that a repeated number is noticed and a rule without any
    // displacements fails the count in Finish.
    m_table.rules[rule];
    return true;
  }

  // One line of "dx,dy" pairs of the open rule (a space after the comma allowed).
  bool Deltas(const std::string& line, std::string& error) {
    std::istringstream pairs(WithoutSpacesAtCommas(line));
    std::vector<GVec2>& deltas = m_table.rules[m_rule];
    for (std::string pair; pairs >> pair;) {
      const auto comma = pair.find(',');
      GVec2 d;
      // Only the first comma splits the pair. In "1,2,3" the second part is "2,3", which ParseReal
      // refuses because of the comma.
      if (comma == std::string::npos || !ParseReal(pair.substr(0, comma), d.x) || !ParseReal(pair.substr(comma + 1), d.y)) {
        return Fail("rule " + std::to_string(m_rule) + ": " + GQuoted::Of(pair) + " is not a displacement \"dx,dy\"", error);
      }
      if (std::abs(d.x) > GAamaRuleFileReader::kMaxDisplacement || std::abs(d.y) > GAamaRuleFileReader::kMaxDisplacement) {
        return Fail("rule " + std::to_string(m_rule) + ": the displacement " + GQuoted::Of(pair) + " is too large", error);
      }
      // Limits what a single rule can store while reading; the exact comparison with the size list
      // follows in Finish.
      if (deltas.size() >= static_cast<size_t>(GAamaRuleFileReader::kMaxSizes)) {
        return Fail("rule " + std::to_string(m_rule) + " has more displacements than sizes", error);
      }
      deltas.push_back(d);
    }
    return true;
  }

  GAamaRuleTable& m_table;
  int m_line = 0;
  int m_rule = -1;
  int m_sizeCount = -1;
  std::string m_sample;
  bool m_finished = false;
};

}  // namespace

bool GAamaRuleFileReader::Read(const std::string& text, GAamaRuleTable& table, std::string& error) {
  table = GAamaRuleTable{};
  GRuleParser parser(table);
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (!parser.Line(line, error)) return false;
    // Reading stops at END, so whatever follows it in the text is ignored.
    if (parser.Finished()) return true;
  }
  return parser.Finish(error);
}
