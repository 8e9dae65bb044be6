// Resets every application-wide service (settings, clipboard, undo manager, dialogs,
// cursor, messages, units) so that each test or session starts from the same state.
#pragma once

class GApplicationState {
 public:
  static void Reset();
};
