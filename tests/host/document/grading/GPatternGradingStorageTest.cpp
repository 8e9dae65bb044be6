// Grading data travels with the document: undo snapshots and document files give back the
// point rules (formulas and tables included), the line rules, the scale record, the grading
// group and the nest; a file of the version before line rules loads without them; a file whose
// grading refers to the wrong points is refused with the place; deleting a graded point takes
// its rule along and the scale record's point away.
#include <gtest/gtest.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "app/GPieceBuilder.h"
#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GMarkData.h"
#include "host/document/GMarkGroup.h"
#include "host/document/GMarkNest.h"
#include "host/document/GPattern.h"
#include "host/objects/GClipBoard.h"
#include "host/toolbase/GApplicationState.h"
#include "io/GDocumentFile.h"
#include "platform/CArchive.h"
#include "support/CUndoManage.h"

namespace {
// Fixture that builds a fully graded piece, "front", beside a plain one, "back". The tests change
// the grading, take it through an undo or a file, and check it with ExpectGrading or against
// stored bytes and text. piece points into doc, so a test that undoes must fetch it again before
// using it further.
class GradingStorageTest : public testing::Test {
 protected:
  // The tests rely on "front" being the first piece of the top layer and "back" the second: Front
  // takes the first, and the test of wrong references takes index 1 to get a point of another
  // piece.
  GradingStorageTest() {
    GApplicationState::Reset();
    GPieceBuilder b(doc, "front", GCoordinate(0, 0));
    GPoint* a = b.Point("A", 0, 0);
    GPoint* p = b.Point("B", 30, 0);
    GPoint* c = b.Point("C", 30, 40);
    GPieceBuilder other(doc, "back", GCoordinate(50, 0));
    GPoint* x = other.Point("X", 0, 0);
    other.Outline({x, other.Point("Y", 10, 0), other.Point("Z", 10, 10)});
    // E belongs to "front" but is left out of its outline below, so the base point and the scale
    // record refer to a point that is no corner.
    GPoint* inner = b.Point("E", 10, 10);
    piece = b.Outline({a, p, c, b.Point("D", 0, 40)});
    piece->CreateSewStruct();
    GMarkGroup* group = piece->CreatePatternMark();
    // One size below the base and two above give four sizes, 36 38 40 42, with the base at index
    // 1. ExpectGrading checks both numbers.
    group->SetSizeRange({"36"}, "38", {"40", "42"});
    group->SetBasePoint(inner);
    MarkPointSut rule;
    rule.SetPoint(p);
    rule.SetAngle(0.75);
    // X is given as a formula and Y as a plain value, so both ways of storing an increment are
    // covered.
    rule.GetDataX()->SetData("2/4");
    rule.GetDataY()->SetValue(-1.25);
    GData2Array* table = rule.GetDataX()->CreateRelData(2);
    GData2 entry;
    entry.SetValue(0, 0.4);
    // The two numbers of the entry differ, so a load that swaps them or repeats the first is
    // noticed: ExpectGrading reads the second one, 0.6, of entry 1.
    entry.SetValue(1, 0.6);
    table->SetAt(1, entry);
    piece->GetMakData()->AddMarkPoint(rule);
    // Only the point changes, so the rule for C repeats the angle, formula and table of the rule
    // for B.
    rule.SetPoint(c);
    piece->GetMakData()->AddMarkPoint(rule);
    MarkLineSut line;
    line.SetPoint1(GPoint(-5, 20.5));
    line.SetPoint2(GPoint(35, 20.5));
    line.GetData1()->SetData("3/4");
    line.GetData2()->SetValue(-0.5);
    piece->GetMakData()->AddMarkLine(line);
    MarkScaleSut scale;
    scale.SetPoint(inner);
    scale.GetValue()->SetValue(2.5);
    piece->GetMakData()->SetMarkScale(scale);
    doc.AutoCreateAll();
    // The nest is made last, once all rules, the line and the scale are in place, since it is
    // computed from them.
    piece->CreateMark();
  }
  // The body of a destructor runs before the members are destroyed, so the shared state is reset
  // while doc still exists.
  ~GradingStorageTest() override { GApplicationState::Reset(); }

  static GPattern* Front(const GDocument& d) { return d.GetTopLayer()->GetPatterns().front(); }
  // Stores the whole document in memory. Comparing two such results also covers fields that
  // ExpectGrading does not look at, such as the second rule's values.
  std::vector<unsigned char> Bytes() {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    doc.Serialize(ar);
    return file.GetBytes();
  }

  // A failed ASSERT leaves only this function; the calling test goes on with its remaining checks.
  static void ExpectGrading(const GPattern* front) {
    ASSERT_NE(front->GetPatternSew(), nullptr);
    const GMarkData* data = front->GetMakData();
    ASSERT_EQ(data->GetMarkPointCount(), 2);
    const MarkPointSut* rule = data->GetAtMarkPoint(0);
    ASSERT_NE(rule->GetPoint(), nullptr);
    EXPECT_EQ(rule->GetPoint()->GetName(), CString("B"));
    // A tolerance is enough here, as RuleAngleComesBackExactly checks the angle to the last bit.
    EXPECT_NEAR(rule->GetAngle(), 0.75, 1e-12);
    EXPECT_EQ(rule->GetDataX()->GetFormula(), CString("2/4"));
    EXPECT_DOUBLE_EQ(rule->GetDataY()->GetValue(), -1.25);
    ASSERT_NE(rule->GetDataX()->GetRelData(), nullptr);
    EXPECT_DOUBLE_EQ(rule->GetDataX()->GetRelData()->GetAt(1).GetValue(1), 0.6);
    ASSERT_EQ(data->GetMarkLineCount(), 1);
    const MarkLineSut* line = data->GetAtMarkLine(0);
    EXPECT_EQ(line->GetPoint1().x, -5);
    EXPECT_EQ(line->GetPoint2().y, 20.5);
    EXPECT_EQ(line->GetData1()->GetFormula(), CString("3/4"));
    // The value must match the formula as well: "3/4" gives 0.75, although the fixture never set
    // that number itself.
    EXPECT_DOUBLE_EQ(line->GetData1()->GetValue(), 0.75);
    EXPECT_DOUBLE_EQ(line->GetData2()->GetValue(), -0.5);
    ASSERT_NE(data->GetMarkScale()->GetPoint(), nullptr);
    EXPECT_EQ(data->GetMarkScale()->GetPoint()->GetName(), CString("E"));
    EXPECT_DOUBLE_EQ(data->GetMarkScale()->GetValue()->GetValue(), 2.5);
    const GMarkGroup* group = front->GetPatternMark();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetSizeCount(), 4);
    EXPECT_EQ(group->GetBaseSize(), CString("38"));
    ASSERT_NE(group->GetBasePoint(), nullptr);
    EXPECT_EQ(group->GetBasePoint()->GetName(), CString("E"));
    const GMarkNest& nest = front->GetMarkNest();
    ASSERT_EQ(nest.GetCount(), 4);
    EXPECT_EQ(nest.GetBaseIndex(), 1);
    EXPECT_EQ(nest.GetAt(3)->GetName(), CString("42"));
    EXPECT_GE(nest.GetAt(3)->GetSize(), 3);
    ASSERT_EQ(nest.GetCutLineCount(), 4);
    EXPECT_EQ(nest.GetCutLineAt(3)->GetName(), CString("42"));
    EXPECT_GE(nest.GetCutLineAt(3)->GetSize(), 4);
  }

  // Sets a value inside the front piece's JSON object (found by its "name"), given by its JSON
  // pointer from the piece, and loads the text.
  std::string LoadWith(const char* pointer, const nlohmann::json& value) {
    std::string text;
    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns a string.
    EXPECT_TRUE(GDocumentFile::Format(doc, text));
    nlohmann::json json = nlohmann::json::parse(text);
    bool set = false;
    std::function<void(nlohmann::json&)> walk = [&](nlohmann::json& node) {
      if (node.is_object() && node.contains("class") && node["class"] == "GPattern" && node["name"] == "front") {
        // A JSON pointer used this way creates what is absent: "/grading/rules/2" adds a third
        // element to the two rules, and "/grading/nest" adds a new field.
        node[nlohmann::json::json_pointer(pointer)] = value;
        set = true;
      }
      if (node.is_structured()) {
        for (auto& child : node) walk(child);
      }
    };
    walk(json);
    // If no piece matched, the text would be unchanged and the case would test nothing.
    EXPECT_TRUE(set) << pointer;
    GDocument loaded;
    const GDocumentFileResult result = GDocumentFile::Parse(json.dump(), loaded);
    EXPECT_FALSE(result.ok) << pointer;
    return result.error;
  }

  // Gives the id of the first object with this name in the piece, or 0 if there is none.
  long IdOf(const GPattern* owner, const char* name) const {
    for (GObject* o : owner->GetObjects()) {
      if (o->GetName() == CString(name)) return o->GetId();
    }
    return 0;
  }

  GDocument doc;
  GPattern* piece = nullptr;
};

TEST_F(GradingStorageTest, UndoSnapshotGivesTheGradingBack) {
  CUndoManage* undo = GetUndoManage();
  undo->AttachDocument(&doc);
  // The first checkpoint records the full grading and the second, after the changes, the reduced
  // one, so a single Undo leads back to the first.
  undo->CheckPoint();
  const std::vector<unsigned char> before = Bytes();
  GMarkData* data = piece->GetMakData();
  data->RemoveAllMarkPoints();
  data->DeleteMarkLine(data->GetAtMarkLine(0));
  data->SetMarkScale(MarkScaleSut());
  // Remaking the nest changes it too, so the undo has to restore the outlines and not just the
  // rules.
  piece->CreateMark();
  undo->CheckPoint();
  undo->Undo();
  ExpectGrading(Front(doc));
  EXPECT_EQ(Bytes(), before);
}

TEST_F(GradingStorageTest, DocumentFileGivesTheGradingBack) {
  std::string text;
  ASSERT_TRUE(GDocumentFile::Format(doc, text));
  GDocument loaded;
  const GDocumentFileResult result = GDocumentFile::Parse(text, loaded);
  ASSERT_TRUE(result.ok) << result.error;
  ExpectGrading(Front(loaded));
  std::string again;
  ASSERT_TRUE(GDocumentFile::Format(loaded, again));
  // Writing the loaded document again must give the same text, which catches whatever a load drops
  // or alters without an error.
  EXPECT_EQ(again, text);
}

// An angle set by a tool comes back from the file and from an undo snapshot to the last bit,
// including angles whose conversion to the file's degrees and back is not exact (0.3 rad).
TEST_F(GradingStorageTest, RuleAngleComesBackExactly) {
  CUndoManage* undo = GetUndoManage();
  undo->AttachDocument(&doc);
  for (const double angle : {0.3, 0.75, -2.9, 1e-300}) {
    piece->GetMakData()->GetAtMarkPoint(0)->SetAngle(angle);
    piece->CreateMark();
    // The stored angle may differ from the given one by rounding, so the later exact comparisons
    // use what was read back. For 1e-300 the tolerance would accept 0 as well; it is those
    // comparisons that show the value survives.
    const double set = piece->GetMakData()->GetAtMarkPoint(0)->GetAngle();
    EXPECT_NEAR(set, angle, 1e-15) << angle;
    std::string text;
    ASSERT_TRUE(GDocumentFile::Format(doc, text));
    GDocument loaded;
    ASSERT_TRUE(GDocumentFile::Parse(text, loaded).ok);
    EXPECT_EQ(Front(loaded)->GetMakData()->GetAtMarkPoint(0)->GetAngle(), set) << angle;
    undo->CheckPoint();
    const std::vector<unsigned char> before = Bytes();
    // The angle is changed before the second checkpoint so that the undo has something to bring
    // back.
    piece->GetMakData()->GetAtMarkPoint(0)->SetAngle(0.0);
    piece->CreateMark();
    undo->CheckPoint();
    undo->Undo();
    EXPECT_EQ(Front(doc)->GetMakData()->GetAtMarkPoint(0)->GetAngle(), set) << angle;
    EXPECT_EQ(Bytes(), before) << angle;
    // The next pass sets its angle through piece, so the pointer is taken anew from the restored
    // document.
    piece = Front(doc);
  }
}

// The version before line rules stored neither lines nor a scale record; such a file loads
// with none, and so does a current file that leaves them out.
TEST_F(GradingStorageTest, FileWithoutLinesOrScaleLoadsWithNone) {
  std::string text;
  ASSERT_TRUE(GDocumentFile::Format(doc, text));
  nlohmann::json json = nlohmann::json::parse(text);
  std::function<void(nlohmann::json&)> strip = [&](nlohmann::json& node) {
    if (node.is_object() && node.contains("grading")) {
      // Erasing a key that is absent does nothing, so pieces without lines or a scale pass through
      // unchanged.
      node["grading"].erase("lines");
      node["grading"].erase("scale");
    }
    if (node.is_structured()) {
      for (auto& child : node) strip(child);
    }
  };
  strip(json);
  for (const int version : {2, 3}) {
    json["version"] = version;
    GDocument loaded;
    const GDocumentFileResult result = GDocumentFile::Parse(json.dump(), loaded);
    ASSERT_TRUE(result.ok) << version << ": " << result.error;
    const GMarkData* data = Front(loaded)->GetMakData();
    // The two point rules must still be there, which shows that leaving out the other fields does
    // not cost the rest of the grading.
    EXPECT_EQ(data->GetMarkPointCount(), 2) << version;
    EXPECT_EQ(data->GetMarkLineCount(), 0) << version;
    // Having no scale means a record whose point is null, not a missing record.
    EXPECT_EQ(data->GetMarkScale()->GetPoint(), nullptr) << version;
  }
}

TEST_F(GradingStorageTest, FileWithWrongGradingReferencesIsRefusedWithThePlace) {
  // X is a real point of the document but lies in "back", so its id is refused for its piece and
  // not for being unknown. B already has rule 0, so giving it to rule 1 makes a duplicate.
  const long foreign = IdOf(doc.GetTopLayer()->GetPatterns()[1], "X");
  const long own = IdOf(piece, "B");
  struct Case {
    const char* pointer;
    nlohmann::json value;
    const char* message;
  };
  const Case cases[] = {
      {"/grading/rules/0/point", foreign, "grading.rules[0].point: not a point of the piece"},
      {"/grading/rules/1/point", own, "grading.rules[1].point: the point has a rule already"},
      {"/grading/rules/1/x/value", "wide", "grading.rules[1].x.value: expected a number, found string"},
      {"/grading/rules/2", 3, "grading.rules[2]: expected an object, found a number"},
      {"/grading/group/basePoint", foreign, "grading.group.basePoint: not a point of the piece"},
      {"/grading/group/baseSize", 4, "grading.group.baseSize: not one of the sizes"},
      {"/grading/group/sizes", nlohmann::json::array(), "grading.group.sizes: a range holds 1 to 100 sizes"},
      {"/grading/group/sizes/1", 38, "grading.group.sizes[1]: expected a text, found a number"},
      {"/grading/nest", nlohmann::json::object(), "grading.nest: unknown field"},
      {"/grading/lines/0/x1", "left", "grading.lines[0].x1: expected a number, found string"},
      {"/grading/lines/0/second", nlohmann::json::object(), "grading.lines[0].second.name: missing"},
      {"/grading/lines", 2, "grading.lines: expected an array, found a number"},
      {"/grading/scale/point", foreign, "grading.scale.point: not a point of the piece"},
      {"/grading/scale/value/value", 1e300, "grading.scale.value.value: beyond"},
      // Finite, but a graded position summed over the sizes would overflow.
      {"/grading/rules/1/y/value", 1e308, "grading.rules[1].y.value: beyond \u00b11e+09"},
  };
  for (const Case& c : cases) {
    // Each call formats doc afresh, so one case's wrong value does not carry over to the next. The
    // message is searched for as a part of the error, which lets a case give only its beginning.
    const std::string error = LoadWith(c.pointer, c.value);
    EXPECT_NE(error.find(c.message), std::string::npos) << c.pointer << ": " << error;
  }
}

TEST_F(GradingStorageTest, DeletingAGradedPointDeletesItsRuleAndItsClipboardEntry) {
  MarkPointSut* rule = piece->GetMakData()->GetAtMarkPoint(0);
  auto* entry = new GPARAMTYPE();
  // The clipboard entry holds the address of the rule itself, so it must go when the rule is
  // deleted.
  entry->SetValue(52, rule, 1);
  GetClipBoard().SetFormat(101);
  GetClipBoard().GetData()->Add(entry);
  GLayer::DeleteObject(piece, rule->GetPoint());
  // The rule for C moves up to index 0. The pointer rule refers to the deleted record from here on
  // and must not be used.
  ASSERT_EQ(piece->GetMakData()->GetMarkPointCount(), 1);
  EXPECT_EQ(piece->GetMakData()->GetAtMarkPoint(0)->GetPoint()->GetName(), CString("C"));
  EXPECT_TRUE(GetClipBoard().IsEmpty());
  // E is the base point and the scale record's point.
  GLayer::DeleteObject(piece, piece->GetPatternMark()->GetBasePoint());
  EXPECT_EQ(piece->GetPatternMark()->GetBasePoint(), nullptr);
  EXPECT_EQ(piece->GetMakData()->GetMarkScale()->GetPoint(), nullptr);
  // Only the reference to E is cleared; the scale keeps its value of 2.5. The line rule stays too,
  // as it is placed by coordinates and not by points of the piece.
  EXPECT_DOUBLE_EQ(piece->GetMakData()->GetMarkScale()->GetValue()->GetValue(), 2.5);
  EXPECT_EQ(piece->GetMakData()->GetMarkLineCount(), 1);
}
}  // namespace
