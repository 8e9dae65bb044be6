// Pen of the drawing interface: style, width in device pixels, colour.
#pragma once
#include "platform/Types.h"

// Holds a pen as plain values that are set together and read back by drawing code; the default is
// a solid line one pixel wide in colour 0.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;

class CPen {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) : m_style(style), m_width(width), m_color(color) {}
  BOOL CreatePen(int style, int width, COLORREF color) {
    m_style = style;
    m_width = width;
    m_color = color;
    return TRUE;
  }
  // Releases nothing and leaves the values as they are.
  BOOL DeleteObject() { return TRUE; }
  int GetStyle() const { return m_style; }
  int GetWidth() const { return m_width; }
  COLORREF GetColor() const { return m_color; }

 private:
  int m_style = PS_SOLID;
  int m_width = 1;
  COLORREF m_color = 0;
};
