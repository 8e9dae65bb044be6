// The AAMA grade rule table (.rul file) as the importer reads it: the size list, the sample
// (base) size and, per rule number, the displacement of a point in every size from its place
// in the sample size, in the units the file names.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "plane/GVec2.h"

struct GAamaRuleTable {
  std::vector<std::string> sizes;
  int sampleSize = -1;
  double cmPerUnit = 0.1;  // millimetres unless the file says inches
  std::map<int, std::vector<GVec2>> rules;  // one displacement per size
};

class GAamaRuleFileReader {
 public:
  // Most sizes and rules a table may hold.
  static constexpr int kMaxSizes = 100;
  static constexpr int kMaxRules = 100000;
  // Largest displacement a rule may give, in the file's units.
  static constexpr double kMaxDisplacement = 1e6;

  // Reads the text of a rule file; false with a message naming the line when it is malformed.
  static bool Read(const std::string& text, GAamaRuleTable& table, std::string& error);
};
