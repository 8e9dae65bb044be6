// A scripted answer to the piece information dialog (CPatternInfoDlg), as named fields
// (GAnswerFields): name, the piece's name; grain, the grain line's direction in degrees
// counter-clockwise from the piece's x axis. For example "name=Front;grain=90".
#pragma once
#include <string>

class GPattern;

class GPatternInfoAnswer {
 public:
  // Applies the fields to the piece; false with the reason, and the piece unchanged, when a
  // field is unknown, the name empty or the direction not a number (GAnswerFields::Number).
  static bool Apply(const std::string& answer, GPattern& piece, std::string& reason);
};
