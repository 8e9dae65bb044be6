/*
 * Counts live wait-cursor objects in one shared state, and separately how often the count left
 * zero.
 */
#include "platform/CWaitCursor.h"

namespace {
struct WaitState {
  int depth = 0;
  int shown = 0;
};

WaitState& State() {
  static WaitState state;
  return state;
}
}  // namespace

CWaitCursor::CWaitCursor() {
  // Two nested objects raise depth to 2 but shown only to 1.
  if (State().depth++ == 0) ++State().shown;
}

CWaitCursor::~CWaitCursor() { --State().depth; }

bool CWaitCursor::IsShowing() { return State().depth > 0; }

int CWaitCursor::GetShownCount() { return State().shown; }

void CWaitCursor::Reset() { State() = WaitState(); }
