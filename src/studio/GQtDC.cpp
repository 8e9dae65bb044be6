#include "studio/GQtDC.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "render/GSvgDC.h"

namespace {
QColor ColourOf(COLORREF colour) {
  return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                static_cast<int>((colour >> 16) & 0xFF));
}

// Dash pattern of a pen style in multiples of the stroke width, as the SVG backend has them.
QList<qreal> DashPattern(int style) {
  switch (style) {
    case PS_DASH: return {6, 3};
    case PS_DOT: return {1.5, 2};
    case PS_DASHDOT: return {6, 3, 1.5, 3};
    default: return {};
  }
}

Qt::BrushStyle HatchStyle(int hatch) {
  switch (hatch) {
    case HS_HORIZONTAL: return Qt::HorPattern;
    case HS_VERTICAL: return Qt::VerPattern;
    case HS_FDIAGONAL: return Qt::FDiagPattern;
    case HS_CROSS: return Qt::CrossPattern;
    case HS_DIAGCROSS: return Qt::DiagCrossPattern;
    default: return Qt::BDiagPattern;  // HS_BDIAGONAL
  }
}

bool IsFinite(const QPointF& p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// How far a stroke, an arrow head, a point mark or a text may reach beyond its points.
constexpr double kReach = 2 * GSvgDC::kArrowLength + 200;
}  // namespace

GQtDC::GQtDC(QPainter& painter) : m_painter(painter) {
  m_painter.setRenderHint(QPainter::Antialiasing, true);
  m_painter.setRenderHint(QPainter::TextAntialiasing, true);
  const QRect window = m_painter.window();
  m_area = QRectF(window).adjusted(-kReach, -kReach, kReach, kReach);
  SetPaintedArea(m_area.left(), m_area.top(), m_area.right(), m_area.bottom());
  m_textFont = m_painter.font();
  m_textFont.setPixelSize(static_cast<int>(GSvgDC::kTextSize));
  m_iconFont = m_painter.font();
  m_iconFont.setPixelSize(8);
}

bool GQtDC::Reaches(const QRectF& box) const {
  // By coordinates: QRectF::intersects takes a box without height (a horizontal line) as empty.
  return box.left() <= m_area.right() && box.right() >= m_area.left() && box.top() <= m_area.bottom() &&
         box.bottom() >= m_area.top();
}

void GQtDC::Turn(double& c, double& s) const {
  const double angle = GetCoord().angle;
  if (angle != m_turnAngle) {
    const double r = angle * std::numbers::pi / 180.0;
    m_turnAngle = angle;
    m_turnCos = std::cos(r);
    m_turnSin = std::sin(r);
  }
  c = m_turnCos;
  s = m_turnSin;
}

QPointF GQtDC::Transformed(double x, double y, double c, double s) const {
  const GCoordinate& frame = GetCoord();
  const double gx = x * c - y * s + frame.x;
  const double gy = x * s + y * c + frame.y;
  return QPointF((gx - GetPanX()) * GetZoom(), (GetPanY() - gy) * GetZoom());
}

bool GQtDC::ToDevice(double x, double y, QPointF& device) const {
  double c, s;
  Turn(c, s);
  device = Transformed(x, y, c, s);
  return IsFinite(device);
}

bool GQtDC::ToDevice(const double* xs, const double* ys, int n, int min, QPolygonF& polygon) const {
  if (!xs || !ys || n < min) return false;
  double c, s;
  Turn(c, s);
  // The box of the points in their frame, its corners in device pixels: a shape far from the
  // view is left before each of its points is transformed.
  const auto [minX, maxX] = std::minmax_element(xs, xs + n);
  const auto [minY, maxY] = std::minmax_element(ys, ys + n);
  QPolygonF corners{Transformed(*minX, *minY, c, s), Transformed(*maxX, *minY, c, s),
                    Transformed(*maxX, *maxY, c, s), Transformed(*minX, *maxY, c, s)};
  if (!Reaches(corners.boundingRect())) return false;
  polygon.resize(n);
  for (int i = 0; i < n; ++i) {
    polygon[i] = Transformed(xs[i], ys[i], c, s);
    if (!IsFinite(polygon[i])) return false;
  }
  return true;
}

QPen GQtDC::StrokePen(int penStyle) const {
  const CPen& pen = GetPen();
  QPen stroke(ColourOf(pen.GetColor()));
  const double width = pen.GetWidth() > 0 ? pen.GetWidth() : 1.0;
  stroke.setWidthF(width);
  // Device pixels without a painter transform: a cosmetic pen draws the same, on Qt's fast path.
  stroke.setCosmetic(true);
  // Round joins and caps would cost a stroker pass on every line; at the widths the pens have,
  // few pixels, they look the same.
  stroke.setJoinStyle(Qt::MiterJoin);
  stroke.setCapStyle(Qt::FlatCap);
  const QList<qreal> dashes = DashPattern(penStyle < 0 ? pen.GetStyle() : penStyle);
  if (!dashes.isEmpty()) stroke.setDashPattern(dashes);
  return stroke;
}

QBrush GQtDC::FillBrush() const {
  const CBrush& brush = GetBrush();
  switch (brush.GetStyle()) {
    case BS_SOLID: {
      QColor fill = ColourOf(brush.GetColor());
      fill.setAlphaF(GSvgDC::kSolidFillOpacity);
      return QBrush(fill);
    }
    case BS_HATCHED: return QBrush(ColourOf(brush.GetColor()), HatchStyle(brush.GetHatch()));
    default: return Qt::NoBrush;
  }
}

void GQtDC::DrawArrowHead(const QPointF& from, const QPointF& tip) {
  const double len = std::hypot(tip.x() - from.x(), tip.y() - from.y());
  if (len <= 0) return;
  const double ux = (tip.x() - from.x()) / len, uy = (tip.y() - from.y()) / len;
  const double bx = tip.x() - ux * GSvgDC::kArrowLength, by = tip.y() - uy * GSvgDC::kArrowLength;
  const double half = GSvgDC::kArrowLength * 0.4;
  const QPolygonF head{tip, QPointF(bx - uy * half, by + ux * half), QPointF(bx + uy * half, by - ux * half)};
  m_painter.setPen(Qt::NoPen);
  m_painter.setBrush(ColourOf(GetPen().GetColor()));
  m_painter.drawPolygon(head);
}

void GQtDC::DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) {
  QPointF a, b;
  if (!ToDevice(x1, y1, a) || !ToDevice(x2, y2, b) || !Reaches(QRectF(a, b).normalized())) return;
  m_painter.setPen(StrokePen(LinePenStyle(startStyle, style)));
  m_painter.drawLine(a, b);
  if (startStyle == kLineArrow) DrawArrowHead(b, a);
  if (style == kLineArrow) DrawArrowHead(a, b);
}

void GQtDC::DrawPolyline(const double* xs, const double* ys, int n) {
  QPolygonF points;
  if (!ToDevice(xs, ys, n, 2, points)) return;
  m_painter.setPen(StrokePen());
  m_painter.setBrush(Qt::NoBrush);
  m_painter.drawPolyline(points);
}

void GQtDC::DrawPolygon(const double* xs, const double* ys, int n) {
  QPolygonF points;
  if (!ToDevice(xs, ys, n, 2, points)) return;
  m_painter.setPen(StrokePen());
  m_painter.setBrush(Qt::NoBrush);
  m_painter.drawPolygon(points);
}

void GQtDC::FillPolygon(const double* xs, const double* ys, int n) {
  QPolygonF points;
  if (!ToDevice(xs, ys, n, 3, points)) return;
  m_painter.setPen(StrokePen());
  m_painter.setBrush(FillBrush());
  m_painter.drawPolygon(points);
}

void GQtDC::DrawCircle(double x, double y, double radius) {
  QPointF centre;
  const double r = LToDLen(std::abs(radius));
  if (!ToDevice(x, y, centre) || !std::isfinite(r) || !Reaches(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r))) {
    return;
  }
  m_painter.setPen(StrokePen());
  m_painter.setBrush(FillBrush());
  m_painter.drawEllipse(centre, r, r);
}

void GQtDC::DrawIcon(double x, double y, UINT iconId) {
  QPointF c;
  if (!ToDevice(x, y, c) || !m_area.contains(c)) return;
  // An icon: cross hairs and its resource id, as in the drawings.
  const QColor colour(0xb0, 0x00, 0xb0);
  m_painter.setPen(QPen(colour, 1));
  m_painter.drawLine(c + QPointF(-8, 0), c + QPointF(8, 0));
  m_painter.drawLine(c + QPointF(0, -8), c + QPointF(0, 8));
  m_painter.setFont(m_iconFont);
  m_painter.drawText(c + QPointF(6, 16), QString::number(iconId));
}

void GQtDC::DrawText(double x, double y, const CString& text) {
  QPointF anchor;
  if (!ToDevice(x, y, anchor) || !m_area.contains(anchor)) return;
  m_painter.setFont(m_textFont);
  m_painter.setPen(ColourOf(GetPen().GetColor()));
  // The anchor is the top left corner of the text, as a window's text output has it.
  m_painter.drawText(anchor + QPointF(0, GSvgDC::kTextSize * 0.8), QString::fromStdString(text.str()));
}

void GQtDC::DrawPointMark(double x, double y) {
  QPointF c;
  if (!ToDevice(x, y, c) || !m_area.contains(c)) return;
  const double side = GSvgDC::kPointMarkSize;
  m_painter.setPen(QPen(ColourOf(GetPen().GetColor()), 1));
  m_painter.setBrush(Qt::white);
  m_painter.drawRect(QRectF(c.x() - side / 2, c.y() - side / 2, side, side));
}
