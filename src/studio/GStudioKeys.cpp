/*
 * Translates a Qt key code in three steps: codes that are equal in both sets pass through, the
 * function keys are shifted by a constant, and the remaining named keys come from a table.
 */
#include "studio/GStudioKeys.h"

#include <Qt>
#include <unordered_map>

bool GStudioKeys::VirtualKey(int qtKey, UINT& key) {
  // Letters and digits have the same codes in both.
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
    key = static_cast<UINT>(qtKey);
    return true;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
    // Both sets number F1 to F12 consecutively, so F5 gives 0x70 + 4 = 0x74.
    key = static_cast<UINT>(0x70 + qtKey - Qt::Key_F1);
    return true;
  }
  static const std::unordered_map<int, UINT> named = {
      {Qt::Key_Backspace, 0x08}, {Qt::Key_Tab, 0x09},    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},
      {Qt::Key_Shift, VK_SHIFT}, {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, 0x12},  {Qt::Key_Escape, VK_ESCAPE},
      {Qt::Key_Space, 0x20},     {Qt::Key_PageUp, 0x21}, {Qt::Key_PageDown, 0x22},  {Qt::Key_End, 0x23},
      {Qt::Key_Home, 0x24},      {Qt::Key_Left, 0x25},   {Qt::Key_Up, 0x26},        {Qt::Key_Right, 0x27},
      {Qt::Key_Down, 0x28},      {Qt::Key_Insert, 0x2D}, {Qt::Key_Delete, VK_DELETE},
  };
  const auto it = named.find(qtKey);
  // The caller's key is left untouched when the code is unknown.
  if (it == named.end()) return false;
  key = it->second;
  return true;
}
