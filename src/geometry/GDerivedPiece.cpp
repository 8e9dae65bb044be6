/*
 * Builds a piece derived from another in three phases. The constructor allocates the piece and its
 * outline record, images and curve copies then go straight into the piece, and SetOutline fills
 * the record before Finish or FinishMoved hands both to the top layer. Curve images get their
 * points through AddPointImage, so points and curves share one list of images already made.
 */
#include "geometry/GDerivedPiece.h"

#include "geometry/GCurveCopy.h"
#include "geometry/GImageMap.h"
#include "geometry/GOutlineEdit.h"
#include "geometry/GOutlineList.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"

GDerivedPiece::GDerivedPiece(GLayer* top, GPattern* source)
    : m_top(top), m_source(source), m_piece(new GPattern(top, source)), m_outline(new GOutlineSource(m_piece)) {}

// Until FinishMoved sets m_finished, both objects belong to this builder. The record goes first
// because it was built on m_piece.
GDerivedPiece::~GDerivedPiece() {
  if (m_finished) return;
  delete m_outline;
  delete m_piece;
}

GObject* GDerivedPiece::AddImage(GObject* member, const GImageMap& map) {
  if (member && member->Is<GPoint>()) return AddPointImage(static_cast<GPoint*>(member), map);
  if (member && member->Is<GCurve>()) return AddCurveImage(static_cast<GCurve*>(member), map);
  return member;
}

GPoint* GDerivedPiece::AddPointImage(GPoint* base, const GImageMap& map) {
  // Both base and map must match: one base under two different maps gets two images.
  for (const PointImage& made : m_pointImages) {
    if (made.base == base && made.map == map) return made.image;
  }
  auto* image = new GPoint(base->x, base->y);
  m_pointImages.push_back({base, map, image});
  GSource* record = map.NewPointRecord(image, base);
  m_piece->AddPoint(image);
  m_piece->AddSource(record);
  return image;
}

GCurve* GDerivedPiece::AddCurveImage(GCurve* base, const GImageMap& map) {
  // The callback sends the curve's points through AddPointImage, so a point already imaged under
  // this map is reused, not doubled.
  GCurve* image = CopyCurveImage(m_piece, base, map, [&](GPoint* point) { return AddPointImage(point, map); });
  m_piece->AddCurve(image);
  m_piece->AddSource(image->GetSource());
  return image;
}

GCurve* GDerivedPiece::AddKeyPointCopy(GCurve* curve) { return ::AddKeyPointCopy(m_piece, curve); }

GCurve* GDerivedPiece::AddLinkedCopy(GCurve* curve, GObject* start, GObject* end) {
  GCurve* copy = CopyCurveOnKeyPointsLinked(nullptr, m_piece, curve, start, end);
  m_piece->AddCurve(copy);
  m_piece->AddSource(copy->GetSource());
  return copy;
}

void GDerivedPiece::KeepSplitCurve(GOutlineList& list, int index) { ::KeepSplitCurve(list, index, m_piece); }

void GDerivedPiece::KeepSplitCurveAtEnds(GOutlineList& kept, const GObject* end) {
  const int m = kept.GetSize();
  // With a single entry, the neighbour indices 1 and m - 2 would fall outside the list.
  if (m < 2) return;
  if (kept.At(0) == end) KeepSplitCurve(kept, 1);
  if (kept.At(m - 1) == end) KeepSplitCurve(kept, m - 2);
}

void GDerivedPiece::SetOutline(const GOutlineList& members, const GOutlineList& reference) {
  // Curves are matched to `reference` by index, so both lists must still line up here, before
  // FinishOutlineRecord closes the record.
  RelinkChangedCurves(members, reference);
  for (int k = 0; k < members.GetSize(); ++k) m_outline->Add(members.At(k));
  FinishOutlineRecord(m_outline, m_piece);
}

void GDerivedPiece::Finish(const CString& name, double offset) { FinishMoved(name, offset, offset); }

void GDerivedPiece::FinishMoved(const CString& name, double dx, double dy, const GLayer* placedBy) {
  // A local copy, so the source keeps its place: a frame at x = 10 with dx = 5 puts the piece at x
  // = 15.
  GCoordinate frame = (placedBy ? placedBy : m_source)->GetCoordinate();
  frame.x += dx;
  frame.y += dy;
  m_piece->SetCoordinate(frame);
  m_piece->SetName(name);
  m_top->AddPattern(m_piece);
  m_top->AddSource(m_outline);
  JoinSourceGroups(m_top, m_source, m_piece);
  m_finished = true;
}

void GDerivedPiece::JoinSourceGroups(GLayer* top, GPattern* source, GPattern* piece) {
  for (int i = 0; i < top->GetGroupCount(); ++i) {
    GPatternGroup* group = top->GetGroup(i);
    if (group->FindPattern(source)) group->AddPattern(piece);
  }
}
