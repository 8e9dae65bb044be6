/*
 * Assembles a piece directly in the document: the constructor puts it on the top layer at once,
 * and each later call adds its objects to that piece. Points have to exist first, since curves,
 * lines and the outline refer to them by pointer. Outline comes last, because it ties the elements
 * together and returns the piece.
 */
#include "geometry/GPieceBuilder.h"

#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "host/sources/GCurveFreePointSource.h"
#include "host/sources/GLineSource.h"
#include "host/sources/GOutlineSource.h"

GPieceBuilder::GPieceBuilder(GDocument& document, const CString& name, const GCoordinate& frame)
    : m_document(document), m_piece(new GPattern(document.GetTopLayer())) {
  m_piece->SetName(name);
  m_piece->SetCoordinate(frame);
  document.GetTopLayer()->AddPattern(m_piece);
}

GPoint* GPieceBuilder::Point(const CString& name, double x, double y) {
  auto* point = new GPoint(x, y);
  point->SetName(name);
  m_piece->AddPoint(point);
  return point;
}

GPoint* GPieceBuilder::FreePoint(const CString& name, double x, double y) {
  auto* point = new GPoint(x, y);
  point->SetName(name);
  // The only difference from Point: the point is registered through AddFreePoint.
  m_piece->AddFreePoint(point);
  return point;
}

GCurve* GPieceBuilder::Curve(const CString& name, const std::vector<std::pair<GPoint*, double>>& points) {
  auto* curve = new GCurve;
  curve->SetName(name);
  auto* record = new GCurveSource(curve);
  for (const auto& [point, type] : points) record->Add(point, type);
  m_piece->AddCurve(curve);
  m_piece->AddSource(record);
  record->Update();
  TieFreePoints(*record);
  return curve;
}

// As the curve builders do: each shaping point keeps its place relative to the key points
// before and after it (the curve's ends count as key points).
void GPieceBuilder::TieFreePoints(const GCurveSource& record) {
  const int n = record.GetPointSize();
  // Counting both ends as keys also keeps the two searches below inside 0 to n - 1, whatever types
  // the ends were given.
  auto isKey = [&](int i) { return i == 0 || i == n - 1 || record.IsKeyPoint(i); };
  for (int i = 0; i < n; ++i) {
    if (isKey(i)) continue;
    // For the types key, free, free, key, points 1 and 2 both get before = 0 and after = 3.
    int before = i - 1, after = i + 1;
    while (!isKey(before)) --before;
    while (!isKey(after)) ++after;
    m_piece->AddSource(new GCurveFreePointSource(record.GetAtPoint(i), record.GetAtPoint(before), record.GetAtPoint(after)));
  }
}

GLine* GPieceBuilder::Line(GPoint* from, GPoint* to) {
  auto* line = new GLine;
  m_piece->AddLine(line);
  m_piece->AddSource(new GLineSource(line, from, to));
  return line;
}

GPattern* GPieceBuilder::Outline(const std::vector<GObject*>& elements) {
  auto* record = new GOutlineSource(m_piece);
  for (GObject* element : elements) record->Add(element);
  // Repeating the first element turns the closing edge into an ordinary pair for the loop below:
  // A, B, C becomes A, B, C, A and gets the lines AB, BC and CA.
  if (!elements.empty()) record->Add(elements.front());
  const int n = record->GetSrcCount();
  for (int i = 0; i + 1 < n; ++i) {
    GObject* a = record->GetAtSrc(i);
    GObject* b = record->GetAtSrc(i + 1);
    // A curve between two points breaks the pair, so no straight line is laid under it.
    if (a->Is<GPoint>() && b->Is<GPoint>()) Line(static_cast<GPoint*>(a), static_cast<GPoint*>(b));
  }
  // Unlike the curve and line records, which go into the piece, the outline record goes to the top
  // layer.
  m_document.GetTopLayer()->AddSource(record);
  record->Update();
  return m_piece;
}
