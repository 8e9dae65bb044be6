/*
 * Sends message boxes to one handler shared by all windows.
 */
#include "platform/CWnd.h"

namespace {
CWnd::MessageBoxHandler& Handler() {
  static CWnd::MessageBoxHandler handler;
  return handler;
}
}  // namespace

int CWnd::MessageBox(const CString& text, const CString& caption, UINT type) {
  if (Handler()) return Handler()(text, caption, type);
  // The mask drops icon flags: 0x24 becomes 0x4, a yes/no box.
  return (type & 0xF) == MB_YESNO ? IDYES : IDOK;
}

void CWnd::SetMessageBoxHandler(MessageBoxHandler handler) { Handler() = std::move(handler); }
