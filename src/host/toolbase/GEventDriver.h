// Sends a tool the events a desktop host sends for each user action, for every front end
// (the script player, the tests, the benchmarks, a desktop view): a click is button down
// with MK_LBUTTON and up without it; a double click is down, up, double click, up; a drag is
// a press, moves with MK_LBUTTON and a release; Shift and Ctrl held down add their flags to
// every mouse event. The device point of an event is its global point in the view, rounded
// to the nearest pixel; the global point itself is passed exactly.
#pragma once
#include "host/objects/GPoint.h"
#include "platform/CPoint.h"
#include "platform/Types.h"

class GDesignView;
class GTool;

class GEventDriver {
 public:
  // Device points beyond this many pixels from the view's origin are clamped (the global
  // point stays exact), so that far-away targets still give a valid device point.
  static constexpr double kMaxDevice = 1e9;

  explicit GEventDriver(GDesignView& view) : m_view(view) {}

  CPoint Device(const GPoint& gpt) const;
  // A point of the current piece's frame in global coordinates (unchanged without a piece).
  GPoint FromCurrentPiece(double lx, double ly) const;

  void Click(GTool& tool, const GPoint& gpt, UINT flags = 0);
  void DoubleClick(GTool& tool, const GPoint& gpt, UINT flags = 0);
  void RightClick(GTool& tool, const GPoint& gpt, UINT flags = 0);
  // A mouse move, with MK_LBUTTON while the left button is held down.
  void Move(GTool& tool, const GPoint& gpt, UINT flags = 0);
  // The left button goes down and stays down until Release.
  void Press(GTool& tool, const GPoint& gpt, UINT flags = 0);
  void Release(GTool& tool, const GPoint& gpt, UINT flags = 0);
  // The second press of a double click: the double-click message, with the button down until
  // Release (a window receives down, up, double click, up).
  void SecondPress(GTool& tool, const GPoint& gpt, UINT flags = 0);
  // Press at `from`, move to `to`, release there.
  void Drag(GTool& tool, const GPoint& from, const GPoint& to, UINT flags = 0);

  // A key pressed and released with the modifiers (MK_SHIFT, MK_CONTROL) held around it:
  // the modifier keys go down before it and up after it. Ctrl+C and Ctrl+V (by either
  // function) are the accelerators of the Edit menu: they reach the tool as its Copy and
  // Paste, when it can, and not as key events.
  void Key(GTool& tool, UINT key, UINT modifiers = 0);
  // One key alone; Shift and Ctrl held this way add their flags to later mouse events.
  void KeyDown(GTool& tool, UINT key);
  void KeyUp(GTool& tool, UINT key);

  UINT HeldKeys() const { return m_heldKeys; }
  bool IsLeftButtonDown() const { return m_leftButtonDown; }

 private:
  UINT MouseFlags(UINT flags) const { return flags | m_heldKeys; }
  // True when the key, with the keys held now, was an accelerator and went to its command.
  bool Accelerator(GTool& tool, UINT key);

  GDesignView& m_view;
  UINT m_heldKeys = 0;
  bool m_leftButtonDown = false;
};
