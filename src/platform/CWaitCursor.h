// The application's wait cursor: shown for the life of the object (nested objects keep it up
// until the outermost ends), as the class library's wait cursor is, around slow work such as
// regenerating a nest or a cut line. A host shows it while IsShowing(); tests read how often
// it went up.
#pragma once

class CWaitCursor {
 public:
  CWaitCursor();
  ~CWaitCursor();
  CWaitCursor(const CWaitCursor&) = delete;
  CWaitCursor& operator=(const CWaitCursor&) = delete;

  static bool IsShowing();
  // How many times the wait cursor went up (outermost objects only) since Reset.
  static int GetShownCount();
  // Back to no wait cursor shown (tests and a new session).
  static void Reset();
};
