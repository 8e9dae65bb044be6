/*
 * Swaps a pen and a coordinate frame into a drawing context and puts both back on destruction;
 * FillHatched does the same with a brush within one call.
 */
#include "framework/GFeedbackScope.h"

#include "host/objects/GDC.h"
#include "platform/CBrush.h"

GFeedbackScope::GFeedbackScope(GDC* gdc, const GCoordinate& frame, COLORREF color, int style, int width)
    : m_gdc(gdc), m_pen(style, width, color) {
  m_oldPen = m_gdc->SelectObject(&m_pen);
  m_gdc->SaveCoord();
  m_gdc->Attach(frame);
}

GFeedbackScope::~GFeedbackScope() {
  m_gdc->RestoreCoord();
  m_gdc->SelectObject(m_oldPen);
  // The old pen is selected again first, so the context is not left holding a deleted one.
  m_pen.DeleteObject();
}

void GFeedbackScope::FillHatched(GDC* gdc, const double* xs, const double* ys, int n, COLORREF color) {
  CBrush hatch(HS_BDIAGONAL, color);
  CBrush* oldBrush = gdc->SelectObject(&hatch);
  gdc->FillPolygon(xs, ys, n);
  gdc->SelectObject(oldBrush);
}
