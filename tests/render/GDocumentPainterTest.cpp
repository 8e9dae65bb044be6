// What a document drawing holds: each part of a piece in the piece's frame with its own pen,
// names beside their points, and nothing of invisible objects.
#include "render/GDocumentPainter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/GPieceBuilder.h"
#include "app/GSampleDocument.h"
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

namespace {
constexpr double kAreaWidth = 400, kAreaHeight = 300;

// A recording of the document at the default zoom with global (panX, panY) at the top left
// corner; with `windowed`, the DC paints the window of kAreaWidth x kAreaHeight pixels only.
void Record(GDocument& doc, GRecordingDC& dc, double panX, double panY, bool windowed) {
  dc.SetView(GDC::kDefaultZoom, panX, panY);
  if (windowed) dc.SetPaintedArea(0, 0, kAreaWidth, kAreaHeight);
  GDocumentPainter::Paint(&doc, &dc);
}

// The outlines drawn, by the x of their first global point.
std::vector<double> OutlineStarts(const GRecordingDC& dc) {
  std::vector<double> starts;
  for (const GRecordedPrimitive* p : dc.OfKind(GPrimitiveKind::Polygon)) {
    if (p->pen.GetColor() == GDocumentPainter::kOutlineColor) starts.push_back(p->global.front().x);
  }
  return starts;
}

// A primitive told by what it draws where, to compare two recordings.
std::string Key(const GRecordedPrimitive& p) {
  std::string key = std::to_string(static_cast<int>(p.kind)) + " " + p.text + " " + std::to_string(p.pen.GetColor());
  for (const auto& point : p.global) key += " " + std::to_string(point.x) + "," + std::to_string(point.y);
  return key;
}
}  // namespace

TEST(DocumentPainterTest, AWindowedDcGetsEveryPieceThatReachesIntoItAndNoneWhollyOutside) {
  GApplicationState::Reset();
  GDocument doc;
  // The window shows x 0..40 cm, y 30..0 cm at the default zoom.
  auto piece = [&doc](const char* name, const GCoordinate& frame, std::vector<std::pair<double, double>> corners) {
    GPieceBuilder build(doc, name, frame);
    std::vector<GObject*> points;
    for (const auto& [x, y] : corners) points.push_back(build.Point("P", x, y));
    build.Outline(points);
    return build;
  };
  const std::vector<std::pair<double, double>> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  piece("inside", GCoordinate(5, 5), square);
  piece("straddling", GCoordinate(38, 5), square);  // 2 cm of it in the window, 8 cm over its edge
  piece("outside", GCoordinate(300, 5), square);    // far right of the window
  // Its outline lies below the window; an inner point of it lies in the window.
  piece("reaching point", GCoordinate(12, -100), {{0, 0}, {10, 0}, {10, 10}}).Point("inner", 5, 110);
  // Turned half round about a far origin: its local coordinates lie far outside the window,
  // its global ones inside.
  piece("turned", GCoordinate(200, 200, 180), {{170, 180}, {190, 180}, {190, 195}});
  doc.AutoCreateAll();

  GRecordingDC windowed, whole;
  Record(doc, windowed, 0, 30, true);
  Record(doc, whole, 0, 30, false);
  EXPECT_EQ(OutlineStarts(whole).size(), 5u);
  const std::vector<double> drawn = OutlineStarts(windowed);
  auto has = [&drawn](double x) { return std::find(drawn.begin(), drawn.end(), x) != drawn.end(); };
  EXPECT_TRUE(has(5));    // inside
  EXPECT_TRUE(has(38));   // straddling the edge
  EXPECT_FALSE(has(300)); // wholly outside
  EXPECT_TRUE(has(12));   // its inner point in the window
  // The turned piece's first corner (170, 180) lies at global (30, 20).
  EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [](double x) { return std::abs(x - 30) < 1e-9; }));
  EXPECT_EQ(drawn.size(), 4u);
}

TEST(DocumentPainterTest, AWindowedDcGetsEveryPrimitiveOfTheSampleThatReachesIntoIt) {
  GApplicationState::Reset();
  GDocument doc;
  GSampleDocument::Build(doc);
  GRecordingDC whole;
  Record(doc, whole, 0, 0, false);
  double minX, minY, maxX, maxY;
  ASSERT_TRUE(whole.GetBounds(minX, minY, maxX, maxY));
  int windowsLeavingPieces = 0;
  // Windows over and around the sample, a few centimetres apart, each compared with the
  // drawing of the whole document.
  for (double panX = minX - 45; panX <= maxX + 5; panX += 7) {
    for (double panY = minY - 5; panY <= maxY + 35; panY += 7) {
      GRecordingDC windowed, all;
      Record(doc, windowed, panX, panY, true);
      Record(doc, all, panX, panY, false);
      std::multiset<std::string> kept;
      for (const GRecordedPrimitive& p : windowed.GetPrimitives()) kept.insert(Key(p));
      for (const GRecordedPrimitive& p : all.GetPrimitives()) {
        double left = INFINITY, top = INFINITY, right = -INFINITY, bottom = -INFINITY;
        for (const auto& point : p.global) {
          double dx, dy;
          all.GlobalToDevice(point.x, point.y, dx, dy);
          left = std::min(left, dx - p.radius * GDC::kDefaultZoom);
          right = std::max(right, dx + p.radius * GDC::kDefaultZoom);
          top = std::min(top, dy - p.radius * GDC::kDefaultZoom);
          bottom = std::max(bottom, dy + p.radius * GDC::kDefaultZoom);
        }
        const bool reaches = left <= kAreaWidth && right >= 0 && top <= kAreaHeight && bottom >= 0;
        if (!reaches) continue;
        const auto found = kept.find(Key(p));
        ASSERT_NE(found, kept.end()) << "left out at pan " << panX << ", " << panY << ": " << Key(p);
        kept.erase(found);
      }
      if (windowed.GetPrimitives().size() < all.GetPrimitives().size()) ++windowsLeavingPieces;
    }
  }
  EXPECT_GT(windowsLeavingPieces, 0);
}
