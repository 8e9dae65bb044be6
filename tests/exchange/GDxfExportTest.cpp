// The cutting-room DXF export, read back with the DXF library's reader and checked against the
// document it came from: every piece's boundary is its cut line (or outline) within 0.01 mm,
// closed; notches, grain line and drill holes stand where the document has them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "DxfReadBack.h"
#include "app/GEventScriptParser.h"
#include "app/GHostSession.h"
#include "app/GSampleDocument.h"
#include "app/GScriptPlayer.h"
#include "app/TempFolder.h"
#include "exchange/GDxfExport.h"
#include "exchange/GExchangePiece.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GComLine.h"
#include "host/objects/GPoint.h"
#include "host/sources/GInnerFlagSource.h"

namespace {

constexpr double kMm = 10.0;         // mm per document unit
constexpr double kTolerance = 0.01;  // mm

std::vector<GVec2> SamplesMm(const GPolyline& line) {
  std::vector<GVec2> points;
  for (int i = 0; i < line.GetSize(); ++i) points.push_back({line.GetX(i) * kMm, line.GetY(i) * kMm});
  return points;
}

double SegmentDistance(GVec2 p, GVec2 a, GVec2 b) {
  const GVec2 d = b - a;
  const double l2 = d.Dot(d);
  const double t = l2 > 0.0 ? std::clamp((p - a).Dot(d) / l2, 0.0, 1.0) : 0.0;
  return (p - (a + d * t)).Length();
}

// Distance from the point to the closed polygon's edges.
double ToClosed(GVec2 p, const std::vector<GVec2>& polygon) {
  double best = std::numeric_limits<double>::infinity();
  for (size_t i = 0; i < polygon.size(); ++i) {
    best = std::min(best, SegmentDistance(p, polygon[i], polygon[(i + 1) % polygon.size()]));
  }
  return best;
}

// Success when every vertex of each polygon lies within the tolerance of the other.
testing::AssertionResult SameClosedLine(const std::vector<GVec2>& actual, const std::vector<GVec2>& expected) {
  if (actual.size() < 3) return testing::AssertionFailure() << "only " << actual.size() << " vertices";
  for (const GVec2& p : actual) {
    const double d = ToClosed(p, expected);
    if (d > kTolerance) return testing::AssertionFailure() << "vertex (" << p.x << ", " << p.y << ") is " << d << " mm off";
  }
  for (const GVec2& p : expected) {
    const double d = ToClosed(p, actual);
    if (d > kTolerance) return testing::AssertionFailure() << "point (" << p.x << ", " << p.y << ") is " << d << " mm away";
  }
  return testing::AssertionSuccess();
}

// The document after an example script (on its own document when it has one, else the sample).
class ExportedExample {
 public:
  explicit ExportedExample(const std::string& name) {
    const std::filesystem::path examples = std::filesystem::path(VEXA_SOURCE_DIR) / "examples";
    const std::filesystem::path given = examples / (name + ".vxd");
    std::string error;
    if (std::filesystem::exists(given)) {
      EXPECT_TRUE(session.Load(given.string(), error)) << error;
    } else {
      GSampleDocument::Build(session.Document());
    }
    session.DocumentOpened();
    const std::filesystem::path script = examples / (name + ".vxs");
    if (!std::filesystem::exists(script)) return;
    std::ifstream in(script);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    GEventScript events;
    EXPECT_TRUE(GEventScriptParser::Parse(text, script.string(), events, error)) << error;
    GScriptPlayer player(session, folder.Root());
    EXPECT_TRUE(player.Play(events, error)) << error;
    session.EndTool();
  }

  // The file in the layout, read back.
  DxfReadBack Export(GDxfLayout layout) {
    std::string dxf, error;
    EXPECT_TRUE(GDxfExport::Write(GExchangePieces::Collect(session.Document()), layout, GDxfHeader{"t", ""}, dxf, error))
        << error;
    DxfReadBack file;
    EXPECT_TRUE(file.Read(dxf));
    return file;
  }

  std::vector<GPattern*> Pieces() { return session.Document().GetTopLayer()->GetPatterns(); }

  TempFolder folder;
  GHostSession session;
};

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
    // A notch starts on the boundary, runs into the piece and on to the flag's point.
    const bool found = std::any_of(notches.begin(), notches.end(), [&](const DxfLine& n) {
      const GVec2 d = (n.end - n.start).Unit();
      const bool towardsPoint = std::abs(d.Cross(p - n.start)) <= kTolerance && d.Dot(p - n.start) >= -kTolerance;
      return ToClosed(n.start, boundary) <= kTolerance && towardsPoint;
    });
    EXPECT_TRUE(found) << "no notch on the boundary towards (" << p.x << ", " << p.y << ")";
  }
  EXPECT_EQ(notches.size(), outer);
  EXPECT_EQ(drills.size(), inner);
}

struct ExportCase {
  const char* example;
  GDxfLayout layout;
};

class ExportOfExample : public testing::TestWithParam<ExportCase> {};

// Every piece of an ungraded document (or the base size of a graded one in AAMA): one block,
// inserted at the piece's frame, with its boundary, marks and name.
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

INSTANTIATE_TEST_SUITE_P(Examples, ExportOfExample,
                         testing::Values(ExportCase{"combine", GDxfLayout::Aama}, ExportCase{"flag", GDxfLayout::Aama},
                                         ExportCase{"flag", GDxfLayout::Astm},
                                         ExportCase{"seam-allowance", GDxfLayout::Astm}),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                           std::string name = info.param.example;
                           std::replace(name.begin(), name.end(), '-', '_');
                           return name + (info.param.layout == GDxfLayout::Aama ? "_aama" : "_astm");
                         });

TEST(DxfText, EscapesWhatAFileCannotCarryPlainly) {
  const struct {
    const char* given;
    const char* written;
  } cases[] = {
      {"Front", "Front"},
      {"镜像", "\\U+955C\\U+50CF"},
      {"a\nb\rc\td", "a b c d"},
      {"caf\xC3\xA9", "caf\\U+00E9"},
      {"bad \xC3", "bad ?"},
      {"\xF0\x9F\x98\x80", "?"},
  };
  for (const auto& c : cases) EXPECT_EQ(GDxfExport::DxfText(c.given), c.written) << c.given;
}

}  // namespace
