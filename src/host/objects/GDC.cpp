/*
 * Holds the view, the frame stack and the selected pen and brush. GlobalToDevice and
 * DeviceToGlobal are inverses built on the zoom and pan of SetView; neither applies m_frame, so a
 * point of the attached frame goes through LocalToGlobal first. The drawing primitives do nothing
 * here, while TextExtent still gives a size.
 */
#include "host/objects/GDC.h"

void GDC::SetView(double zoom, double panX, double panY) {
  // The conversions divide by the zoom, so zero, negative and NaN values fall back to the default.
  m_zoom = zoom > 0 ? zoom : kDefaultZoom;
  m_panX = panX;
  m_panY = panY;
}

// With zoom 10 and pan (2, 5), global (3, 4) maps to device (10, 10).
void GDC::GlobalToDevice(double x, double y, double& dx, double& dy) const {
  dx = (x - m_panX) * m_zoom;
  dy = (m_panY - y) * m_zoom;
}

void GDC::SetPaintedArea(double left, double top, double right, double bottom) {
  m_hasPaintedArea = true;
  m_areaLeft = left;
  m_areaTop = top;
  m_areaRight = right;
  m_areaBottom = bottom;
}

bool GDC::GetPaintedArea(double& left, double& top, double& right, double& bottom) const {
  if (!m_hasPaintedArea) return false;
  left = m_areaLeft;
  top = m_areaTop;
  right = m_areaRight;
  bottom = m_areaBottom;
  return true;
}

void GDC::DeviceToGlobal(double dx, double dy, double& x, double& y) const {
  x = m_panX + dx / m_zoom;
  y = m_panY - dy / m_zoom;
}

void GDC::SaveCoord() { m_savedFrames.push_back(m_frame); }

void GDC::Attach(const GCoordinate& frame) { m_frame = frame; }

void GDC::RestoreCoord() {
  // A restore without a matching save goes back to the default frame.
  if (m_savedFrames.empty()) {
    m_frame = GCoordinate();
    return;
  }
  m_frame = m_savedFrames.back();
  m_savedFrames.pop_back();
}

CPen* GDC::SelectObject(CPen* pen) {
  CPen* old = m_pPen;
  // Null selects the context's own pen, so GetPen always has one to dereference.
  m_pPen = pen ? pen : &m_defaultPen;
  return old;
}

CBrush* GDC::SelectObject(CBrush* brush) {
  CBrush* old = m_pBrush;
  m_pBrush = brush ? brush : &m_defaultBrush;
  return old;
}

int GDC::SetDrawMode(int mode) {
  const int old = m_drawMode;
  m_drawMode = mode;
  return old;
}

void GDC::DrawLine(double, double, double, double, int, int) {}

int GDC::LinePenStyle(int startStyle, int style) const {
  return startStyle == kLineDotted || style == kLineDotted ? PS_DOT : GetPen().GetStyle();
}
void GDC::DrawPolyline(const double*, const double*, int) {}
void GDC::DrawPolygon(const double*, const double*, int) {}
void GDC::FillPolygon(const double*, const double*, int) {}
void GDC::DrawCircle(double, double, double) {}
void GDC::DrawIcon(double, double, UINT) {}
void GDC::DrawText(double, double, const CString&) {}

void GDC::TextExtent(const CString& text, double& width, double& height) const {
  width = 0.0;
  height = kTextPixels;
  const std::string& bytes = text.str();
  // Steps by the UTF-8 length that the lead byte gives: an ASCII letter and a three-byte glyph
  // make 6 + 10 = 16 pixels.
  for (size_t i = 0; i < bytes.size();) {
    const unsigned char lead = static_cast<unsigned char>(bytes[i]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // Three- and four-byte sequences are the wide scripts (CJK and beyond U+0800).
    width += kTextPixels * (length >= 3 ? 1.0 : 0.6);
    i += length;
  }
}
void GDC::DrawPointMark(double, double) {}
