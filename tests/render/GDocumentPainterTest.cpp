// What a document drawing holds: each part of a piece in the piece's frame with its own pen,
// names beside their points, and nothing of invisible objects.
#include "render/GDocumentPainter.h"

#include <gtest/gtest.h>

#include "app/GPieceBuilder.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/objects/GComLine.h"
#include "host/toolbase/GApplicationState.h"
#include "render/GRecordingDC.h"

namespace {
// Gives the corners in order around the square, starting at (x, y): Square(4, 1, 2) runs (4, 1),
// (6, 1), (6, 3), (4, 3).
GOutline* Square(double x, double y, double side) {
  auto* outline = new GOutline;
  outline->SetPoints({x, x + side, x + side, x}, {y, y, y + side, y + side});
  return outline;
}
}  // namespace

TEST(DocumentPainterTest, PiecePartsAreDrawnInThePieceFrameWithTheirPens) {
  GApplicationState::Reset();
  GDocument doc;
  // Neither at the origin nor unrotated, so a part drawn in global coordinates by mistake would
  // fail the frame check on the primitives below.
  const GCoordinate frame(50, 10, 30);
  GPieceBuilder build(doc, "P", frame);
  GPoint* a = build.Point("A", 0, 0);
  GPoint* b = build.Point("B", 10, 0);
  GPoint* c = build.Point("C", 10, 10);
  GPoint* hidden = build.Point("hidden", 5, 5);
  // This point is in the piece but not in its outline. It must add nothing to the counts of marks
  // and names further down.
  hidden->SetVisible(FALSE);
  GPattern* piece = build.Outline({a, b, c});
  piece->AddPly(Square(1, 1, 2));
  piece->AddPleat(Square(4, 1, 2));
  auto* flag = new GComLine;
  flag->SetPoints({10, 11}, {5, 5});
  piece->AddFlagPoint(flag);
  auto* flagLine = new GPolyline;
  flagLine->SetPoints({0, 5}, {1, 1});
  piece->AddFlagLine(flagLine);
  // The records are evaluated before painting, since the painter is handed the document as it
  // stands.
  doc.AutoCreateAll();

  GRecordingDC dc;
  GDocumentPainter::Paint(&doc, &dc);
  // Outline, ply and pleat are all recorded as polygons, so the pen colour is what tells them
  // apart.
  auto withColour = [&dc](GPrimitiveKind kind, COLORREF colour) {
    std::vector<const GRecordedPrimitive*> found;
    for (const GRecordedPrimitive* p : dc.OfKind(kind)) {
      if (p->pen.GetColor() == colour) found.push_back(p);
    }
    return found;
  };
  const auto outline = withColour(GPrimitiveKind::Polygon, GDocumentPainter::kOutlineColor);
  ASSERT_EQ(outline.size(), 1u);
  EXPECT_EQ(outline[0]->pen.GetWidth(), 2);  // no current piece: the plain outline pen
  const auto plies = withColour(GPrimitiveKind::Polygon, GDocumentPainter::kPlyColor);
  const auto pleats = withColour(GPrimitiveKind::Polygon, GDocumentPainter::kPleatColor);
  ASSERT_EQ(plies.size(), 1u);
  ASSERT_EQ(pleats.size(), 1u);
  EXPECT_EQ(plies[0]->pen.GetStyle(), PS_DASH);
  // One polyline comes from the flag added with AddFlagPoint and one from the flag line; both use
  // the same colour.
  EXPECT_EQ(withColour(GPrimitiveKind::Polyline, GDocumentPainter::kFlagColor).size(), 2u);
  EXPECT_EQ(withColour(GPrimitiveKind::Line, GDocumentPainter::kLineColor).size(), 3u);  // A-B, B-C, C-A
  // A, B and C have marks; a fourth would mean that the hidden point was drawn.
  EXPECT_EQ(dc.Count(GPrimitiveKind::PointMark), 3);
  for (const GRecordedPrimitive& p : dc.GetPrimitives()) EXPECT_EQ(p.frame, frame);

  // Names sit beside their points; the hidden point has neither mark nor name.
  std::vector<std::string> texts;
  for (const GRecordedPrimitive* t : dc.OfKind(GPrimitiveKind::Text)) texts.push_back(t->text);
  // The comparison also fixes the drawing order: the point names as they were built, then the
  // piece's name.
  EXPECT_EQ(texts, (std::vector<std::string>{"A", "B", "C", "P"}));
  // Index 1 is B in that order. Its local position can be compared with b directly because both
  // are in the piece's frame; the name must lie up and to the right, less than one unit away in x.
  const GRecordedPrimitive* nameB = dc.OfKind(GPrimitiveKind::Text)[1];
  EXPECT_GT(nameB->local[0].x, b->x);
  EXPECT_GT(nameB->local[0].y, b->y);
  EXPECT_LT(nameB->local[0].x - b->x, 1.0);
}
