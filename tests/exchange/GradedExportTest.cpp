// Graded pieces in the two layouts, checked against the document's nest: ASTM carries every
// size's boundary; AAMA carries the base size with a rule number at each point of the outline,
// and the rule file's shifts take each such point onto the outline of every size.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ExportChecks.h"
#include "app/GDxfExportFile.h"
#include "exchange/GAamaRuleFile.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GCurve.h"
#include "host/objects/GCurveSource.h"
#include "host/objects/GPoint.h"
#include "host/sources/GOutlineSource.h"

namespace {

using namespace ExportChecks;

// Both halves matter to the tests: they dereference the pattern mark for the size names and index
// the nest by size, so a piece that has a mark but an empty nest counts as ungraded.
bool IsGraded(const GPattern& piece) { return piece.GetPatternMark() && piece.GetMarkNest().GetCount() > 0; }

// The blocks inserted for the piece name, by their size text.
std::map<std::string, const DxfBlock*> BlocksOf(const DxfReadBack& file, const std::string& name) {
  // The map points into file.blocks, so the file must outlive it. Two blocks with the same size
  // text collapse into one entry, which the callers notice as a wrong count.
  std::map<std::string, const DxfBlock*> bySize;
  for (const DxfInsert& insert : file.inserts) {
    const DxfBlock& block = file.blocks.at(insert.block);
    if (!block.HasText("Piece Name: " + name)) continue;
    for (const DxfText& text : block.texts) {
      // The prefix must stand at the very start of the text, and its six characters are cut off:
      // "Size: 38" files the block under "38".
      if (text.text.rfind("Size: ", 0) == 0) bySize[text.text.substr(6)] = &block;
    }
  }
  return bySize;
}

// The boundary the document has for size i of the piece: its cut line, or its outline.
std::vector<GVec2> SizeBoundary(const GPattern& piece, int i) {
  // With a sew record the boundary is the cut line and the nest's outline is the sewing line
  // inside it; without one the outline itself is cut. Index i counts sizes as the piece's mark
  // group does.
  const GMarkNest& nest = piece.GetMarkNest();
  return SamplesMm(piece.GetPatternSew() ? *nest.GetCutLineAt(i) : *nest.GetAt(i));
}

TEST(GradedExport, AstmHoldsEverySizeOfTheNest) {
  ExportedExample example("point-grading");
  const DxfReadBack file = example.Export(GDxfLayout::Astm);
  int graded = 0;
  for (const GPattern* piece : example.Pieces()) {
    if (!IsGraded(*piece)) continue;
    ++graded;
    SCOPED_TRACE(piece->GetName().str());
    const std::map<std::string, const DxfBlock*> blocks = BlocksOf(file, piece->GetName().str());
    const GMarkGroup& group = *piece->GetPatternMark();
    // This has to stop the test, because the loop below looks blocks up with at(), which throws on
    // a size that has none.
    ASSERT_EQ(blocks.size(), static_cast<size_t>(group.GetSizeCount()));
    for (int i = 0; i < group.GetSizeCount(); ++i) {
      SCOPED_TRACE(group.GetSizeName(i).str());
      const DxfBlock& block = *blocks.at(group.GetSizeName(i).str());
      // Asserted before front() is used, which is undefined on an empty list.
      ASSERT_EQ(block.Polylines(GAamaLayer::Boundary).size(), 1u);
      EXPECT_TRUE(block.Polylines(GAamaLayer::Boundary).front().closed);
      EXPECT_TRUE(SameClosedLine(block.Polylines(GAamaLayer::Boundary).front().points, SizeBoundary(*piece, i)));
      // Here the boundary compared above was the cut line, so the size's own outline is looked for
      // on the sewing layer.
      if (piece->GetPatternSew()) {
        EXPECT_TRUE(SameClosedLine(block.Polylines(GAamaLayer::SewLines).front().points,
                                   SamplesMm(*piece->GetMarkNest().GetAt(i))));
      }
    }
  }
  // Without this the test would pass with nothing compared if the example lost its grading.
  EXPECT_GT(graded, 0) << "the example grades no piece";
}

// The shifts of a rule stand in the order of the size list: rules[n][i] moves a point numbered n
// from the sample size to sizes[i].
struct RuleTable {
  std::vector<std::string> sizes;
  std::string sample;
  std::map<int, std::vector<GVec2>> rules;
};

// Reads line by line, remembering the last rule heading. While rule is 0 unknown lines are header
// text and are passed over; after a heading each line up to END is one size's shift. So "RULE:
// DELTA 3" followed by "1.5, -2" appends (1.5, -2) to rules[3].
RuleTable ReadRules(const std::string& text) {
  RuleTable table;
  std::istringstream in(text);
  std::string line;
  int rule = 0;
  while (std::getline(in, line)) {
    if (line.rfind("SIZE LIST:", 0) == 0) {
      std::istringstream words(line.substr(10));
      // Splitting at white space works only because size names are written as single words: "Size
      // 40" would count as two sizes, "Size_40" is one.
      for (std::string word; words >> word;) table.sizes.push_back(word);
    } else if (line.rfind("SAMPLE SIZE: ", 0) == 0) {
      table.sample = line.substr(13);
    } else if (line.rfind("RULE: DELTA ", 0) == 0) {
      rule = std::stoi(line.substr(12));
    } else if (rule > 0 && line != "END") {
      GVec2 shift;
      char comma;
      std::istringstream(line) >> shift.x >> comma >> shift.y;
      table.rules[rule].push_back(shift);
    }
  }
  return table;
}

// The points of the piece's outline record and the key points of its curves that lie on it.
std::vector<const GPoint*> OutlinePointsOf(const GPattern& piece) {
  // A point can be listed twice, as a member of the outline and as the end of a curve next to it;
  // the caller then just checks it twice. A piece with no outline record gives an empty list.
  std::vector<const GPoint*> points;
  const GOutlineSource* outline = piece.GetOutlineSource();
  for (int m = 0; outline && m < outline->GetMemberCount(); ++m) {
    const GObject* member = outline->GetAtSrc(m);
    if (member->Is<GPoint>()) points.push_back(static_cast<const GPoint*>(member));
    // The cast gives null for a curve whose record is of another kind, and the loop below then
    // does nothing.
    const auto* curve = member->Is<GCurve>() ? dynamic_cast<const GCurveSource*>(member->GetSource()) : nullptr;
    for (int k = 0; curve && k < curve->GetPointSize(); ++k) {
      const GPoint* point = curve->GetAtPoint(k);
      // The distance is in the document's units, before the scaling to millimetres.
      if (curve->IsKeyPoint(k) && piece.HitDistance(point->x, point->y) <= 1e-7) points.push_back(point);
    }
  }
  return points;
}

TEST(GradedExport, AamaNumbersEveryOutlinePointByTheRulesOfTheRuleFile) {
  ExportedExample example("point-grading");
  const std::string dxfPath = example.folder.Path("graded.dxf");
  GDxfExportReport report;
  std::string error;
  ASSERT_TRUE(GDxfExportFile::Export(example.session.Document(), GDxfLayout::Aama, dxfPath, "graded", report, error))
      << error;
  const std::string rulePath = example.folder.Path("graded.rul");
  // The rule file lies beside the DXF under the same stem, and the report lists the DXF first.
  EXPECT_EQ(report.written, (std::vector<std::string>{dxfPath, rulePath}));
  DxfReadBack file;
  ASSERT_TRUE(file.Read(TempFolder::Read(dxfPath)));
  EXPECT_NE(std::find(file.modelTexts.begin(), file.modelTexts.end(), "Grade Rule Table: graded.rul"),
            file.modelTexts.end());
  const RuleTable table = ReadRules(TempFolder::Read(rulePath));
  int numbered = 0, graded = 0;
  for (const GPattern* piece : example.Pieces()) {
    if (!IsGraded(*piece)) continue;
    SCOPED_TRACE(piece->GetName().str());
    const GMarkGroup& group = *piece->GetPatternMark();
    // The file has one table, so every graded piece is held against the same size list and sample
    // size.
    ASSERT_EQ(table.sizes.size(), static_cast<size_t>(group.GetSizeCount()));
    EXPECT_EQ(table.sample, group.GetBaseSize().str());
    const std::map<std::string, const DxfBlock*> blocks = BlocksOf(file, piece->GetName().str());
    ASSERT_EQ(blocks.size(), 1u);
    ASSERT_EQ(blocks.begin()->first, group.GetBaseSize().str());
    const DxfBlock& block = *blocks.begin()->second;
    // Every point of the outline (its corners and the key points of its curves on it) stands
    // with a "# N" at it, and rule N moves it onto the outline of each size.
    for (const GPoint* point : OutlinePointsOf(*piece)) {
      const GVec2 at{point->x * kMm, point->y * kMm};
      const DxfText* number = nullptr;
      for (const DxfText& text : block.texts) {
        // Numbers are tied to points by position alone; if two lie within the tolerance, the later
        // one is used.
        if (text.text.rfind("# ", 0) == 0 && (text.at - at).Length() <= kTolerance) number = &text;
      }
      ASSERT_NE(number, nullptr) << "no rule number at " << point->GetName().str();
      ++numbered;
      // The text "# 12" gives 12, and at() throws if the table has no such rule, so a number
      // without a rule fails the test.
      const std::vector<GVec2>& shifts = table.rules.at(std::stoi(number->text.substr(2)));
      ASSERT_EQ(shifts.size(), table.sizes.size());
      for (int i = 0; i < group.GetSizeCount(); ++i) {
        // The moved point may lie anywhere on the size's outline, not only at the matching corner.
        // A point at (100, 50) with the shift (4, -2) is checked at (104, 48).
        EXPECT_LE(ToClosed(at + shifts[static_cast<size_t>(i)], SamplesMm(*piece->GetMarkNest().GetAt(i))), kTolerance)
            << point->GetName().str() << " in size " << group.GetSizeName(i).str();
      }
    }
    ++graded;
  }
  EXPECT_GT(graded, 0) << "the example grades no piece";
  EXPECT_GT(numbered, 0);
}

// One rule table holds one size range: AAMA refuses pieces graded over different ranges and
// writes nothing; ASTM, whose blocks name their sizes, takes them.
TEST(GradedExport, AamaRefusesPiecesOfDifferentSizeRanges) {
  ExportedExample example("point-grading");
  const std::vector<GPattern*> pieces = example.Pieces();
  GPattern* other = nullptr;
  // Any ungraded piece will do; the loop keeps the last one.
  for (GPattern* piece : pieces) {
    if (!IsGraded(*piece)) other = piece;
  }
  ASSERT_NE(other, nullptr);
  // Two sizes below the base, the base 40 and one above make the four blocks expected of ASTM at
  // the end.
  other->CreatePatternMark()->SetSizeRange({"36", "38"}, "40", {"42"});
  other->CreateMark();
  const std::string dxfPath = example.folder.Path("mixed.dxf");
  GDxfExportReport report;
  std::string error;
  EXPECT_FALSE(GDxfExportFile::Export(example.session.Document(), GDxfLayout::Aama, dxfPath, "mixed", report, error));
  EXPECT_NE(error.find("different size ranges"), std::string::npos) << error;
  EXPECT_NE(error.find(other->GetName().str()), std::string::npos) << error;
  // A refusal must come before either file is created, so neither path may exist.
  EXPECT_FALSE(std::filesystem::exists(dxfPath));
  EXPECT_FALSE(std::filesystem::exists(example.folder.Path("mixed.rul")));

  const DxfReadBack file = example.Export(GDxfLayout::Astm);
  EXPECT_EQ(BlocksOf(file, other->GetName().str()).size(), 4u);
}

// Each white-space character becomes one underscore, and an empty name still yields a word;
// otherwise the size would vanish from the space-separated list and the shifts after it would
// belong to the wrong sizes.
TEST(GradedExport, RuleFileSizeWordsHaveNoSpaces) {
  const struct {
    const char* size;
    const char* word;
  } cases[] = {{"M", "M"}, {"Size 40", "Size_40"}, {"a\tb\n", "a_b_"}, {"", "_"}};
  for (const auto& c : cases) EXPECT_EQ(GAamaRuleFile::SizeWord(c.size), c.word) << c.size;
}

}  // namespace
