/*
 * Turns Qt input into tool events and paints the scene, both under the zoom and pan held by the
 * session's view. A mouse handler maps the device point to a global one, stores it as the
 * session's pointer, sends the tool its event and ends in AfterToolEvent, which repaints and emits
 * the signal the window refreshes on. Panning and zooming bypass the tool and change only the
 * view. Painting takes the document from DocumentImage while its key still matches, or draws the
 * whole scene directly.
 */
#include "studio/GStudioView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/GHostSession.h"
#include "host/toolbase/GCursorState.h"
#include "render/GDocumentPainter.h"
#include "render/GRecordingDC.h"
#include "render/GViewPainter.h"
#include "studio/GQtDC.h"
#include "studio/GStudioCursors.h"
#include "studio/GStudioKeys.h"

namespace {
// The Shift and Ctrl flags of the modifiers held during a mouse event.
UINT ModifierFlags(Qt::KeyboardModifiers modifiers) {
  return (modifiers & Qt::ShiftModifier ? MK_SHIFT : 0) | (modifiers & Qt::ControlModifier ? MK_CONTROL : 0);
}
}  // namespace

GStudioView::GStudioView(GHostSession& session, QWidget* parent) : QWidget(parent), m_session(session) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // Qt no longer clears the background, so paintEvent has to cover the whole widget itself, with
  // the image or the white fill.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(GStudioCursors::ForIcon(0));
  setMinimumSize(320, 240);
}

GPoint GStudioView::ToGlobal(const QPointF& device) const {
  GPoint g;
  m_session.View().GetGDC(nullptr)->DeviceToGlobal(device.x(), device.y(), g.x, g.y);
  return g;
}

QPointF GStudioView::ToDevice(double x, double y) const {
  double dx, dy;
  m_session.View().GetGDC(nullptr)->GlobalToDevice(x, y, dx, dy);
  return QPointF(dx, dy);
}

void GStudioView::ZoomAbout(const QPointF& device, double factor) {
  GDesignView& view = m_session.View();
  const GPoint before = ToGlobal(device);
  view.SetZoom(std::clamp(view.GetZoom() * factor, kMinZoom, kMaxZoom));
  const GPoint after = ToGlobal(device);
  const GDC* gdc = view.GetGDC(nullptr);
  // The pan moves by as much as the zoom shifted the point under the pointer. With pan 0 and zoom
  // 10, device x 100 is global 10; at zoom 20 it would be 5, so the pan becomes 0 + 10 - 5 = 5 and
  // the point is 10 again.
  view.SetPan(gdc->GetPanX() + before.x - after.x, gdc->GetPanY() + before.y - after.y);
  update();
}

void GStudioView::FitAll() {
  GRecordingDC measure;
  GDocumentPainter::Paint(&m_session.Document(), &measure);
  double minX, minY, maxX, maxY;
  // An empty document has no bounds and leaves the view as it is.
  if (!measure.GetBounds(minX, minY, maxX, maxY)) return;
  const double margin = GHostSession::kFitMargin;
  const double w = maxX - minX + 2 * margin, h = maxY - minY + 2 * margin;
  GDesignView& view = m_session.View();
  // The smaller ratio lets both directions fit: 40 by 20 in a widget of 800 by 600 gives min(20,
  // 30) = 20.
  view.SetZoom(std::clamp(std::min(width() / w, height() / h), kMinZoom, kMaxZoom));
  // Centred in the widget.
  const double zoom = view.GetZoom();
  // The pan is the global point at the widget's top left corner. Global y grows upwards, so half
  // the height is added: a centre y of 10, height 600 and zoom 20 give 10 + 15 = 25. The zoom is
  // read back because it may have been clamped.
  view.SetPan((minX + maxX) / 2 - width() / (2 * zoom), (minY + maxY) / 2 + height() / (2 * zoom));
  update();
}

GTool* GStudioView::Tool() const { return m_session.Tool(); }

void GStudioView::AfterToolEvent() {
  setCursor(GStudioCursors::ForIcon(Tool() ? GCursorState::GetIcon() : 0));
  update();
  emit ToolEventDelivered();
}

void GStudioView::SetKeepsDocumentImage(bool keep) {
  m_keepsDocumentImage = keep;
  // A null image forces a new drawing whatever the key says.
  m_documentImage = QImage();
  m_imageKey = ImageKey();
  update();
}

GStudioView::ImageKey GStudioView::KeyNow(qreal pixelRatio) const {
  const GDC* viewDC = m_session.View().GetGDC(nullptr);
  return ImageKey{m_session.DocumentRevision(), viewDC->GetZoom(), viewDC->GetPanX(), viewDC->GetPanY(), size(),
                  pixelRatio};
}

const QImage& GStudioView::DocumentImage(qreal pixelRatio) {
  const ImageKey key = KeyNow(pixelRatio);
  if (key == m_imageKey && !m_documentImage.isNull()) return m_documentImage;
  // Opaque like the widget's backing store, so that text is antialiased the same way.
  m_documentImage = QImage(size() * pixelRatio, QImage::Format_RGB32);
  // At ratio 2 a widget of 400 by 300 gets 800 by 600 pixels, still addressed in widget
  // coordinates.
  m_documentImage.setDevicePixelRatio(pixelRatio);
  m_documentImage.fill(Qt::white);
  QPainter painter(&m_documentImage);
  GQtDC dc(painter);
  dc.SetView(key.zoom, key.panX, key.panY);
  GDocumentPainter::Paint(&m_session.Document(), &dc);
  ++m_documentDrawings;
  m_imageKey = key;
  return m_documentImage;
}

void GStudioView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (m_keepsDocumentImage) {
    painter.drawImage(0, 0, DocumentImage(painter.device()->devicePixelRatio()));
  } else {
    painter.fillRect(rect(), Qt::white);
  }
  GQtDC dc(painter);
  const GDC* viewDC = m_session.View().GetGDC(nullptr);
  dc.SetView(viewDC->GetZoom(), viewDC->GetPanX(), viewDC->GetPanY());
  GViewScene scene = m_session.Scene(std::string());
  scene.hasPointer = false;  // the cursor is the widget's own
  if (m_keepsDocumentImage) {
    GViewPainter::PaintOverDocument(scene, &dc);
  } else {
    GViewPainter::Paint(scene, &dc);
    ++m_documentDrawings;
  }
}

void GStudioView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    m_panning = true;
    m_panFrom = event->position();
    return;
  }
  GTool* tool = Tool();
  if (!tool || event->button() != Qt::LeftButton) return;
  const GPoint gpt = ToGlobal(event->position());
  m_session.SetPointer(gpt.x, gpt.y);
  m_session.Events().Press(*tool, gpt, ModifierFlags(event->modifiers()));
  AfterToolEvent();
}

void GStudioView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton) {
    m_panning = false;
    return;
  }
  GTool* tool = Tool();
  if (!tool) return;
  const GPoint gpt = ToGlobal(event->position());
  m_session.SetPointer(gpt.x, gpt.y);
  const UINT flags = ModifierFlags(event->modifiers());
  if (event->button() == Qt::LeftButton) {
    m_session.Events().Release(*tool, gpt, flags);
  } else if (event->button() == Qt::RightButton) {
    // The right button's down and up both at its release, as a right click of a script.
    m_session.Events().RightClick(*tool, gpt, flags);
  } else {
    return;
  }
  AfterToolEvent();
}

// Qt sends this event in place of the second press; the release after it arrives in
// mouseReleaseEvent as usual.
void GStudioView::mouseDoubleClickEvent(QMouseEvent* event) {
  GTool* tool = Tool();
  if (!tool || event->button() != Qt::LeftButton) return;
  const GPoint gpt = ToGlobal(event->position());
  m_session.SetPointer(gpt.x, gpt.y);
  m_session.Events().SecondPress(*tool, gpt, ModifierFlags(event->modifiers()));
  AfterToolEvent();
}

void GStudioView::mouseMoveEvent(QMouseEvent* event) {
  const GPoint gpt = ToGlobal(event->position());
  if (m_panning) {
    const GPoint from = ToGlobal(m_panFrom);
    const GDC* gdc = m_session.View().GetGDC(nullptr);
    // Both points are mapped with the old pan. At zoom 10 a drag of 50 pixels to the right lowers
    // the pan by 5, so the drawing follows the pointer. The start point then moves on, making each
    // step relative to the last.
    m_session.View().SetPan(gdc->GetPanX() + from.x - gpt.x, gdc->GetPanY() + from.y - gpt.y);
    m_panFrom = event->position();
    update();
    return;
  }
  m_session.SetPointer(gpt.x, gpt.y);
  emit PointerMoved(gpt.x, gpt.y);
  GTool* tool = Tool();
  if (!tool) return;
  m_session.Events().Move(*tool, gpt, ModifierFlags(event->modifiers()));
  AfterToolEvent();
}

void GStudioView::wheelEvent(QWheelEvent* event) {
  // One notch is 120 units, so 240 scales by 1.25 squared, and finer wheels give fractions of a
  // notch.
  const double notches = event->angleDelta().y() / 120.0;
  if (notches == 0) return;
  ZoomAbout(event->position(), std::pow(kWheelStep, notches));
  event->accept();
}

void GStudioView::keyPressEvent(QKeyEvent* event) {
  GTool* tool = Tool();
  UINT key = 0;
  // Repeats of a held key are not sent to the tool, which thus gets one key down for one hold.
  // Keys it does not get go to the base class.
  if (!tool || event->isAutoRepeat() || !GStudioKeys::VirtualKey(event->key(), key)) {
    QWidget::keyPressEvent(event);
    return;
  }
  m_session.Events().KeyDown(*tool, key);
  AfterToolEvent();
}

void GStudioView::keyReleaseEvent(QKeyEvent* event) {
  GTool* tool = Tool();
  UINT key = 0;
  if (!tool || event->isAutoRepeat() || !GStudioKeys::VirtualKey(event->key(), key)) {
    QWidget::keyReleaseEvent(event);
    return;
  }
  m_session.Events().KeyUp(*tool, key);
  AfterToolEvent();
}
