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
  // Undoable steps the undo manager keeps (its max depth); hosts apply it when they open a
  // document and whenever it changes.
  static constexpr int kDefaultUndoDepth = 5;
  static constexpr int kMaxUndoDepth = 1000;
  int UndoDepth = kDefaultUndoDepth;
};

// The one settings object of the application.
GSysSetting* GetSysSetting();
// Back to the defaults (tests and a new session).
void ResetSysSetting();
