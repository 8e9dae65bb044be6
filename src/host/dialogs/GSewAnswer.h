// A scripted answer to the seam dialog (CLineSewDlg), as named fields (GAnswerFields):
// width (both ends), startWidth, endWidth: a length, number or formula; start, end: the
// corner treatment (plain, square, fold, cut); extra (both ends), startExtra, endExtra: the
// treatment's length; straight: 1 for a straight cut line, 0 along the segment. For example
// "width=4;end=fold".
#pragma once
#include <string>

class GDataResolver;
class SewInfoSut;

class GSewAnswer {
 public:
  // Applies the fields to `info`; false with the reason, and `info` unchanged, when a field is
  // unknown or its value is refused (a text that gives no length from 0 to
  // SewInfoSut::kMaxLength).
  static bool Apply(const std::string& answer, const GDataResolver* resolver, SewInfoSut& info, std::string& reason);

 private:
  static bool ApplyField(const std::string& key, const std::string& value, const GDataResolver* resolver,
                         SewInfoSut& info, std::string& reason);
};
