// The host's shunt dialog: over a piece split along a picked cut, it asks which half moves and
// by how much along the cut and across it, and has that half moved into a new piece. DoModal
// is IDOK only when the document changed: a cancel, a zero shift or a shift that cannot be
// made (a cut end off the outline) leave it as it was.
#pragma once
#include <functional>

#include "host/dialogs/GDialogService.h"

class CWnd;

class CMutiShuntDlg {
 public:
  // Moves the half (1 or 2) by the shift; true when the document changed.
  using ShiftHalf = std::function<bool(int half, double along, double across)>;

  // `half` is the half offered first.
  CMutiShuntDlg(CWnd* parent, const GShuntSplit& split, int half, ShiftHalf shiftHalf);

  int DoModal();

 private:
  GShuntSplit m_split;
  int m_half;
  ShiftHalf m_shiftHalf;
};
