// The design view as a widget: paints the view scene (document, highlight list, tool feedback)
// through the QPainter backend, and sends the active tool the mouse and key events through the
// session's event driver with the same device and global points the script player sends: the
// device point is the pixel under the pointer, the global point the view transform's image of
// it. The wheel zooms about the pointer, the middle button pans, and the tool's cursor id is
// shown as the mouse cursor.
//
// The view keeps an image of the document's drawing, drawn for one view transform, widget size
// and device pixel ratio at one document revision of the session. A repaint after which only
// the highlight list, the tool's feedback (a rubber line, a preview, the selection the tool
// draws) or the cursor changed shows that image and paints only those over it, so that moving
// the mouse over a large document does not draw the whole document again. Any change of the
// document, its current piece, the transform, the size or the pixel ratio draws it anew.
#pragma once
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QWidget>
#include <cstdint>

#include "host/objects/GPoint.h"

class GHostSession;
class GTool;

class GStudioView : public QWidget {
  Q_OBJECT

 public:
  static constexpr double kWheelStep = 1.25;  // zoom factor of one wheel notch
  static constexpr double kMinZoom = 0.05;    // device pixels per centimetre
  static constexpr double kMaxZoom = 2000.0;

  explicit GStudioView(GHostSession& session, QWidget* parent = nullptr);

  // The global point under a device point of the widget, and back.
  GPoint ToGlobal(const QPointF& device) const;
  QPointF ToDevice(double x, double y) const;
  // Scales the view by `factor`, the global point under `device` staying where it is.
  void ZoomAbout(const QPointF& device, double factor);
  // Zoom and pan so that the whole document fits the widget.
  void FitAll();

  // Whether repaints may show the kept image of the document's drawing (the default); without
  // it every repaint draws the whole scene onto the widget.
  void SetKeepsDocumentImage(bool keep);
  // How many times the document was drawn, into the kept image or onto the widget.
  int DocumentDrawings() const { return m_documentDrawings; }

 signals:
  // The pointer moved to this global point.
  void PointerMoved(double x, double y);
  // An event reached the active tool (the document may have changed).
  void ToolEventDelivered();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;

 private:
  // The tool the events go to, or null (the event then only moves the pointer).
  GTool* Tool() const;
  // After an event of the tool: the cursor it asked for and a repaint.
  void AfterToolEvent();
  // What the kept image of the document was drawn for.
  struct ImageKey {
    std::uint64_t revision = 0;
    double zoom = 0.0;
    double panX = 0.0;
    double panY = 0.0;
    QSize size;
    qreal pixelRatio = 0.0;
    bool operator==(const ImageKey&) const = default;
  };
  ImageKey KeyNow(qreal pixelRatio) const;
  // The kept image of the document's drawing, drawn again first when its key is not the present one.
  const QImage& DocumentImage(qreal pixelRatio);

  GHostSession& m_session;
  bool m_panning = false;
  QPointF m_panFrom;
  bool m_keepsDocumentImage = true;
  QImage m_documentImage;
  ImageKey m_imageKey;
  int m_documentDrawings = 0;
};
