/*
 * Writes drawing calls as SVG text. Each draw method takes its points through the attached frame
 * and the view to device pixels, builds the stroke and fill attributes from the pen and brush
 * selected at that moment, and appends an element to the body. Hatched fills also register a
 * pattern, shared by every shape with the same hatch and colour. GetDocument finally wraps the
 * patterns and the body into a complete file; since SVG paints in document order, later calls
 * cover earlier ones.
 */
#include "render/GSvgDC.h"

#include <cmath>

#include "render/GSvgFormat.h"

namespace {
using F = GSvgFormat;

// Dash pattern of a pen style, in multiples of the stroke width.
std::string DashArray(int style, double width) {
  // Dashes grow with the stroke: PS_DASH at width 2 gives "12 6".
  auto scaled = [width](std::initializer_list<double> lengths) {
    std::string s;
    for (double l : lengths) {
      if (!s.empty()) s += ' ';
      s += F::Number(l * width);
    }
    return s;
  };
  switch (style) {
    case PS_DASH: return scaled({6, 3});
    case PS_DOT: return scaled({1.5, 2});
    case PS_DASHDOT: return scaled({6, 3, 1.5, 3});
    // An empty result makes StrokeAttributes leave the dash attribute out, which draws a solid
    // line.
    default: return {};
  }
}

// The strokes of one 8 x 8 tile of a hatch brush.
std::string HatchPath(int hatch) {
  // The strokes run from edge to edge or corner to corner, so they join up across neighbouring
  // tiles.
  switch (hatch) {
    case HS_HORIZONTAL: return "M0 4H8";
    case HS_VERTICAL: return "M4 0V8";
    case HS_FDIAGONAL: return "M0 0L8 8";
    case HS_CROSS: return "M0 4H8M4 0V8";
    case HS_DIAGCROSS: return "M0 0L8 8M0 8L8 0";
    default: return "M0 8L8 0";  // HS_BDIAGONAL
  }
}
}  // namespace

GSvgDC::GSvgDC(double width, double height) : m_width(width), m_height(height) {}

void GSvgDC::Emit(const std::string& element) {
  m_body += element;
  m_body += '\n';
}

bool GSvgDC::ToDevice(double x, double y, double& dx, double& dy) const {
  LocalToGlobal(x, y);
  GlobalToDevice(x, y, dx, dy);
  return std::isfinite(dx) && std::isfinite(dy);
}

// One bad point rejects the whole list, so a shape is left out entirely rather than drawn
// distorted. The list may hold the points before it by then, so callers must not use it after
// false.
bool GSvgDC::PointList(const double* xs, const double* ys, int n, int min, std::string& list) const {
  if (!xs || !ys || n < min) return false;
  for (int i = 0; i < n; ++i) {
    double dx, dy;
    if (!ToDevice(xs[i], ys[i], dx, dy)) return false;
    if (i) list += ' ';
    list += F::Number(dx);
    list += ',';
    list += F::Number(dy);
  }
  return true;
}

std::string GSvgDC::StrokeAttributes(int penStyle) const {
  const CPen& pen = GetPen();
  // A width of 0 or less is drawn one pixel wide, because SVG shows no stroke at width 0.
  const double width = pen.GetWidth() > 0 ? pen.GetWidth() : 1.0;
  std::string a = " stroke=\"" + F::Colour(pen.GetColor()) + "\" stroke-width=\"" + F::Number(width) +
                  "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
  // A negative penStyle selects the pen's own style; DrawLine passes the style that its line
  // arguments call for.
  const std::string dashes = DashArray(penStyle < 0 ? pen.GetStyle() : penStyle, width);
  if (!dashes.empty()) a += " stroke-dasharray=\"" + dashes + "\"";
  return a;
}

// The id is built from the hatch number and the colour without its "#", so hatch 4 in RGB(255, 0,
// 0) becomes "hatch4-ff0000". Equal brushes therefore meet in one definition, and the id stays
// usable inside url(#...).
std::string GSvgDC::HatchPatternId(int hatch, COLORREF colour) {
  const std::string id = "hatch" + std::to_string(hatch) + "-" + F::Colour(colour).substr(1);
  if (!m_patterns.count(id)) {
    m_patterns[id] = "<pattern id=\"" + id + "\" patternUnits=\"userSpaceOnUse\" width=\"8\" height=\"8\">" +
                     "<path d=\"" + HatchPath(hatch) + "\" stroke=\"" + F::Colour(colour) +
                     "\" stroke-width=\"1\" fill=\"none\"/></pattern>";
  }
  return id;
}

// Not const, since a hatched brush may add a pattern on the way.
std::string GSvgDC::FillAttributes() {
  const CBrush& brush = GetBrush();
  switch (brush.GetStyle()) {
    case BS_SOLID:
      return " fill=\"" + F::Colour(brush.GetColor()) + "\" fill-opacity=\"" + F::Number(kSolidFillOpacity) + "\"";
    case BS_HATCHED: return " fill=\"url(#" + HatchPatternId(brush.GetHatch(), brush.GetColor()) + ")\"";
    // The explicit "none" is needed because SVG fills shapes with black when no fill is given.
    default: return " fill=\"none\"";
  }
}

// Works in device pixels, so the head keeps its size at any zoom. The base lies kArrowLength
// behind the tip, with a corner 0.4 of that length to either side: from (0, 0) to a tip at (20,
// 0), the corners are (10, 4) and (10, -4).
void GSvgDC::DrawArrowHead(double fromX, double fromY, double tipX, double tipY) {
  const double len = std::hypot(tipX - fromX, tipY - fromY);
  // Without a length there is no direction, and the division below would fail.
  if (len <= 0) return;
  const double ux = (tipX - fromX) / len, uy = (tipY - fromY) / len;
  const double bx = tipX - ux * kArrowLength, by = tipY - uy * kArrowLength;
  const double half = kArrowLength * 0.4;
  const std::string colour = F::Colour(GetPen().GetColor());
  Emit("<polygon points=\"" + F::Number(tipX) + "," + F::Number(tipY) + " " + F::Number(bx - uy * half) + "," +
       F::Number(by + ux * half) + " " + F::Number(bx + uy * half) + "," + F::Number(by - ux * half) + "\" fill=\"" +
       colour + "\" stroke=\"none\"/>");
}

void GSvgDC::DrawLine(double x1, double y1, double x2, double y2, int startStyle, int style) {
  double ax, ay, bx, by;
  if (!ToDevice(x1, y1, ax, ay) || !ToDevice(x2, y2, bx, by)) return;
  Emit("<line x1=\"" + F::Number(ax) + "\" y1=\"" + F::Number(ay) + "\" x2=\"" + F::Number(bx) + "\" y2=\"" +
       F::Number(by) + "\"" + StrokeAttributes(LinePenStyle(startStyle, style)) + "/>");
  // The ends are swapped here so that the tip falls on the line's first point.
  if (startStyle == kLineArrow) DrawArrowHead(bx, by, ax, ay);
  if (style == kLineArrow) DrawArrowHead(ax, ay, bx, by);
}

void GSvgDC::DrawPolyline(const double* xs, const double* ys, int n) {
  std::string points;
  if (!PointList(xs, ys, n, 2, points)) return;
  Emit("<polyline points=\"" + points + "\" fill=\"none\"" + StrokeAttributes() + "/>");
}

void GSvgDC::DrawPolygon(const double* xs, const double* ys, int n) {
  std::string points;
  // Two points are enough for an outline, while FillPolygon asks for three.
  if (!PointList(xs, ys, n, 2, points)) return;
  Emit("<polygon points=\"" + points + "\" fill=\"none\"" + StrokeAttributes() + "/>");
}

void GSvgDC::FillPolygon(const double* xs, const double* ys, int n) {
  std::string points;
  if (!PointList(xs, ys, n, 3, points)) return;
  Emit("<polygon points=\"" + points + "\"" + FillAttributes() + StrokeAttributes() + "/>");
}

void GSvgDC::DrawCircle(double x, double y, double radius) {
  double cx, cy;
  // The radius is a logical length and needs scaling by the view; its sign is ignored.
  const double r = LToDLen(std::abs(radius));
  if (!ToDevice(x, y, cx, cy) || !std::isfinite(r)) return;
  Emit("<circle cx=\"" + F::Number(cx) + "\" cy=\"" + F::Number(cy) + "\" r=\"" + F::Number(r) + "\"" +
       FillAttributes() + StrokeAttributes() + "/>");
}

void GSvgDC::DrawIcon(double x, double y, UINT iconId) {
  double cx, cy;
  if (!ToDevice(x, y, cx, cy)) return;
  // A cursor: cross hairs and its resource id.
  Emit("<g class=\"cursor\" stroke=\"#b000b0\" stroke-width=\"1\"><path d=\"M" + F::Number(cx - 8) + " " +
       F::Number(cy) + "H" + F::Number(cx + 8) + "M" + F::Number(cx) + " " + F::Number(cy - 8) + "V" +
       F::Number(cy + 8) + "\"/><text x=\"" + F::Number(cx + 6) + "\" y=\"" + F::Number(cy + 16) +
       "\" font-family=\"sans-serif\" font-size=\"8\" fill=\"#b000b0\" stroke=\"none\">" + std::to_string(iconId) +
       "</text></g>");
}

// SVG places text by its baseline, so y moves down by 0.8 of the text size, 8 pixels here, to keep
// the anchor at the top. The pen supplies the text colour.
void GSvgDC::DrawText(double x, double y, const CString& text) {
  double dx, dy;
  if (!ToDevice(x, y, dx, dy)) return;
  // The anchor is the top left corner of the text, as a window's text output has it.
  Emit("<text x=\"" + F::Number(dx) + "\" y=\"" + F::Number(dy + kTextSize * 0.8) +
       "\" font-family=\"sans-serif\" font-size=\"" + F::Number(kTextSize) + "\" fill=\"" +
       F::Colour(GetPen().GetColor()) + "\">" + F::Escape(text.str()) + "</text>");
}

void GSvgDC::DrawPointMark(double x, double y) {
  double dx, dy;
  if (!ToDevice(x, y, dx, dy)) return;
  // Half the side is taken off both coordinates to centre the square on the point.
  const double h = kPointMarkSize / 2;
  Emit("<rect x=\"" + F::Number(dx - h) + "\" y=\"" + F::Number(dy - h) + "\" width=\"" + F::Number(kPointMarkSize) +
       "\" height=\"" + F::Number(kPointMarkSize) + "\" fill=\"white\" stroke=\"" + F::Colour(GetPen().GetColor()) +
       "\" stroke-width=\"1\"/>");
}

// Here dy is the baseline itself, without the shift that DrawText applies.
void GSvgDC::DrawDeviceText(double dx, double dy, const std::string& text, double size) {
  Emit("<text x=\"" + F::Number(dx) + "\" y=\"" + F::Number(dy) + "\" font-family=\"sans-serif\" font-size=\"" +
       F::Number(size) + "\" fill=\"#333333\">" + F::Escape(text) + "</text>");
}

std::string GSvgDC::GetDocument(const std::string& title) const {
  // The start text leaves the svg tag open, so the size attributes must follow directly.
  std::string doc = F::kDocumentStart;
  doc += " width=\"" + F::Number(m_width) + "\" height=\"" +
         F::Number(m_height) + "\" viewBox=\"0 0 " + F::Number(m_width) + " " + F::Number(m_height) + "\">\n";
  doc += "<title>" + F::Escape(title) + "</title>\n";
  if (!m_patterns.empty()) {
    doc += "<defs>\n";
    for (const auto& [id, definition] : m_patterns) doc += definition + "\n";
    doc += "</defs>\n";
  }
  // The white background has to come before the body, or it would cover the drawing.
  doc += "<rect width=\"100%\" height=\"100%\" fill=\"white\"/>\n";
  doc += m_body;
  doc += "</svg>\n";
  return doc;
}
