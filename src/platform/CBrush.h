// Brush of the drawing interface: solid colour, hatch pattern or hollow.
#pragma once
#include "platform/Types.h"

// Holds a brush as plain values, a style with a hatch and a colour, which drawing code reads back
// through the getters. No system object stands behind it, so the Create calls simply overwrite the
// fields and report success.
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;
constexpr int BS_SOLID = 0;
constexpr int BS_NULL = 1;
constexpr int BS_HATCHED = 2;

class CBrush {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) : m_style(BS_SOLID), m_color(color) {}
  CBrush(int hatch, COLORREF color) : m_style(BS_HATCHED), m_hatch(hatch), m_color(color) {}
  BOOL CreateSolidBrush(COLORREF color) {
    // The hatch keeps its earlier value, so it has meaning only while the style is BS_HATCHED.
    m_style = BS_SOLID;
    m_color = color;
    return TRUE;
  }
  BOOL CreateHatchBrush(int hatch, COLORREF color) {
    m_style = BS_HATCHED;
    m_hatch = hatch;
    m_color = color;
    return TRUE;
  }
  // There is nothing to release; style and colour stay readable afterwards.
  BOOL DeleteObject() { return TRUE; }
  int GetStyle() const { return m_style; }
  int GetHatch() const { return m_hatch; }
  COLORREF GetColor() const { return m_color; }

 private:
  int m_style = BS_NULL;
  int m_hatch = HS_BDIAGONAL;
  COLORREF m_color = 0;
};
