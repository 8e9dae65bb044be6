// The cutting-room DXF export, read back with the DXF library's reader and checked against the
// document it came from: every piece's boundary is its cut line (or outline) within 0.01 mm,
// closed; notches, grain line and drill holes stand where the document has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "ExportChecks.h"
#include "app/GPieceBuilder.h"
#include "exchange/GDxfExport.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GComLine.h"
#include "host/objects/GPoint.h"
#include "host/sources/GInnerFlagSource.h"
#include "host/sources/GOutlineSource.h"

namespace {

using namespace ExportChecks;

// The point the flag stands at, from its record.
const GPoint* FlagPointOf(const GComLine& flag) {
  const GSource* record = flag.GetSource();
  return record ? dynamic_cast<const GPoint*>(record->GetAtSrc(record->GetSrcCount() - 1)) : nullptr;
}

void ExpectPieceMarks(const GPattern& piece, const DxfBlock& block) {
  GPoint head, end;
  piece.GetSiLiuLine(head, end);
  ASSERT_EQ(block.Lines(GAamaLayer::GrainLine).size(), 1u);
  const DxfLine grain = block.Lines(GAamaLayer::GrainLine).front();
  EXPECT_LE((grain.start - GVec2{head.x * kMm, head.y * kMm}).Length(), kTolerance);
  EXPECT_LE((grain.end - GVec2{end.x * kMm, end.y * kMm}).Length(), kTolerance);

  const std::vector<GVec2> boundary = block.Polylines(GAamaLayer::Boundary).front().points;
  const std::vector<DxfLine>& notches = block.Lines(GAamaLayer::Notches);
  const std::vector<GVec2>& drills = block.Points(GAamaLayer::DrillHoles);
  size_t outer = 0, inner = 0;
  for (int i = 0; i < piece.GetFlagPointCount(); ++i) {
    const GComLine* flag = piece.GetFlagPoint(i);
    const GPoint* at = FlagPointOf(*flag);
    ASSERT_NE(at, nullptr);
    const GVec2 p{at->x * kMm, at->y * kMm};
    if (flag->GetSource()->Is<GInnerFlagSource>()) {
      ++inner;
      EXPECT_TRUE(std::any_of(drills.begin(), drills.end(), [&](GVec2 d) { return (d - p).Length() <= kTolerance; }))
          << "no drill hole at (" << p.x << ", " << p.y << ")";
      continue;
    }
    ++outer;
    // A notch starts on the boundary and runs in the flag's direction, on the line through the
    // flag's point.
    const GVec2 direction = GVec2{flag->GetX(1) - flag->GetX(0), flag->GetY(1) - flag->GetY(0)}.Unit();
    const bool found = std::any_of(notches.begin(), notches.end(), [&](const DxfLine& n) {
      const GVec2 d = (n.end - n.start).Unit();
      return ToClosed(n.start, boundary) <= kTolerance && (d - direction).Length() <= 1e-9 &&
             std::abs(d.Cross(p - n.start)) <= kTolerance;
    });
    EXPECT_TRUE(found) << "no notch on the boundary in line with (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(notches.size(), outer);
  EXPECT_EQ(drills.size(), inner);
}

struct ExportCase {
  std::string example;
  GDxfLayout layout;
};

// Every example (its script, or its document alone) in AAMA, and two ungraded ones in ASTM.
std::vector<ExportCase> EveryExample() {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VEXA_SOURCE_DIR) / "examples")) {
    const std::string extension = entry.path().extension().string();
    if (extension == ".vxs" || extension == ".vxd") names.insert(entry.path().stem().string());
  }
  std::vector<ExportCase> cases;
  for (const std::string& name : names) cases.push_back({name, GDxfLayout::Aama});
  cases.push_back({"flag", GDxfLayout::Astm});
  cases.push_back({"seam-allowance", GDxfLayout::Astm});
  return cases;
}

class ExportOfExample : public testing::TestWithParam<ExportCase> {};

// Every piece of a document (the base size of a graded one in AAMA): one block, inserted at
// the piece's frame, with its boundary, marks and name.
TEST_P(ExportOfExample, BoundaryAndMarksStandWhereTheDocumentHasThem) {
  ExportedExample example(GetParam().example);
  DxfReadBack file = example.Export(GetParam().layout);
  const std::vector<GPattern*> pieces = example.Pieces();
  ASSERT_FALSE(pieces.empty());
  ASSERT_EQ(file.inserts.size(), pieces.size());
  for (size_t i = 0; i < pieces.size(); ++i) {
    const GPattern& piece = *pieces[i];
    SCOPED_TRACE(piece.GetName().str());
    const DxfInsert& insert = file.inserts[i];
    EXPECT_LE((insert.at - GVec2{piece.GetCoordinate().x * kMm, piece.GetCoordinate().y * kMm}).Length(), kTolerance);
    EXPECT_DOUBLE_EQ(insert.angle, piece.GetCoordinate().angle);
    const DxfBlock& block = file.blocks.at(insert.block);
    ASSERT_EQ(block.Polylines(GAamaLayer::Boundary).size(), 1u);
    const DxfPolyline& boundary = block.Polylines(GAamaLayer::Boundary).front();
    EXPECT_TRUE(boundary.closed);
    const GSewOutline* sew = piece.GetPatternSew();
    EXPECT_TRUE(SameClosedLine(boundary.points, SamplesMm(sew ? static_cast<const GPolyline&>(*sew) : piece)));
    if (sew) {
      ASSERT_EQ(block.Polylines(GAamaLayer::SewLines).size(), 1u);
      EXPECT_TRUE(SameClosedLine(block.Polylines(GAamaLayer::SewLines).front().points, SamplesMm(piece)));
    } else {
      EXPECT_TRUE(block.Polylines(GAamaLayer::SewLines).empty());
    }
    EXPECT_TRUE(block.HasText("Piece Name: " + piece.GetName().str()));
    ExpectPieceMarks(piece, block);
  }
  EXPECT_NE(std::find(file.modelTexts.begin(), file.modelTexts.end(), "Units: METRIC"), file.modelTexts.end());
}

INSTANTIATE_TEST_SUITE_P(Examples, ExportOfExample, testing::ValuesIn(EveryExample()),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                           std::string name = info.param.example;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name + (info.param.layout == GDxfLayout::Aama ? "_aama" : "_astm");
                         });

// The outline's points, the flag lines and the piece's texts, on the sample with a placket line.
TEST(ExportOfSample, PointsInternalLinesAndTextsComeFromThePiece) {
  ExportedExample example("sample");
  example.Play("tool placket\npiece Bodice\nclick A\nmove B\nanswer 2.5\nclick B\n");
  DxfReadBack file = example.Export(GDxfLayout::Aama);
  const std::vector<GPattern*> pieces = example.Pieces();
  ASSERT_EQ(file.inserts.size(), pieces.size());
  int flagLines = 0;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const GPattern& piece = *pieces[i];
    SCOPED_TRACE(piece.GetName().str());
    const DxfBlock& block = file.blocks.at(file.inserts[i].block);
    const auto near = [](const std::vector<GVec2>& points, GVec2 p) {
      return std::any_of(points.begin(), points.end(), [&](GVec2 q) { return (q - p).Length() <= kTolerance; });
    };
    const GOutlineSource* outline = piece.GetOutlineSource();
    ASSERT_NE(outline, nullptr);
    for (int m = 0; m < outline->GetMemberCount(); ++m) {
      const GObject* member = outline->GetAtSrc(m);
      if (!member->Is<GPoint>()) continue;
      const GPoint& point = *static_cast<const GPoint*>(member);
      EXPECT_TRUE(near(block.Points(GAamaLayer::TurnPoints), {point.x * kMm, point.y * kMm})) << point.GetName().str();
    }
    // Curve points lie on the sew line (the outline), at none of the turn points.
    for (const GVec2& p : block.Points(GAamaLayer::CurvePoints)) {
      EXPECT_LE(ToClosed(p, SamplesMm(piece)), kTolerance);
      EXPECT_FALSE(near(block.Points(GAamaLayer::TurnPoints), p));
    }
    const std::vector<DxfPolyline>& lines = block.Polylines(GAamaLayer::InternalLines);
    ASSERT_EQ(lines.size(), static_cast<size_t>(piece.GetFlagLineCount()));
    for (int f = 0; f < piece.GetFlagLineCount(); ++f, ++flagLines) {
      EXPECT_FALSE(lines[static_cast<size_t>(f)].closed);
      const std::vector<GVec2> expected = SamplesMm(*piece.GetFlagLine(f));
      ASSERT_EQ(lines[static_cast<size_t>(f)].points.size(), expected.size());
      for (size_t k = 0; k < expected.size(); ++k) {
        EXPECT_LE((lines[static_cast<size_t>(f)].points[k] - expected[k]).Length(), kTolerance);
      }
    }
    EXPECT_TRUE(block.HasText("Quantity: 1"));
    EXPECT_TRUE(block.HasText("Category: shell fabric"));
  }
  EXPECT_EQ(flagLines, 1) << "the placket line";
}

// A piece with no boundary to cut (its outline collapsed to a line) is left out and named;
// the others are exported.
TEST(ExportOfPieces, APieceWithoutABoundaryIsLeftOutAndNamed) {
  GDocument document;
  GPieceBuilder square(document, "Square", GCoordinate(0, 0, 0));
  square.Outline(
      {square.Point("a", 0, 0), square.Point("b", 10, 0), square.Point("c", 10, 10), square.Point("d", 0, 10)});
  GPieceBuilder flat(document, "Flat", GCoordinate(20, 0, 0));
  flat.Outline({flat.Point("a", 0, 0), flat.Point("b", 10, 0)});
  // Finite in cm, beyond a double in mm.
  GPieceBuilder huge(document, "Huge", GCoordinate(0, 0, 0));
  huge.Outline({huge.Point("a", 0, 0), huge.Point("b", 1e308, 0), huge.Point("c", 0, 1e308)});
  GPieceBuilder far(document, "Far", GCoordinate(1e308, 0, 0));
  far.Outline({far.Point("a", 0, 0), far.Point("b", 1, 0), far.Point("c", 0, 1)});
  document.RebuildAll();
  const GExchangeDocument pieces = GExchangePieces::Collect(document);
  ASSERT_EQ(pieces.pieces.size(), 1u);
  EXPECT_EQ(pieces.pieces.front().name, "Square");
  const std::string reason = "\": no closed boundary of three points or more with every coordinate finite in mm";
  EXPECT_EQ(pieces.skipped,
            (std::vector<std::string>{"piece \"Flat" + reason, "piece \"Huge" + reason, "piece \"Far" + reason}));
}

TEST(DxfText, EscapesWhatAFileCannotCarryPlainly) {
  const struct {
    const char* given;
    const char* written;
  } cases[] = {
      {"Front", "Front"},    {"镜像", "\\U+955C\\U+50CF"}, {"a\nb\rc\td", "a b c d"}, {"caf\xC3\xA9", "caf\\U+00E9"},
      {"bad \xC3", "bad ?"}, {"\xF0\x9F\x98\x80", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(GDxfExport::DxfText(c.given), c.written) << c.given;
  // A long name is cut whole characters before the limit.
  EXPECT_EQ(GDxfExport::DxfText(std::string(300, 'x')), std::string(GDxfExport::kMaxTextBytes, 'x'));
  std::string wide;
  for (int i = 0; i < 100; ++i) wide += "\xC3\xA9";
  EXPECT_EQ(GDxfExport::DxfText(wide).size(), 35u * 7u);  // 35 escapes "\\U+00E9"
}

}  // namespace
