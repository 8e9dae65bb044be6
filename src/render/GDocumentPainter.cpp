/*
 * Paints a document layer by layer: first the layer's lines, objects and points in the layer's
 * frame, then its pieces, each in its own frame. What is drawn later lies on top, so the order of
 * the calls sets what covers what. The passes share the context's current pen and coordinate
 * frame, and each puts back what it changed. Before a piece is painted, its drawing is measured on
 * a GExtentDC and left out if it misses the painted area.
 */
#include "render/GDocumentPainter.h"

#include <cmath>
#include <unordered_set>

#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GComLine.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GDC.h"
#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "render/GExtentDC.h"

namespace {
// Names sit this many device pixels right of and above their point.
constexpr double kNameOffset = 4.0;

// Draws the visible objects that `accept` takes, with the pen.
template <class List, class Accept>
void DrawEach(GDC* gdc, const CPen& pen, const List& objects, Accept accept) {
  // The context is handed a pointer to this local copy, so the previous pen must be selected again
  // before the function returns and the copy ends.
  CPen local(pen);
  CPen* old = gdc->SelectObject(&local);
  for (GObject* o : objects) {
    if (o && o->GetVisible() && accept(o)) o->Draw(gdc);
  }
  gdc->SelectObject(old);
}

// The points that shape a curve of the layer without lying on it.
std::unordered_set<const GObject*> FreePoints(GLayer* layer) {
  std::unordered_set<const GObject*> free;
  for (GObject* o : layer->GetObjects()) {
    // Objects that are not curves, and curves without a source record, add nothing to the set.
    GCurveSource* record = o->Is<GCurve>() ? static_cast<GCurve*>(o)->GetCurveSource() : nullptr;
    if (!record) continue;
    for (int i = 0; i < record->GetPointSize(); ++i) {
      // Keyed by address, so a point shared by several curves is in the set as soon as one of them
      // holds it as free.
      if (record->IsFreePoint(i)) free.insert(record->GetAtPoint(i));
    }
  }
  return free;
}

// The area centroid of a contour, or the mean of its samples when it has no area.
void Centroid(const GPolyline& contour, double& cx, double& cy) {
  const std::vector<double>& xs = contour.GetXArray();
  const std::vector<double>& ys = contour.GetYArray();
  const int n = contour.GetSize();
  // Here area gathers twice the signed area, so the usual divisor of six times the area becomes 3
  // * area. For the unit square from (0,0), area is 2 and sx is 3, which gives cx = 3 / 6 = 0.5.
  // The sign cancels, so a clockwise contour gives the same centre.
  double area = 0, sx = 0, sy = 0, mx = 0, my = 0;
  for (int i = 0; i < n; ++i) {
    const int next = i + 1 < n ? i + 1 : 0;
    const double x0 = xs[i], y0 = ys[i];
    const double x1 = xs[next], y1 = ys[next];
    const double cross = x0 * y1 - x1 * y0;
    area += cross;
    sx += (x0 + x1) * cross;
    sy += (y0 + y1) * cross;
    mx += x0;
    my += y0;
  }
  // A contour that is nearly a line would divide by almost zero, so the mean is used instead. The
  // mean divides by n, so callers must not pass an empty contour.
  if (std::abs(area) > 1e-9) {
    cx = sx / (3 * area);
    cy = sy / (3 * area);
  } else {
    cx = mx / n;
    cy = my / n;
  }
}
}  // namespace

// The layer's frame is restored before its pieces are painted, since each piece attaches its own.
// Only a piece held directly by a layer can be painted as current.
void GDocumentPainter::Paint(GDocument* document, GDC* gdc) {
  if (!document || !gdc) return;
  for (int i = 0; i < document->GetLayerCount(); ++i) {
    GLayer* layer = document->GetLayer(i);
    gdc->SaveCoord();
    gdc->Attach(layer->GetCoordinate());
    PaintLines(layer, gdc);
    PaintObjects(layer, gdc);
    PaintPoints(layer, gdc);
    gdc->RestoreCoord();
    for (GPattern* piece : layer->GetPatterns()) PaintPiece(piece, gdc, piece == document->GetCurrPattern());
  }
}

// A hidden piece hides the pieces it holds as well. A piece outside the painted area does not: its
// inner pieces are still visited and tested one by one, because the measurement leaves them out.
void GDocumentPainter::PaintPiece(GPattern* piece, GDC* gdc, bool current) {
  if (!piece->GetVisible()) return;
  if (ReachesPaintedArea(piece, gdc)) PaintPieceItself(piece, gdc, current);
  for (GPattern* inner : piece->GetPatterns()) PaintPiece(inner, gdc, false);
}

// Whatever is drawn here must also be measured in MeasurePiece; otherwise a piece could be skipped
// while part of it still reaches the painted area.
void GDocumentPainter::PaintPieceItself(GPattern* piece, GDC* gdc, bool current) {
  gdc->SaveCoord();
  gdc->Attach(piece->GetCoordinate());
  // The outline edges' lines lie under the outline; lines inside the piece stay visible.
  PaintLines(piece, gdc);
  // The graded sizes (the nest), under the base outline.
  piece->DrawMarkOutline(gdc);
  CPen outline(PS_SOLID, current ? 3 : 2, kOutlineColor);
  CPen* old = gdc->SelectObject(&outline);
  // The qualified name calls GOutline's own Draw directly, bypassing any override in the piece's
  // class.
  piece->GOutline::Draw(gdc);
  CPen grainLine(PS_SOLID, 1, kGrainLineColor);
  // The pen returned here is the outline pen, so it is ignored; old still holds the caller's pen,
  // which goes back before both local pens end.
  gdc->SelectObject(&grainLine);
  piece->GetSiLiu().Draw(gdc, *piece);
  gdc->SelectObject(old);
  PaintAnnotations(piece, gdc);
  PaintObjects(piece, gdc);
  PaintPoints(piece, gdc);
  PaintPieceName(piece, gdc);
  gdc->RestoreCoord();
}

void GDocumentPainter::PaintLines(GLayer* layer, GDC* gdc) {
  DrawEach(gdc, CPen(PS_SOLID, 1, kLineColor), layer->GetObjects(), [](GObject* o) { return o->Is<GLine>(); });
}

// The filters are meant to give each object one style: curves and cut lines are kept out of the
// plain polyline pass, and the last pass takes only what is neither point, line nor polyline.
void GDocumentPainter::PaintObjects(GLayer* layer, GDC* gdc) {
  const auto& objects = layer->GetObjects();
  DrawEach(gdc, CPen(PS_SOLID, 1, kCurveColor), objects, [](GObject* o) { return o->Is<GCurve>(); });
  DrawEach(gdc, CPen(PS_SOLID, 1, kPolylineColor), objects, [](GObject* o) {
    return o->Is<GPolyline>() && !o->Is<GCurve>() && !o->Is<GSewOutline>();
  });
  // A sewn piece's cut line, around its outline (the sewing line).
  DrawEach(gdc, CPen(PS_SOLID, 2, kCutLineColor), objects, [](GObject* o) { return o->Is<GSewOutline>(); });
  // Values, formulas and any other kinds draw themselves in the name colour.
  DrawEach(gdc, CPen(PS_SOLID, 1, kNameColor), objects, [](GObject* o) {
    return !o->Is<GPoint>() && !o->Is<GLine>() && !o->Is<GPolyline>();
  });
}

void GDocumentPainter::PaintPoints(GLayer* layer, GDC* gdc) {
  const std::unordered_set<const GObject*> free = FreePoints(layer);
  const auto& objects = layer->GetObjects();
  auto isPoint = [](GObject* o) { return o->Is<GPoint>(); };
  // Ordinary points go first and free points second, so a free point's paler mark lies on top
  // where two coincide.
  DrawEach(gdc, CPen(PS_SOLID, 1, kPointColor), objects, [&](GObject* o) { return isPoint(o) && !free.count(o); });
  DrawEach(gdc, CPen(PS_SOLID, 1, kFreePointColor), objects, [&](GObject* o) { return isPoint(o) && free.count(o); });
  CPen pen(PS_SOLID, 1, kNameColor);
  CPen* old = gdc->SelectObject(&pen);
  // The offsets are converted from device pixels to logical lengths, so names keep the same
  // distance from their points on screen at any zoom. The vertical offset is 4 + 10 = 14 pixels,
  // and adding it moves up because logical y grows upwards.
  const double dx = gdc->DToLLen(kNameOffset);
  const double dy = gdc->DToLLen(kNameOffset + 10.0);
  for (GObject* o : objects) {
    if (!isPoint(o) || !o->GetVisible() || o->GetName().IsEmpty()) continue;
    const auto* p = static_cast<const GPoint*>(o);
    gdc->DrawText(p->x + dx, p->y + dy, p->GetName());
  }
  gdc->SelectObject(old);
}

void GDocumentPainter::PaintAnnotations(GPattern* piece, GDC* gdc) {
  auto any = [](GObject*) { return true; };
  // Copies the results of an indexed getter into a list of GObject pointers, so that DrawEach can
  // serve all four kinds of annotation. Null and hidden entries may be in the list; DrawEach
  // passes over them.
  auto collect = [](int count, auto get) {
    std::vector<GObject*> list;
    for (int i = 0; i < count; ++i) list.push_back(get(i));
    return list;
  };
  DrawEach(gdc, CPen(PS_DASH, 1, kPlyColor),
           collect(piece->GetPlyCount(), [piece](int i) { return piece->GetPly(i); }), any);
  DrawEach(gdc, CPen(PS_DASH, 1, kPleatColor),
           collect(piece->GetPleatCount(), [piece](int i) { return piece->GetPleat(i); }), any);
  DrawEach(gdc, CPen(PS_DASHDOT, 1, kFlagColor),
           collect(piece->GetFlagLineCount(), [piece](int i) { return piece->GetFlagLine(i); }), any);
  DrawEach(gdc, CPen(PS_SOLID, 2, kFlagColor),
           collect(piece->GetFlagPointCount(), [piece](int i) { return piece->GetFlagPoint(i); }), any);
}

// The size check also protects Centroid from dividing by zero samples. MeasurePiece calls this
// too, with the measuring context, so the name's place is worked out the same way in both.
void GDocumentPainter::PaintPieceName(GPattern* piece, GDC* gdc) {
  if (piece->GetSize() == 0 || piece->GetName().IsEmpty()) return;
  double cx, cy;
  Centroid(*piece, cx, cy);
  CPen pen(PS_SOLID, 1, kPieceNameColor);
  CPen* old = gdc->SelectObject(&pen);
  gdc->DrawText(cx, cy, piece->GetName());
  gdc->SelectObject(old);
}

bool GDocumentPainter::ReachesPaintedArea(GPattern* piece, GDC* gdc) {
  double left, top, right, bottom;
  if (!gdc->GetPaintedArea(left, top, right, bottom)) return true;
  GExtentDC extent;
  // The same zoom and pan make the measured box comparable with the painted area, both being in
  // device pixels.
  extent.SetView(gdc->GetZoom(), gdc->GetPanX(), gdc->GetPanY());
  extent.Attach(piece->GetCoordinate());
  MeasurePiece(piece, extent);
  double boxLeft, boxTop, boxRight, boxBottom;
  // No box means that the piece draws nothing itself, so there is nothing to paint.
  if (!extent.DeviceBox(boxLeft, boxTop, boxRight, boxBottom)) return false;
  // Boxes that only touch count as overlapping. A box from 90 to 120 across a window from 0 to 100
  // passes the horizontal test, as 90 <= 100 and 120 >= 0.
  return boxLeft <= right && boxRight >= left && boxTop <= bottom && boxBottom >= top;
}

// The order does not matter here, since only the joint extent is wanted. Hidden objects are
// skipped just as in painting, so that they do not enlarge the box.
void GDocumentPainter::MeasurePiece(GPattern* piece, GExtentDC& extent) {
  piece->DrawMarkOutline(&extent);
  extent.IncludeSamples(*piece);
  piece->GetSiLiu().Draw(&extent, *piece);
  auto includeVisible = [&extent](GObject* o) {
    if (o && o->GetVisible()) extent.IncludeDrawing(o);
  };
  for (int i = 0; i < piece->GetPlyCount(); ++i) includeVisible(piece->GetPly(i));
  for (int i = 0; i < piece->GetPleatCount(); ++i) includeVisible(piece->GetPleat(i));
  for (int i = 0; i < piece->GetFlagLineCount(); ++i) includeVisible(piece->GetFlagLine(i));
  for (int i = 0; i < piece->GetFlagPointCount(); ++i) includeVisible(piece->GetFlagPoint(i));
  for (GObject* o : piece->GetObjects()) {
    if (!o || !o->GetVisible()) continue;
    extent.IncludeDrawing(o);
    // A point's name sits a few device pixels from it: the reach of a text covers that.
    if (!o->GetName().IsEmpty() && o->Is<GPoint>()) {
      const auto* p = static_cast<const GPoint*>(o);
      extent.DrawText(p->x, p->y, p->GetName());
    }
  }
  PaintPieceName(piece, &extent);
}
