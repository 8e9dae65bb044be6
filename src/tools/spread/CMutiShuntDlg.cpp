/*
 * Runs the dialog on local copies of the half and the two shifts; a confirmed, non-zero shift
 * still yields IDOK only if the callback returns true.
 */
#include "tools/spread/CMutiShuntDlg.h"

#include <utility>

CMutiShuntDlg::CMutiShuntDlg(CWnd*, const GShuntSplit& split, int half, ShiftHalf shiftHalf)
    : m_split(split), m_half(half), m_shiftHalf(std::move(shiftHalf)) {}

int CMutiShuntDlg::DoModal() {
  int half = m_half;
  double along = 0.0, across = 0.0;
  if (GetDialogService().MutiShunt(m_split, half, along, across) != IDOK) return IDCANCEL;
  if (along == 0.0 && across == 0.0) return IDCANCEL;
  return m_shiftHalf(half, along, across) ? IDOK : IDCANCEL;
}
