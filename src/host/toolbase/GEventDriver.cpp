/*
 * Turns one user action into the sequence of calls a tool would get from a window. The driver
 * remembers the left button and the held Shift and Ctrl between calls, and every mouse event is
 * built from that state, so presses must be paired with releases and KeyDown with KeyUp. Keys pass
 * through Accelerator first, which may turn them into Copy or Paste.
 */
#include "host/toolbase/GEventDriver.h"

#include <algorithm>
#include <cmath>

#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GTool.h"

namespace {
// Gives 0 for any other key, so KeyDown and KeyUp leave the held flags as they are for ordinary
// keys.
UINT ModifierFlag(UINT key) { return key == VK_SHIFT ? MK_SHIFT : key == VK_CONTROL ? MK_CONTROL : 0; }

UINT ModifierKey(UINT flag) { return flag == MK_SHIFT ? VK_SHIFT : VK_CONTROL; }

int DevicePixel(double d) {
  // Clamped before rounding, as 1e9 fits a 32-bit int and larger values might not: 3e9 becomes
  // 1e9. Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
  return static_cast<int>(std::lround(std::clamp(d, -GEventDriver::kMaxDevice, GEventDriver::kMaxDevice)));
}
}  // namespace

CPoint GEventDriver::Device(const GPoint& gpt) const {
  double dx = 0, dy = 0;
  m_view.GetGDC(nullptr)->GlobalToDevice(gpt.x, gpt.y, dx, dy);
  return CPoint(DevicePixel(dx), DevicePixel(dy));
}

GPoint GEventDriver::FromCurrentPiece(double lx, double ly) const {
  GPoint g(lx, ly);
  GDocument* document = m_view.GetDocument();
  if (GPattern* piece = document ? document->GetCurrPattern() : nullptr) piece->LToG(nullptr, g.x, g.y);
  return g;
}

void GEventDriver::Click(GTool& tool, const GPoint& gpt, UINT flags) {
  Press(tool, gpt, flags);
  Release(tool, gpt, flags);
}

void GEventDriver::DoubleClick(GTool& tool, const GPoint& gpt, UINT flags) {
  // The messages a window receives for a double click.
  Click(tool, gpt, flags);
  SecondPress(tool, gpt, flags);
  Release(tool, gpt, flags);
}

void GEventDriver::RightClick(GTool& tool, const GPoint& gpt, UINT flags) {
  tool.OnRButtonDown(MouseFlags(flags) | MK_RBUTTON, Device(gpt), gpt);
  tool.OnRButtonUp(MouseFlags(flags), Device(gpt), gpt);
}

void GEventDriver::Move(GTool& tool, const GPoint& gpt, UINT flags) {
  tool.OnMouseMove(MouseFlags(flags) | (m_leftButtonDown ? MK_LBUTTON : 0), Device(gpt), gpt);
}

void GEventDriver::Press(GTool& tool, const GPoint& gpt, UINT flags) {
  m_leftButtonDown = true;
  tool.OnLButtonDown(MouseFlags(flags) | MK_LBUTTON, Device(gpt), gpt);
}

void GEventDriver::Release(GTool& tool, const GPoint& gpt, UINT flags) {
  m_leftButtonDown = false;
  tool.OnLButtonUp(MouseFlags(flags), Device(gpt), gpt);
}

void GEventDriver::SecondPress(GTool& tool, const GPoint& gpt, UINT flags) {
  m_leftButtonDown = true;
  tool.OnLButtonDblClk(MouseFlags(flags) | MK_LBUTTON, Device(gpt), gpt);
}

void GEventDriver::Drag(GTool& tool, const GPoint& from, const GPoint& to, UINT flags) {
  Press(tool, from, flags);
  Move(tool, to, flags);
  Release(tool, to, flags);
}

void GEventDriver::Key(GTool& tool, UINT key, UINT modifiers) {
  const UINT held = m_heldKeys;
  for (UINT flag : {MK_SHIFT, MK_CONTROL}) {
    if (modifiers & flag) tool.OnKeyDown(ModifierKey(flag), 1, 0);
  }
  // Set before Accelerator runs, which looks only at the held keys. With Shift already held,
  // Key('V', MK_CONTROL) works with both flags and afterwards goes back to Shift alone, not to
  // nothing.
  m_heldKeys = held | modifiers;
  if (!Accelerator(tool, key)) {
    tool.OnKeyDown(key, 1, 0);
    tool.OnKeyUp(key, 1, 0);
  }
  for (UINT flag : {MK_CONTROL, MK_SHIFT}) {
    if (modifiers & flag) tool.OnKeyUp(ModifierKey(flag), 1, 0);
  }
  m_heldKeys = held;
}

void GEventDriver::KeyDown(GTool& tool, UINT key) {
  if (!Accelerator(tool, key)) tool.OnKeyDown(key, 1, 0);
  m_heldKeys |= ModifierFlag(key);
}

void GEventDriver::KeyUp(GTool& tool, UINT key) {
  tool.OnKeyUp(key, 1, 0);
  m_heldKeys &= ~ModifierFlag(key);
}

bool GEventDriver::Accelerator(GTool& tool, UINT key) {
  // Letter key codes equal the upper-case ASCII letters, so this comparison covers the key
  // whatever the Shift state.
  if (!(m_heldKeys & MK_CONTROL) || (key != 'C' && key != 'V')) return false;
  // A menu command the tool cannot carry out is disabled: the key does nothing.
  if (key == 'C' && tool.CanCopy()) tool.Copy();
  if (key == 'V' && tool.CanPaste()) tool.Paste();
  // True even when the tool could not copy or paste, so that the caller does not send the letter
  // as an ordinary key event.
  return true;
}
