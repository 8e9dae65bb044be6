// The DXF import on files as other pattern systems write them (made by
// from-other-systems/make.py, whose geometry the cases restate in centimetres), on graded
// files of both kinds and on bad files.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "support/GeometryAssertions.h"
#include "ImportChecks.h"
#include "app/TempFolder.h"
#include "app/GVexaCommands.h"
#include "exchange/GAamaRuleTable.h"
#include "exchange/GDxfImport.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/objects/GMath.h"
#include "plane/GVec2.h"

namespace {

// Imports DXF fixtures, or texts made here, into a GDocument and compares the pieces, sizes and
// notes with values in centimetres. ImportFile takes a path and also reads a rule file beside the
// drawing, while ImportText feeds the import a text directly. Imports that succeed are checked for
// geometry and for their notes, refused ones for the error and an unchanged document. The last
// cases read rule files on their own and run the import command through to a saved document.
constexpr double kTolerance = 1e-6;  // cm: the import keeps the file's numbers

std::string Fixture(const std::string& name) { return std::string(VEXA_IMPORT_FIXTURES) + "/" + name; }

std::string ReadFixture(const std::string& name) {
  // Binary mode keeps line ends and other bytes as they are in the file, which the binary fixture
  // needs too. A file that cannot be opened gives an empty text, not a failure here.
  std::ifstream in(Fixture(name), std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

GDxfImportResult ImportText(const std::string& text, GDocument& document, const std::string* rules = nullptr) {
  std::istringstream in(text);
  return GDxfImport::Import(in, rules, document);
}

bool HasNote(const GDxfImportResult& result, const std::string& fragment) {
  // Matching a fragment lets a case leave out the parts of a note it does not want to fix, such as
  // the line number.
  for (const std::string& note : result.notes) {
    if (note.find(fragment) != std::string::npos) return true;
  }
  return false;
}

std::string Notes(const GDxfImportResult& result) {
  std::string all;
  for (const std::string& note : result.notes) all += note + "\n";
  return all;
}

// Every expected vertex lies on the contour, which runs clockwise.
void ExpectOutline(const GPolyline& contour, const std::vector<GVec2>& vertices, const std::string& what) {
  // The check runs one way: extra points on the contour go unnoticed, so the samples of a curve
  // are accepted. The order of the vertices does not matter either: the lists for the front and
  // the back run in opposite directions.
  for (GVec2 v : vertices) {
    EXPECT_LE(contour.HitDistance(v.x, v.y), kTolerance) << what << ": (" << v.x << ", " << v.y << ")";
  }
  // The sign of Direct gives the sense of rotation; below zero is clockwise.
  EXPECT_LT(GMath::Direct(contour.GetXArray().data(), contour.GetYArray().data(), contour.GetSize()), 0) << what;
}

// One fixture with the single piece expected from it, in centimetres. The cases fill the fields by
// position, so a change of their order must be made in the cases too. Each entry in notes is a
// fragment of one expected note, and the number of entries must equal the number of notes.
struct PieceCase {
  const char* file;
  const char* name;
  GCoordinate frame;
  std::vector<GVec2> outline;
  std::vector<GVec2> notches;
  GVec2 grainEnd, grainHead;
  std::vector<GVec2> drillHoles;
  std::vector<std::pair<GVec2, GVec2>> internalLines;
  std::vector<std::string> notes;
};

TEST(DxfImportTest, PiecesFromOtherSystemsKeepOutlineNotchesGrainInternalLinesAndDrillHoles) {
  // The expected values show the unit conversion: an x of 200.0 in the millimetre file is 20 here,
  // and the back's 25.4 by 30.48 is 10 by 12 inches.
  const PieceCase cases[] = {
      {"front-mm.dxf",
       "Front",
       {100, 50},
       {{0, 0}, {20, 0}, {20, 30}, {15, 32}, {10, 32.7}, {5, 32}, {0, 30}},
       {{10, 0}, {20, 15}, {0, 0}, {0, 15}, {20, 0}},
       {10, 5},
       {10, 25},
       {{5, 20}, {15, 20}},
       {{{2, 10}, {8, 10}}, {{12, 10}, {18, 10}}},
       {"1 entity on layer \"6\" not imported", "ARC: 1 entity skipped (the first at line", "SPLINE: 1 entity skipped"}},
      {"back-inch.dxf", "Back", {0, 0}, {{0, 0}, {0, 30.48}, {25.4, 30.48}, {25.4, 0}}, {}, {12.7, 5.08}, {12.7, 25.4}, {}, {}, {}},
  };
  for (const PieceCase& c : cases) {
    SCOPED_TRACE(c.file);
    GDocument document;
    const GDxfImportResult result = GDxfImport::ImportFile(Fixture(c.file), document);
    ASSERT_TRUE(result) << result.error;
    // Stops the test here on a wrong count, because the next line takes the first piece.
    ASSERT_EQ(result.pieces.size(), 1u);
    GPattern& piece = *result.pieces[0];
    EXPECT_EQ(piece.GetName().str(), c.name);
    EXPECT_EQ(piece.GetCoordinate(), c.frame);
    ExpectOutline(piece, c.outline, "outline");
    for (GVec2 at : c.notches) {
      // The second argument picks the kind of flag: 0 for the notches here, 2 for the drill holes
      // below.
      const GComLine* notch = ImportChecks::FlagAt(piece, 0, at.x, at.y, kTolerance);
      ASSERT_NE(notch, nullptr) << "notch at (" << at.x << ", " << at.y << ")";
      // Point 1 of the notch line is its far end, so a notch drawn outwards fails even when it
      // stands at the right place.
      EXPECT_TRUE(piece.PtIsIn(notch->GetX(1), notch->GetY(1))) << "the notch points into the piece";
    }
    for (GVec2 at : c.drillHoles) {
      EXPECT_NE(ImportChecks::FlagAt(piece, 2, at.x, at.y, kTolerance), nullptr) << "drill hole at (" << at.x << ", " << at.y << ")";
    }
    // The lookups above cannot see surplus marks; the total does. For the back, whose two lists
    // are empty, this is the only check that it has no marks.
    EXPECT_EQ(piece.GetFlagPointCount(), static_cast<int>(c.notches.size() + c.drillHoles.size()));
    GPoint end, head;
    // The first point is compared with grainEnd and the second with grainHead, for the front (10,
    // 5) and (10, 25).
    piece.GetSiLiuLine(end, head);
    EXPECT_POINT_NEAR(end, GPoint(c.grainEnd.x, c.grainEnd.y), kTolerance);
    EXPECT_POINT_NEAR(head, GPoint(c.grainHead.x, c.grainHead.y), kTolerance);
    for (const auto& [from, to] : c.internalLines) {
      EXPECT_TRUE(ImportChecks::HasStroke(piece, from.x, from.y, to.x, to.y, kTolerance))
          << "internal line (" << from.x << ", " << from.y << ") - (" << to.x << ", " << to.y << ")";
    }
    for (const std::string& note : c.notes) EXPECT_TRUE(HasNote(result, note)) << note << " in\n" << Notes(result);
    // Catches a note that no fragment describes; the back has to import without any.
    EXPECT_EQ(result.notes.size(), c.notes.size()) << Notes(result);
    EXPECT_TRUE(ImportChecks::IsSound(document));
  }
}

// The front's curved top passes through its curve points and bulges between them as a curve
// does, not as the polyline of the file.
TEST(DxfImportTest, CurvePointsMakeACurveThroughThem) {
  GDocument document;
  const GDxfImportResult result = GDxfImport::ImportFile(Fixture("front-mm.dxf"), document);
  ASSERT_TRUE(result) << result.error;
  const GPattern& piece = *result.pieces[0];
  int curves = 0;
  for (GObject* object : piece.GetObjects()) curves += object->Is<GCurve>() ? 1 : 0;
  EXPECT_EQ(curves, 2) << "the top and the internal curve";
  // Halfway between (10, 32.7) and (15, 32) the chord is at y 32.35; the curve lies above it.
  double highest = -1;
  // Looks at the contour points with x between 12.45 and 12.55 and keeps the highest, so that the
  // bottom edge at y 0 does not count. If no point falls in the strip, the value stays -1 and the
  // first check below fails.
  for (int i = 0; i < piece.GetSize(); ++i) {
    if (std::abs(piece.GetX(i) - 12.5) < 0.05) highest = std::max(highest, piece.GetY(i));
  }
  // The chord falls by 0.14 per cm, so at the strip's left edge it is at 32.7 - 0.14 * 2.45 =
  // 32.357. No point on the chord within the strip reaches 32.36.
  EXPECT_GT(highest, 32.36);
  EXPECT_LT(highest, 32.7);
}

// The expected sizes of one graded fixture: outlines has one entry per size in the order of sizes,
// and base is the index of the base size in that order.
struct GradedCase {
  const char* file;
  std::vector<std::string> sizes;
  int base;
  std::vector<std::vector<GVec2>> outlines;  // per size
};

// Scales about the origin, so the corner (0, 0) is the same in every size; with 0.9 the bottom
// edge ends at x 27 instead of 30.
std::vector<GVec2> Sleeve(double scale) {
  return {{0, 0}, {30 * scale, 0}, {25 * scale, 15 * scale}, {15 * scale, 22 * scale}, {5 * scale, 15 * scale}};
}

TEST(DxfImportTest, GradedFilesGiveBackEverySize) {
  // Index 1 is size M in both files. The collar changes by 5 percent of M per size: 9.5 by 3.8, 10
  // by 4, 10.5 by 4.2.
  const GradedCase cases[] = {
      {"sleeve-astm.dxf", {"S", "M", "L"}, 1, {Sleeve(0.9), Sleeve(1.0), Sleeve(1.1)}},
      {"collar-aama.dxf",
       {"S", "M", "L"},
       1,
       {{{0, 0}, {0, 3.8}, {9.5, 3.8}, {9.5, 0}}, {{0, 0}, {0, 4}, {10, 4}, {10, 0}}, {{0, 0}, {0, 4.2}, {10.5, 4.2}, {10.5, 0}}}},
  };
  for (const GradedCase& c : cases) {
    SCOPED_TRACE(c.file);
    GDocument document;
    const GDxfImportResult result = GDxfImport::ImportFile(Fixture(c.file), document);
    ASSERT_TRUE(result) << result.error;
    EXPECT_TRUE(result.notes.empty()) << Notes(result);
    ASSERT_EQ(result.pieces.size(), 1u);
    GPattern& piece = *result.pieces[0];
    const GMarkGroup* group = piece.GetPatternMark();
    ASSERT_NE(group, nullptr);
    // The loops below index the expected lists with the group's and the nest's counts, so a
    // different count has to stop the test first.
    ASSERT_EQ(group->GetSizeCount(), static_cast<int>(c.sizes.size()));
    for (int i = 0; i < group->GetSizeCount(); ++i) EXPECT_EQ(group->GetSizeName(i).str(), c.sizes[i]);
    EXPECT_EQ(group->GetBaseIndex(), c.base);
    const GMarkNest& nest = piece.GetMarkNest();
    ASSERT_EQ(nest.GetCount(), static_cast<int>(c.outlines.size()));
    for (int i = 0; i < nest.GetCount(); ++i) {
      ExpectOutline(*nest.GetAt(i), c.outlines[i], "size " + c.sizes[i]);
      // ExpectOutline accepts any number of extra points, so their number is limited here: a piece
      // with 4 points may have at most 16 in each size.
      EXPECT_LE(nest.GetAt(i)->GetSize(), 4 * piece.GetSize()) << "size " << c.sizes[i];
    }
    EXPECT_TRUE(ImportChecks::IsSound(document));
  }
}

TEST(DxfImportTest, BlocksWithoutAUsableBoundaryAreReportedAndSkipped) {
  GDocument document;
  const GDxfImportResult result = GDxfImport::ImportFile(Fixture("bad-blocks.dxf"), document);
  // Skipped blocks do not fail the import as long as one usable piece remains.
  ASSERT_TRUE(result) << result.error;
  ASSERT_EQ(result.pieces.size(), 1u);
  EXPECT_EQ(result.pieces[0]->GetName().str(), "GOOD");
  // Two fragments for each skipped block, its name and the reason, which makes the three notes
  // counted below. The last literal is split after the plus-minus sign because a hex escape takes
  // in every hex digit that follows, and the 10 would become part of it.
  for (const char* note : {"block \"NOBOUNDARY\" (line ", "no boundary (a polyline on layer 1): piece skipped",
                           "block \"OPEN\" (line ", "is open (not closed and its ends apart): piece skipped",
                           "block \"HUGE\" (line ", "has a coordinate beyond \xC2\xB1" "10 km: piece skipped"}) {
    EXPECT_TRUE(HasNote(result, note)) << note << " in\n" << Notes(result);
  }
  EXPECT_EQ(result.notes.size(), 3u) << Notes(result);
  EXPECT_TRUE(ImportChecks::IsSound(document));
}

// The text with the first occurrence of `from` replaced, and the line that replacement starts
// on (1-based, counting from the first line of `from`).
std::pair<std::string, int> Replaced(std::string text, const std::string& from, const std::string& to, int lineInFrom) {
  // The text must contain `from`: the position found is used without a check.
  const size_t at = text.find(from);
  const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n')) + lineInFrom;
  text.replace(at, from.size(), to);
  return {text, line};
}

TEST(DxfImportTest, BadFilesAreRefusedNamingThePlaceAndLeaveTheDocument) {
  const std::string front = ReadFixture("front-mm.dxf");
  const auto [badCode, badCodeLine] = Replaced(front, "\n  0\nLWPOLYLINE\n", "\nx1\nLWPOLYLINE\n", 1);
  const auto [badNumber, badNumberLine] = Replaced(front, "\n 10\n200.0\n", "\n 10\n200.0.0\n", 2);
  // Drops the value after the last group code. The error names the line of the code, since the
  // value has no line.
  const auto [noValue, noValueLine] = Replaced(front, "\n  0\nEOF\n", "\n  0\n", 1);
  struct Case {
    std::string what;
    std::string text;
    std::string error;
  };
  // The text with the NUL byte is built with an explicit length, because a plain C string would
  // end at that byte.
  const Case cases[] = {
      {"binary", ReadFixture("front-mm-binary.dxf"), "a binary DXF file, which the import does not read"},
      {"cut in the middle", front.substr(0, front.find("  0\nENDBLK\n")), "without its end marker (0 EOF): it is cut short"},
      {"cut after a group code", noValue, "line " + std::to_string(noValueLine) + ": group code 0 has no value"},
      {"a group code that is no number", badCode, "line " + std::to_string(badCodeLine) + ": group code \"x1\" is not a DXF group code"},
      {"a coordinate that is no number", badNumber,
       "line " + std::to_string(badNumberLine) + ": \"200.0.0\" is not a number (group code 10)"},
      {"a NUL byte", std::string("  0\nSECTION\n  2\nENTI\0IES\n", 24), "line 4: a NUL byte"},
      {"empty", "", "without its end marker"},
      {"only an open boundary", ReadFixture("only-open.dxf"), "no piece to import"},
  };
  // A document nobody touched, written as text, is the reference for the document after each
  // refused import.
  GDocument fresh;
  std::string before;
  ASSERT_TRUE(GDocumentFile::Format(fresh, before));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new document for each case, so that what one import leaves behind cannot show up in the
    // next.
    GDocument document;
    const GDxfImportResult result = ImportText(c.text, document);
    EXPECT_FALSE(result);
    EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    EXPECT_TRUE(result.pieces.empty());
    std::string after;
    ASSERT_TRUE(GDocumentFile::Format(document, after));
    EXPECT_EQ(after, before);
    // Equal text alone would not show a document that was changed and put back but still counts as
    // modified.
    EXPECT_FALSE(document.IsModified());
  }
}

// A file of `count` copies of one entity in a block whose boundary is a square, made here.
std::string ManyEntities(const std::string& entity, int count) {
  // Group codes and values alternate line by line. Flag 1 under group code 70 closes the polyline,
  // so four vertices are enough for the 10 by 10 square.
  std::string text = "  0\nSECTION\n  2\nBLOCKS\n  0\nBLOCK\n  2\nMANY\n 10\n0\n 20\n0\n  0\nPOLYLINE\n  8\n1\n 66\n1\n 70\n1\n";
  for (const char* v : {"0\n 20\n0", "0\n 20\n10", "10\n 20\n10", "10\n 20\n0"}) text += std::string("  0\nVERTEX\n  8\n1\n 10\n") + v + "\n";
  text += "  0\nSEQEND\n";
  // Reserves room for all the copies, and 64 bytes for the closing lines, so that the string need
  // not grow again and again in the loop.
  text.reserve(text.size() + entity.size() * static_cast<size_t>(count) + 64);
  for (int i = 0; i < count; ++i) text += entity;
  return text + "  0\nENDBLK\n  0\nENDSEC\n  0\nEOF\n";
}

TEST(DxfImportTest, AMillionEntitiesAreReportedInBoundedTimeAndTooManyRefused) {
  // The flag imports also decides where message is looked for: among the notes of an import that
  // succeeds, or in the error of one that is refused.
  struct Case {
    const char* what;
    std::string entity;
    int count;
    bool imports;
    std::string message;
  };
  // Of the million drill holes the first 10000 stay, which leaves 1000000 - 10000 = 990000 in the
  // note. In the last case the copies alone only equal the limit of 2000000; the file's other
  // entities take the count past it.
  const Case cases[] = {
      {"arcs", "  0\nARC\n  8\n8\n 40\n1\n", 1000000, true, "ARC: 1000000 entities skipped"},
      {"drill holes", "  0\nPOINT\n  8\n13\n 10\n5\n 20\n5\n", 1000000, true, "990000 drill holes beyond the first 10000 dropped"},
      {"more than the most", "  0\nPOINT\n", 2000000, false, "more than 2000000 entities: the file is too large to import"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Built before the clock starts, so that making the text does not count as import time.
    const std::string text = ManyEntities(c.entity, c.count);
    const auto start = std::chrono::steady_clock::now();
    GDocument document;
    const GDxfImportResult result = ImportText(text, document);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(result.ok, c.imports) << result.error;
    EXPECT_TRUE(c.imports ? HasNote(result, c.message) : result.error.find(c.message) != std::string::npos)
        << result.error << Notes(result);
    // A wide limit, meant for time that grows out of all proportion to the number of entities, not
    // for small differences between machines.
    EXPECT_LT(seconds, 120.0);
  }
}

TEST(AamaRuleFileTest, MalformedRuleFilesAreRefusedNamingTheLine) {
  const std::string head = "UNITS: METRIC\nNUMBER OF SIZES: 3\nSIZE LIST: S M L\nSAMPLE SIZE: M\n";
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {head + "RULE: DELTA 1\n0,0 1;0 2,0\nEND\n", "line 6: rule 1: \"1;0\" is not a displacement \"dx,dy\""},
      {head + "RULE: DELTA 1\n0,0 1,0\nEND\n", "rule 1: 2 displacements for 3 sizes"},
      {head + "RULE: STEP 1\n", "line 5: a rule is \"RULE: DELTA N\""},
      {head + "RULE: DELTA 1\n0,0 0,0 0,0\nRULE: DELTA 1\n", "line 7: rule 1 is given twice"},
      {"UNITS: CUBITS\n", "line 1: unknown units \"CUBITS\""},
      {"NUMBER OF SIZES: 2\nSIZE LIST: S M L\nSAMPLE SIZE: M\nEND\n", "NUMBER OF SIZES says 2 but SIZE LIST names 3"},
      {"SIZE LIST: S M L\nSAMPLE SIZE: XL\nEND\n", "the sample size \"XL\" is not in the size list"},
      {head + "RULE: DELTA 1\n0,0 1e9,0 0,0\nEND\n", "the displacement \"1e9,0\" is too large"},
  };
  for (const auto& c : cases) {
    GAamaRuleTable table;
    std::string error;
    EXPECT_FALSE(GAamaRuleFileReader::Read(c.text, table, error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << error;
  }
}

// A rule file that does not read refuses the whole import, naming the rule file.
TEST(DxfImportTest, ABadRuleFileBesideTheDrawingRefusesTheImport) {
  TempFolder folder;
  const std::string dxf = folder.Write("collar.dxf", ReadFixture("collar-aama.dxf"));
  folder.Write("collar.rul", "SIZE LIST: S M\nSAMPLE SIZE: M\nRULE: DELTA 1\n0,0 x\nEND\n");
  GDocument document;
  const GDxfImportResult result = GDxfImport::ImportFile(dxf, document);
  EXPECT_FALSE(result);
  // The message starts from the path of the rule file, not of the drawing, so the user knows which
  // of the two to correct.
  EXPECT_NE(result.error.find(folder.Path("collar.rul") + ": the rule file: line 4: rule 1:"), std::string::npos)
      << result.error;
}

TEST(VexaImportCommandTest, WritesTheImportedDocumentOrSaysWhyNot) {
  TempFolder folder;
  const std::string out = folder.Path("front.vxd");
  std::ostringstream output, errors;
  EXPECT_EQ(GVexaCommands::Import(Fixture("front-mm.dxf"), out, output, errors), 0) << errors.str();
  EXPECT_NE(output.str().find("imported 1 piece from"), std::string::npos) << output.str();
  // Notes go to the error stream even when the import succeeds and the status is 0.
  EXPECT_NE(errors.str().find("vexa import: block \"FRONT\" (line "), std::string::npos) << errors.str();
  GDocument loaded;
  // Loads the written file again, so the case covers the saved document and not just the printed
  // message.
  ASSERT_TRUE(GDocumentFile::Load(out, loaded));
  ASSERT_EQ(loaded.GetTopLayer()->GetPatterns().size(), 1u);

  // New streams, so that text from the first run cannot satisfy the checks on the second.
  std::ostringstream output2, errors2;
  EXPECT_EQ(GVexaCommands::Import(Fixture("only-open.dxf"), folder.Path("none.vxd"), output2, errors2), 1);
  EXPECT_NE(errors2.str().find("only-open.dxf: no piece to import"), std::string::npos) << errors2.str();
  // A refused import must not leave an empty or partial document at the target path.
  EXPECT_FALSE(std::filesystem::exists(folder.Path("none.vxd")));
}

}  // namespace
