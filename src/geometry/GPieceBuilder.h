// Builds a pattern piece in a few lines, with the structure the tools make: named points,
// curves with their GCurveSource (and a GCurveFreePointSource for each shaping point, tying it
// to the key points beside it, as the curve builders do), an outline record over the points and curves (closed by
// repeating its first element) and a GLine with its GLineSource for every straight edge.
// Used by the sample document, test fixtures and the DXF importer.
#pragma once
#include <utility>
#include <vector>

// Callers pass points and curves where GObject* is taken: the full types make them convert.
#include "host/objects/GCoordinate.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "platform/CString.h"

class GCurveSource;
class GLine;
class GDocument;
class GPattern;

class GPieceBuilder {
 public:
  // Curve point types: key points (the curve passes through them) and free shaping points.
  static constexpr double kKey = 0.0;
  static constexpr double kFree = 6.0;

  // A new piece named `name` on the document's top layer, placed by `frame`.
  GPieceBuilder(GDocument& document, const CString& name, const GCoordinate& frame);

  // A point of the piece, in the piece's coordinates.
  GPoint* Point(const CString& name, double x, double y);
  // A curve through the points with their types; inner points must be made with FreePoint.
  GCurve* Curve(const CString& name, const std::vector<std::pair<GPoint*, double>>& points);
  // A point that belongs to a curve but not to the outline (a shaping point, or a key point
  // inside the curve).
  GPoint* FreePoint(const CString& name, double x, double y);
  // A straight line between two points of the piece, with its record (an internal line).
  GLine* Line(GPoint* from, GPoint* to);
  // The outline record over the elements in order (points, and curves between their end
  // points); adds the lines of the straight edges and returns the finished piece.
  GPattern* Outline(const std::vector<GObject*>& elements);

 private:
  void TieFreePoints(const GCurveSource& record);

  GDocument& m_document;
  GPattern* m_piece;
};
