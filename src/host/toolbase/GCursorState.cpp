/*
 * Keeps one process-wide icon and part, created on first use; each setter leaves the other value
 * alone, and Reset clears both.
 */
#include "host/toolbase/GCursorState.h"

namespace {
struct State {
  UINT icon = 0;
  long part = 0;
};
State& Get() {
  static State state;
  return state;
}
}  // namespace

void GCursorState::SetIcon(UINT id) { Get().icon = id; }
UINT GCursorState::GetIcon() { return Get().icon; }
void GCursorState::SetPart(long part) { Get().part = part; }
long GCursorState::GetPart() { return Get().part; }
void GCursorState::Reset() { Get() = State(); }
