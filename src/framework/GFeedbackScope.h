// Draws tool feedback in a layer's frame with a given pen for the lifetime of the scope:
// selects the pen, saves the frame and attaches the layer's; the destructor restores both.
#pragma once
#include "host/objects/GCoordinate.h"
#include "platform/CPen.h"

class GDC;

class GFeedbackScope {
 public:
  static constexpr COLORREF kToolColor = 0xFF6464;
  static constexpr COLORREF kDartColor = 0x0000FF;

  GFeedbackScope(GDC* gdc, const GCoordinate& frame, COLORREF color, int style = PS_SOLID, int width = 1);
  ~GFeedbackScope();
  GFeedbackScope(const GFeedbackScope&) = delete;
  GFeedbackScope& operator=(const GFeedbackScope&) = delete;

  // Fills the polygon with a back-diagonal hatch of the colour, outlined with the selected pen.
  static void FillHatched(GDC* gdc, const double* xs, const double* ys, int n, COLORREF color);

 private:
  GDC* m_gdc;
  CPen m_pen;
  CPen* m_oldPen;
};
