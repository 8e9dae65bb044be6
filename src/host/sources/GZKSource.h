// Record of a placket edge (kind 90): a flag line of a piece running at the placket width
// inside the piece, parallel to the outline stretch between two outline points. Parents: the
// piece, the first and the second point; value 0: the width.
#pragma once
#include "host/sources/GFlagSource.h"

class GData;
class GOutline;

class GZKSource : public GFlagSource {
  VEXA_DECLARE_CLASS(GZKSource)
 public:
  static constexpr int kKind = 90;
  GZKSource() = default;
  GZKSource(GPolyline* line, GObject* piece, GPoint* first, GPoint* second, GData* width);

  int GetKind() const override { return kKind; }
  // The shorter of the two contour stretches from (x1, y1) to (x2, y2), forwards or backwards
  // round the contour; true when it runs forwards.
  static bool ShorterStretch(const GOutline& piece, double x1, double y1, double x2, double y2,
                             std::vector<double>& xs, std::vector<double>& ys);

 protected:
  // The shorter of the two contour stretches from the first to the second point, each sample
  // moved by the width along the inward normal (mitred at bends, the miter limited to four
  // widths); a negative width lies outside.
  bool ComputeShape(std::vector<double>& xs, std::vector<double>& ys) override;

 private:
  static constexpr double kMiterLimit = 4.0;
  static void Offset(std::vector<double>& xs, std::vector<double>& ys, double distance);
};
