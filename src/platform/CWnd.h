// Window base: the tools only ask it for message boxes, which the host answers.
#pragma once
#include <functional>

#include "platform/CString.h"
#include "platform/Types.h"

class CWnd {
 public:
  using MessageBoxHandler = std::function<int(const CString& text, const CString& caption, UINT type)>;

  virtual ~CWnd() = default;
  // Shows a modal message box through the installed handler; with none installed the box is
  // answered as if confirmed (IDOK, or IDYES for yes/no boxes).
  int MessageBox(const CString& text, const CString& caption = CString(), UINT type = MB_OK);
  static void SetMessageBoxHandler(MessageBoxHandler handler);
};
