// Document file: every kind of bad file is refused with one message that names the place, and
// the caller's document stays exactly as it was.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "host/toolbase/GApplicationState.h"
#include "io/GDocumentFile.h"
#include "io/GDocumentFormat.h"
#include "io/RichDocument.h"

namespace {
using Json = nlohmann::json;

// Path, as the messages spell it, of the list that Front() returns; the two must go on naming the
// same place. At(kFront, 3) gives layers[0].pieces[0].layer.objects[3].
const char* const kFront = "layers[0].pieces[0].layer.objects";

// Holds two documents for the tests: `valid`, the JSON tree of a rich document, which a test
// spoils in one spot, and `callers`, a small document that is handed to the parser as the target
// and must come through each refusal unchanged. googletest builds a new fixture for each test, so
// damage to either does not reach the next test.
class RejectTest : public testing::Test {
 protected:
  RejectTest() {
    // The application state is static and outlives the fixture, so it is reset before the
    // documents are built and again in the destructor.
    GApplicationState::Reset();
    GDocument rich;
    RichDocument::Build(rich);
    std::string text;
    // ASSERT_TRUE cannot be used in a constructor because it returns, so a failure here is only
    // recorded and the parse below still runs.
    EXPECT_TRUE(GDocumentFile::Format(rich, text));
    // The tree comes from the writer's own output, so it follows the format as it is written today
    // and no stored sample has to be kept in step.
    valid = Json::parse(text);
    PieceDocument::AddRectangle(callers, "kept", 0, 0, 10, 10);
    // The rectangle is made current so that ExpectRejected has a definite pattern pointer to
    // compare.
    callers.SetCurrPattern(callers.GetTopLayer()->GetPatterns()[0], 0);
  }
  ~RejectTest() override { GApplicationState::Reset(); }

  // Returns a reference into `valid`, so a write through it spoils the tree itself. Adding to the
  // list can move its entries, so a reference to one entry must not be kept across a push_back.
  Json& Front() { return valid["layers"][0]["pieces"][0]["layer"]["objects"]; }
  // Index of the first entry of the list whose member `key` has the value.
  static size_t Find(const Json& list, const char* key, const Json& value) {
    // An entry without the key yields null from value() and is passed over instead of throwing.
    // The first match wins when several entries qualify.
    for (size_t i = 0; i < list.size(); ++i) {
      if (list[i].value(key, Json()) == value) return i;
    }
    // The failure is recorded and index 0 returned, so the calling case carries on with the first
    // entry.
    ADD_FAILURE() << "no entry with " << key << " = " << value;
    return 0;
  }
  // Searches the tree as it is now: once a case has changed the name of an entry, the old name no
  // longer finds it.
  size_t FrontNamed(const char* name) { return Find(Front(), "name", name); }
  size_t FrontOfClass(const char* cls) { return Find(Front(), "class", cls); }
  long FrontId(const char* name) { return Front()[FrontNamed(name)]["id"].get<long>(); }
  static std::string At(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

  // The text must be refused with a message containing `expected`, leaving the document alone.
  void ExpectRejected(const std::string& label, const std::string& text, const std::string& expected) {
    // Taken anew on each call, so one text that altered the document does not make the following
    // texts fail as well.
    const std::vector<unsigned char> before = PieceDocument::Snapshot(callers);
    GPattern* current = callers.GetCurrPattern();
    const GDocumentFileResult result = GDocumentFile::Parse(text, callers);
    EXPECT_FALSE(result) << label;
    // A substring is enough, so a case may expect just the telling part of a message, such as
    // "syntax error" where the position depends on the document's length.
    EXPECT_NE(result.error.find(expected), std::string::npos)
        << label << "\n  expected: " << expected << "\n  message:  " << result.error;
    // The snapshot compares the content; the pointer check after it also notices a current pattern
    // that was replaced by an equal one.
    EXPECT_EQ(PieceDocument::Snapshot(callers), before) << label;
    EXPECT_EQ(callers.GetCurrPattern(), current) << label;
  }

  // The tree a test spoils. The table test puts it back from a copy before each case.
  Json valid;
  GDocument callers;
};

// The baseline for the tests below: the unspoiled tree loads, so a refusal there comes from the
// change made and not from the tree.
TEST_F(RejectTest, ValidTreeLoads) {
  GDocument doc;
  const GDocumentFileResult result = GDocumentFile::Parse(valid.dump(), doc);
  EXPECT_TRUE(result) << result.error;
}

// Each case makes one kind of fault in the tree and works out the message from the spoiled tree,
// so the indexes in it follow the order in which the writer listed the objects.
TEST_F(RejectTest, BadTreesAreRefusedWithTheirPlace) {
  struct Case {
    const char* label;
    // Spoils the tree and returns the message expected.
    std::function<std::string()> spoil;
  };
  // The lambdas work on the fixture's `valid` through the captured this pointer. They run in the
  // loop below, not while the table is built.
  const Case cases[] = {
      {"missing field",
       [&] {
         Front()[FrontNamed("A")].erase("x");
         return At(kFront, FrontNamed("A")) + ".x: missing";
       }},
      {"wrong type",
       [&] {
         Front()[FrontNamed("A")]["x"] = "ten";
         return At(kFront, FrontNamed("A")) + ".x: expected a number, found string";
       }},
      {"float for an integer",
       [&] {
         Front()[FrontNamed("A")]["visible"] = 1.5;
         return At(kFront, FrontNamed("A")) + ".visible: expected an integer, found a number";
       }},
      {"text expected",
       [&] {
         // The index is taken first because the next line overwrites the name the search goes by.
         const size_t a = FrontNamed("A");
         Front()[a]["name"] = 5;
         return At(kFront, a) + ".name: expected a text, found a number";
       }},
      {"unknown class",
       [&] {
         Front()[FrontNamed("A")]["class"] = "GNoSuchThing";
         return At(kFront, FrontNamed("A")) + ".class: unknown class \"GNoSuchThing\"";
       }},
      {"abstract class",
       [&] {
         Front()[FrontNamed("A")]["class"] = "GObject";
         return At(kFront, FrontNamed("A")) + ".class: unknown class \"GObject\"";
       }},
      {"unknown field",
       [&] {
         Front()[FrontNamed("A")]["colour"] = 3;
         return At(kFront, FrontNamed("A")) + ".colour: unknown field";
       }},
      {"id out of range",
       [&] {
         Front()[FrontNamed("A")]["id"] = 0;
         return At(kFront, FrontNamed("A")) + ".id: out of range";
       }},
      {"duplicate id",
       [&] {
         // The fault is expected at B, whose id was changed, and the message names A's entry as
         // the other user of the id.
         const size_t b = FrontNamed("B");
         Front()[b]["id"] = FrontId("A");
         return At(kFront, b) + ".id: id " + std::to_string(FrontId("A")) + " is also used at " +
                At(kFront, FrontNamed("A"));
       }},
      {"dangling reference",
       [&] {
         const size_t line = FrontOfClass("GLineSource");
         Front()[line]["parents"][1] = 99999;
         return At(kFront, line) + ".parents[1]: no object with id 99999";
       }},
      {"negative reference",
       [&] {
         const size_t line = FrontOfClass("GLineSource");
         Front()[line]["parents"][0] = -4;
         return At(kFront, line) + ".parents[0]: out of range";
       }},
      {"line record over a value",
       [&] {
         // The id of "width" exists, so the reference resolves and is refused for its kind: a line
         // record needs points.
         const size_t line = FrontOfClass("GLineSource");
         Front()[line]["parents"][0] = FrontId("width");
         return At(kFront, line) + ".parents[0]: not a point";
       }},
      {"curve member that is not a point",
       [&] {
         const size_t curve = FrontOfClass("GCurveSource");
         Front()[curve]["parents"][1] = Front()[FrontOfClass("GLine")]["id"];
         return At(kFront, curve) + ".parents[1]: a curve member must be a point";
       }},
      {"curve types not one per member",
       [&] {
         // The curve record has three members, B, bulge and C, so a single type is two short.
         const size_t curve = FrontOfClass("GCurveSource");
         Front()[curve]["types"] = Json::array({0.0});
         return At(kFront, curve) + ".types: one type per curve member";
       }},
      {"outline member neither point nor curve",
       [&] {
         // "width" belongs to the front piece while this record sits in the top layer. The message
         // expected is about the kind, not a missing id, so references resolve across lists.
         valid["layers"][0]["objects"][0]["parents"][0] = FrontId("width");
         return std::string("layers[0].objects[0].parents[0]: an outline member must be a point or a curve");
       }},
      {"record of the wrong result kind",
       [&] {
         const size_t line = FrontOfClass("GLineSource");
         Front()[line]["result"] = FrontId("A");
         return At(kFront, line) + ".result: not a line";
       }},
      {"two records of one result",
       [&] {
         // A copy, not a reference, since it is pushed into the list it comes from. It gets an id
         // of its own so that the shared result is the fault found, not a duplicate id.
         Json copy = Front()[FrontOfClass("GLineSource")];
         copy["id"] = 5000;
         Front().push_back(copy);
         return At(kFront, Front().size() - 1) + ".result: object " + copy["result"].dump() +
                " is already the result of " + At(kFront, FrontOfClass("GLineSource"));
       }},
      {"cycle of records",
       [&] {
         // Record 902 computes point 900 from 901, and record 903 computes 901 from 900, which
         // closes the loop. After the four additions, size - 2 is the index of record 902, where
         // the fault is expected.
         Json& second = valid["layers"][1]["objects"];
         auto point = [](long id) {
           return Json{{"id", id}, {"class", "GPoint"}, {"role", "object"}, {"name", ""}, {"visible", 1},
                       {"x", 0.0}, {"y", 0.0}};
         };
         auto record = [](long id, long result, long parent) {
           return Json{{"id", id},     {"class", "GSource"}, {"role", "record"},  {"name", ""},
                       {"visible", 1}, {"result", result},   {"parents", {parent}}, {"values", Json::array()}};
         };
         second.push_back(point(900));
         second.push_back(point(901));
         second.push_back(record(902, 900, 901));
         second.push_back(record(903, 901, 900));
         return At("layers[1].objects", second.size() - 2) + ": the record depends on its own result";
       }},
      {"record with the role of an object",
       [&] {
         Front()[FrontNamed("A")]["role"] = "record";
         return At(kFront, FrontNamed("A")) + ".role: only records have the role record";
       }},
      {"unknown role",
       [&] {
         Front()[FrontNamed("A")]["role"] = "thing";
         return At(kFront, FrontNamed("A")) + ".role: unknown role \"thing\"";
       }},
      {"annotation outside a piece",
       [&] {
         valid["layers"][1]["objects"][0]["role"] = "annotation";
         return std::string("layers[1].objects[0].role: only a piece holds annotations");
       }},
      {"piece not listing its ply",
       [&] {
         valid["layers"][0]["pieces"][0]["plies"] = Json::array();
         return std::string("layers[0].pieces[0]: the piece does not list exactly");
       }},
      {"ply that is not an outline",
       [&] {
         // Swaps the ids of the ply and the flag line. Both stay listed by the piece, so the case
         // does not turn into the one above about a piece that fails to list its members.
         Json& front = valid["layers"][0]["pieces"][0];
         const long flag = front["flagLines"][0].get<long>();
         front["flagLines"][0] = front["plies"][0];
         front["plies"][0] = flag;
         return std::string("layers[0].pieces[0].plies[0]: a ply must be an outline");
       }},
      {"piece among the objects",
       [&] {
         // Moves the second piece into the objects of the second layer. It is copied before the
         // erase, then loses its layer and takes the role of an object, so that its class is what
         // gets refused. The group and currentPiece still name the moved piece, yet the class is
         // the fault expected.
         Json piece = valid["layers"][0]["pieces"][1];
         valid["layers"][0]["pieces"].erase(1);
         piece.erase("layer");
         piece["role"] = "object";
         valid["layers"][1]["objects"].push_back(piece);
         return At("layers[1].objects", valid["layers"][1]["objects"].size() - 1) +
                ".class: a piece belongs under pieces";
       }},
      {"shared member that does not exist",
       [&] {
         valid["layers"][0]["shared"][0] = 77777;
         return std::string("layers[0].shared[0]: no object with id 77777");
       }},
      {"group member that is not a piece",
       [&] {
         // A's id exists but belongs to a point; the message is the same as for an id nobody has.
         valid["layers"][0]["groups"][0]["pieces"][1] = FrontId("A");
         return "layers[0].groups[0].pieces[1]: no piece with id " + std::to_string(FrontId("A"));
       }},
      {"current layer out of range",
       [&] {
         valid["currentLayer"] = 5;
         return std::string("currentLayer: out of range (0 to 1)");
       }},
      {"current piece that is not a piece",
       [&] {
         valid["currentPiece"] = FrontId("A");
         return "currentPiece: no piece with id " + std::to_string(FrontId("A"));
       }},
      {"no layers",
       [&] {
         valid["layers"] = Json::array();
         return std::string("layers: a document has at least one layer");
       }},
      {"layer frame missing",
       [&] {
         valid["layers"][1].erase("frame");
         return std::string("layers[1].frame: missing");
       }},
      {"other format",
       [&] {
         valid["format"] = "svg";
         return std::string("format: not a pattern document");
       }},
      {"newer version",
       [&] {
         // The unknown key beside the raised version checks the order: the version must be
         // reported, not the unknown field. Counting from kVersion keeps the case true when the
         // format moves on.
         valid["version"] = GDocumentFormat::kVersion + 1;
         valid["ownersNote"] = "a key of a later version";
         const std::string newer = std::to_string(GDocumentFormat::kVersion + 1);
         return "version: version " + newer + " is newer than this program reads (" +
                std::to_string(GDocumentFormat::kVersion) + ")";
       }},
      {"samples left out of an object no record computes",
       [&] {
         // The flag line was given its points directly and has no record, so its samples cannot be
         // computed on load and must be in the file.
         const size_t flagLine = FrontOfClass("GPolyline");
         Front()[flagLine].erase("xs");
         return At(kFront, flagLine) + ".xs: missing (the object is not the result of a record)";
       }},
      {"part that is not an object",
       [&] {
         valid["layers"][0]["pieces"][0]["grainLine"] = 5;
         return std::string("layers[0].pieces[0].grainLine: expected an object, found a number");
       }},
      {"unknown field in a part",
       [&] {
         valid["layers"][0]["pieces"][0]["grading"]["colour"] = 5;
         return std::string("layers[0].pieces[0].grading.colour: unknown field");
       }},
      {"optional part of the wrong type",
       [&] {
         valid["layers"][0]["pieces"][0]["grading"]["group"] = Json::array();
         return std::string("layers[0].pieces[0].grading.group: expected an object, found array");
       }},
      {"pieces nested too deeply",
       [&] {
         // Wraps the second piece 17 times in copies of itself, which makes 18 levels against a
         // limit of 16. Each wrap adds three JSON levels (layer, pieces, piece), 51 in all, so the
         // reader's own limit of 100 is not what stops it. The repeated ids must not be reported
         // first either.
         Json piece = valid["layers"][0]["pieces"][1];
         for (int level = 0; level < 17; ++level) {
           Json outer = valid["layers"][0]["pieces"][1];
           outer["layer"]["pieces"] = Json::array({piece});
           piece = outer;
         }
         valid["layers"][0]["pieces"][1] = piece;
         return std::string("pieces nested deeper than 16 levels");
       }},
  };
  // The cases change `valid` in place, so each one starts again from this copy; otherwise faults
  // would pile up and an earlier one could be reported.
  const Json pristine = valid;
  for (const Case& c : cases) {
    valid = pristine;
    // A statement of its own, because the spoiling must happen before dump() and the order in
    // which call arguments are evaluated is not fixed.
    const std::string expected = c.spoil();
    ExpectRejected(c.label, valid.dump(1), expected);
  }
}

// Faults in the text itself, below the level of the tree: syntax, encoding, repeated keys and
// depth. Most cannot be expressed by changing `valid`, so the text is edited or written by hand.
TEST_F(RejectTest, BadTextsAreRefusedWithTheirPlace) {
  // The indented form puts a space after each colon, and the search for the x member below relies
  // on it.
  const std::string good = valid.dump(1);
  std::string overflow = good;
  const size_t x = overflow.find("\"x\": 0.0");
  ASSERT_NE(x, std::string::npos);
  // Replaces the 8 characters of the member found. The edit is made in the text because a double
  // cannot hold 1e999.
  overflow.replace(x, 8, "\"x\": 1e999");
  // The same text in UTF-16, little-endian with a byte order mark and big-endian without.
  std::string utf16le = "\xFF\xFE", utf16be;
  // Forty characters are enough, as the encoding has to be recognised before any syntax. The
  // opening brace becomes 7B 00 in the first text and 00 7B in the second.
  for (char c : good.substr(0, 40)) {
    utf16le += std::string{c, '\0'};
    utf16be += std::string{'\0', c};
  }
  // The byte FF occurs nowhere in valid UTF-8, so putting it in place of the name A makes that
  // string ill-formed.
  std::string badUtf8 = good;
  badUtf8.replace(badUtf8.find("\"A\""), 3, "\"\xff\"");
  struct Case {
    const char* label;
    // A std::string, because the UTF-16 texts contain NUL bytes that would end a C string early.
    std::string text;
    const char* expected;
  };
  // Column 0 for the empty text means that no character was read, while the lone brace is counted
  // as column 1. The 150 brackets are balanced, so depth is their only fault.
  const Case cases[] = {
      {"empty text", "", "line 1, column 0: syntax error"},
      {"unclosed object", "{", "line 1, column 1: syntax error"},
      {"truncated file", good.substr(0, good.size() / 2), "syntax error"},
      {"trailing garbage", good + "x", "syntax error"},
      {"number overflow", overflow, "number overflow parsing '1e999'"},
      {"invalid UTF-8", badUtf8, "invalid string: ill-formed UTF-8 byte"},
      {"UTF-16 with a byte order mark", utf16le, "document: UTF-16 text; a document must be UTF-8"},
      {"UTF-16 without one", utf16be, "document: UTF-16 text; a document must be UTF-8"},
      {"repeated key", R"({"format": "vexa-pattern-document", "format": "x"})", "format: the key appears twice"},
      {"repeated nested key", R"({"layers": [{"objects": [], "objects": []}]})",
       "layers[0].objects: the key appears twice"},
      {"nesting too deep", std::string(150, '[') + std::string(150, ']'), "nested deeper than 100 levels"},
      {"not an object", "[]", "document: expected an object, found array"},
  };
  for (const Case& c : cases) ExpectRejected(c.label, c.text, c.expected);
}
}  // namespace
