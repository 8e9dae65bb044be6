// The measurement table of the pieces: what the table dialog computes and shows. Each row
// added is measured on its piece (the straight distance between its points, or the length of
// its curve between them), in the current length unit. A table without rows measures every
// piece of the attached layer instead: its outline and, when it has a seam structure, its cut
// line. The rows show the base size; the grading mode is kept for the host's own table.
#pragma once
#include <string>
#include <vector>

#include "host/dialogs/MeasureSut.h"

class GLayer;

class CMeasureTablePatDlg {
 public:
  // One line of the table: what was measured and its length in the current unit.
  struct Line {
    std::string what;
    double length = 0.0;
  };

  void Attach(GLayer* top, int markMode);
  void AddMeasureSut(const MeasureSut& row);
  // The table's lines, measured now.
  std::vector<Line> Lines() const;
  // The lines as the dialog shows them, "what length unit" each, separated by "; ".
  std::string Text() const;
  int GetMarkMode() const { return m_markMode; }

  // A length of the row (centimetres): along its curve between its points, or straight.
  static double MeasureRow(const MeasureSut& row);

 private:
  GLayer* m_top = nullptr;
  int m_markMode = 0;
  std::vector<MeasureSut> m_rows;
};
