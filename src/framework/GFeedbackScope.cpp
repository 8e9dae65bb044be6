#include "framework/GFeedbackScope.h"

#include "host/objects/GDC.h"

GFeedbackScope::GFeedbackScope(GDC* gdc, const GCoordinate& frame, COLORREF color, int style, int width)
    : m_gdc(gdc), m_pen(style, width, color) {
  m_oldPen = m_gdc->SelectObject(&m_pen);
  m_gdc->SaveCoord();
  m_gdc->Attach(frame);
}

GFeedbackScope::~GFeedbackScope() {
  m_gdc->RestoreCoord();
  m_gdc->SelectObject(m_oldPen);
  m_pen.DeleteObject();
}
