// The application's system settings that the tools read.
#pragma once

class GSysSetting {
 public:
  // When set, a command that opens a gap records it as a ply or pleat with flags.
  int AutoPly = 1;
  // When set, dart and pleat commands true the outline at the new dart.
  int AutoCorrectPleat = 1;
  // The grading mode the grading tools follow (MarkModeEnum, GPattern::GetMarkMode).
  int MarkMode = 1;
};

// The one settings object of the application.
GSysSetting* GetSysSetting();
// Back to the defaults (tests and a new session).
void ResetSysSetting();
