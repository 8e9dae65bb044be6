// The document file's JSON reader: it takes and refuses what a standard JSON parser (nlohmann's,
// which the writer uses) takes and refuses, reads the same values to the last bit, links every
// value to its parent, and names the line and column or the path of each fault.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "host/document/GDocument.h"
#include "host/toolbase/GApplicationState.h"
#include "io/GDocumentFile.h"
#include "io/GDocumentFileError.h"
#include "io/GJsonTree.h"
#include "io/RichDocument.h"

namespace {
using Json = nlohmann::json;
using namespace std::string_literals;

// Whether the tree's value holds what nlohmann reads from the same text, with every child
// linked to its container.
bool SameValue(const GJsonValue& mine, const Json& theirs) {
  // Plain values are decided inside the switch; arrays and objects leave it for the comparison of
  // children below.
  switch (mine.GetKind()) {
    case GJsonValue::Kind::Null:
      return theirs.is_null();
    case GJsonValue::Kind::Boolean:
      return theirs.is_boolean() && theirs.get<bool>() == mine.Boolean();
    case GJsonValue::Kind::Integer:
      // nlohmann keeps non-negative integers as unsigned. The sign is tested before the cast,
      // since -1 would turn into 18446744073709551615 and match that number.
      if (theirs.is_number_unsigned()) return mine.Integer() >= 0 && theirs.get<std::uint64_t>() == static_cast<std::uint64_t>(mine.Integer());
      return theirs.is_number_integer() && theirs.get<std::int64_t>() == mine.Integer();
    case GJsonValue::Kind::LargeInteger:
      // Covers integers above 9223372036854775807 that still fit 64 unsigned bits. This side
      // offers them as a double, so the other is rounded the same way and neighbours that round
      // alike count as equal.
      return theirs.is_number_unsigned() &&
             theirs.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) &&
             static_cast<double>(theirs.get<std::uint64_t>()) == mine.Number();
    case GJsonValue::Kind::Float:
      // Compares the bits, so 0.0 and -0.0 differ and an error in the last place shows. Integers
      // too large for 64 bits, such as 18446744073709551616, are floats to nlohmann and must be
      // Float here too.
      return theirs.is_number_float() &&
             std::bit_cast<std::uint64_t>(theirs.get<double>()) == std::bit_cast<std::uint64_t>(mine.Number());
    case GJsonValue::Kind::Text:
      return theirs.is_string() && theirs.get_ref<const std::string&>() == mine.Text();
    case GJsonValue::Kind::Array:
    case GJsonValue::Kind::Object:
      break;
  }
  // With equal sizes, finding each child of one side in the other is enough; no second pass is
  // needed for members that only nlohmann has.
  if (mine.IsArray() != theirs.is_array() || mine.IsObject() != theirs.is_object() || mine.Size() != theirs.size()) {
    return false;
  }
  for (size_t i = 0; i < mine.Size(); ++i) {
    const GJsonValue& child = mine[i];
    // Compares addresses: the child must point to this very container, not to an equal one.
    if (child.Parent() != &mine) return false;
    if (mine.IsArray() && !SameValue(child, theirs[i])) return false;
    if (mine.IsObject()) {
      // Members are looked up by key because nlohmann's default object sorts its keys, so
      // positions need not match.
      auto member = theirs.find(std::string(child.Key()));
      if (member == theirs.end() || !SameValue(child, *member)) return false;
    }
  }
  return true;
}

// Parses with both readers; false when they disagree. Faults only this reader finds (repeated
// keys, deep nesting) count as agreement.
bool ReadersAgree(const std::string& text, std::string& fault) {
  // An empty fault afterwards means that this reader took the text; the tests use it to tell taken
  // from refused.
  fault.clear();
  try {
    // This reader goes first. If it refuses, the first handler decides; if it accepts and
    // Json::parse then throws, the second handler reports the disagreement.
    const GJsonTree tree = GJsonTree::Parse(text);
    return tree.Root().Parent() == nullptr && SameValue(tree.Root(), Json::parse(text));
  } catch (const GDocumentFileError& e) {
    fault = e.what();
    // Recognised by the wording of the message, so a change to either wording has to be made here
    // as well. For {"a":1,"a":2} nlohmann takes the text and this reader refuses it, which still
    // counts as agreement.
    const bool ownCheck = fault.find("the key appears twice") != std::string::npos ||
                          fault.find("nested deeper than") != std::string::npos;
    return ownCheck || !Json::accept(text);
  } catch (const Json::exception&) {
    return false;
  }
}

// ReadersAgree is also true when both readers refuse, so each case states as well whether the text
// is to be taken.
TEST(JsonTreeTest, TakesAndRefusesWhatAStandardParserDoesWithTheSameValues) {
  struct Case {
    std::string text;
    bool taken;
  };
  // The number cases sit at the edges of the integer and double ranges. Too small is no fault
  // while too large is: 1e-400 is taken, 1e999 refused.
  const Case cases[] = {
      {"[]", true},
      {" {\"a\" : { \"b\" : [ [], {} ] } } \n", true},
      {"[1, -0, -0.0, 0.5e-3, 1E+2, -1.5E-2, 0.1, 123456.789e-10]", true},
      {"[9223372036854775807, 9223372036854775808, -9223372036854775808, -9223372036854775809]", true},
      {"[18446744073709551615, 18446744073709551616, 123456789012345678901234567890]", true},
      {"[1e-400, -1e-400, 5e-324, 2.4e-324, 1.7976931348623157e308, 4.9406564584124654e-324]", true},
      {R"(["\u0000", "\ud83d\ude00", "\u00e9\n\t\b\f\r\\\/\"", "é€😀", ""])", true},
      {R"({"k\u0065y": 1, "": 2, "ke": 3})", true},
      {"\xEF\xBB\xBF{\"bom\": true}", true},
      {"{}\0junk"s, true},  // a NUL ends the text, as the standard parser has it
      {"[true, false, null]", true},
      {"", false},
      {"   ", false},
      {"\xEF\xBB{}", false},
      {"[01]", false},
      {"[1.]", false},
      {"[.5]", false},
      {"[-]", false},
      {"[1e]", false},
      {"[1e+]", false},
      {"[+1]", false},
      {"[1e999]", false},
      {"[-1e999]", false},
      {"[tru]", false},
      {"[nul]", false},
      {"[True]", false},
      {R"(["\x"])", false},
      {R"(["\u12g4"])", false},
      {R"(["\ud800"])", false},
      {R"(["\udc00"])", false},
      {R"(["\ud800\u0041"])", false},
      {R"(["\ud800x"])", false},
      {"[\"\x01\"]", false},
      {"[\"a\nb\"]", false},
      {"[\"\xC0\x80\"]", false},          // overlong
      {"[\"\xED\xA0\x80\"]", false},      // an encoded surrogate
      {"[\"\xF4\x90\x80\x80\"]", false},  // beyond U+10FFFF
      {"[\"\xE2\x82\"]", false},          // cut short
      {"[\"\xE2\x82\xAC\xF0\x9F\x98\x80\"]", true},
      {"[\"\xFF\"]", false},
      {"{\"a\":1,}", false},
      {"{\"a\" 1}", false},
      {"{1:2}", false},
      {"[1 2]", false},
      {"[1,]", false},
      {"[", false},
      {"{\"a\":", false},
      {"\"abc", false},
      {"[] []", false},
      {"[]x", false},
  };
  for (const Case& c : cases) {
    std::string fault;
    EXPECT_TRUE(ReadersAgree(c.text, fault)) << c.text << ": " << fault;
    EXPECT_EQ(fault.empty(), c.taken) << c.text << ": " << fault;
  }
}

// Random edits of a real document (bytes replaced, dropped, added; the text cut): both readers
// still agree on every one.
TEST(JsonTreeTest, AgreesWithAStandardParserOnEditedDocuments) {
  GApplicationState::Reset();
  GDocument rich;
  RichDocument::Build(rich);
  std::string document;
  ASSERT_TRUE(GDocumentFile::Format(rich, document));
  GApplicationState::Reset();
  // Characters that mean something in JSON, then NUL and bytes that start, continue or break UTF-8
  // sequences, so that an edit is likely to touch the syntax or the encoding.
  const std::string bytes = "{}[],:\"\\01-.eE+tfnux \n\t\r"s + '\0' + "\x80\xC3\xE2\xED\xF4\xFF";
  // The seed is fixed and the raw output of mt19937 is the same with every standard library, so
  // the edit number in a failure message is enough to find the text again.
  std::mt19937 random(19);
  int refused = 0;
  for (int i = 0; i < 1500; ++i) {
    std::string text = document;
    const int edits = 1 + static_cast<int>(random() % 3);
    for (int e = 0; e < edits; ++e) {
      // Relies on the text not being empty, as the remainder by zero is undefined; the check at
      // the end of the loop body sees to that.
      const size_t at = random() % text.size();
      const char byte = bytes[random() % bytes.size()];
      switch (random() % 4) {
        case 0:
          text[at] = byte;
          break;
        case 1:
          text.erase(at, 1);
          break;
        case 2:
          text.insert(at, 1, byte);
          break;
        default:
          text.resize(at);
          break;
      }
      // Erasing the last character or cutting at position 0 can empty the text, and the next edit
      // needs a size above zero.
      if (text.empty()) text = "x";
    }
    std::string fault;
    // Stops at the first disagreement, since the message prints the whole edited text.
    ASSERT_TRUE(ReadersAgree(text, fault)) << "edit " << i << ": " << fault << "\n" << text;
    refused += fault.empty() ? 0 : 1;
  }
  // Most edits break the text; some (a digit for a digit, a space) leave it sound.
  EXPECT_GT(refused, 750);
  // At least one edited text must still be taken, so the comparison of values in SameValue is
  // exercised and not just the refusals.
  EXPECT_LT(refused, 1500);
}

TEST(JsonTreeTest, FaultsNameTheirLineAndColumnOrPath) {
  // Two characters open the text, 60 letters follow, and the control character lands in column 63,
  // the column expected below.
  std::string longString = "[\"" + std::string(60, 'a') + "\x01";
  std::string manyMembers = "{";
  // Thirty distinct keys, k0 to k29, before k7 comes a second time, so the two equal keys stand
  // far apart in a larger object.
  for (int i = 0; i < 30; ++i) manyMembers += "\"k" + std::to_string(i) + "\": 0, ";
  manyMembers += "\"k7\": 1}";
  struct Case {
    std::string text;
    std::string message;
  };
  // The column is that of the last character read. In the first case it is 10, the brace that ends
  // the unfinished literal, and a line break starts the count again. Repeated keys are reported by
  // path, without line or column.
  const Case cases[] = {
      {"{\"a\": tru}", "line 1, column 10: syntax error while parsing value - invalid literal; last read: 'tru}'"},
      {"[1,\n ]", "line 2, column 2: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal"},
      {"[1 2]", "line 1, column 4: syntax error while parsing array - unexpected number literal; expected ']'"},
      {"{\"a\" 1}", "line 1, column 6: syntax error while parsing object separator - unexpected number literal; expected ':'"},
      {"{\"a\": 1 \"b\"}", "line 1, column 11: syntax error while parsing object - unexpected string literal; expected '}'"},
      {"{\"abc", "line 1, column 5: syntax error while parsing object key - invalid string: missing closing quote; last read: "
                 "'\"abc'; expected string literal"},
      {"[\"\\ud800\"]", "line 1, column 9: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must "
                        "be followed by U+DC00..U+DFFF; last read: '\"\\ud800\"'"},
      {"[\"a\tb\"]", "line 1, column 4: syntax error while parsing value - invalid string: control character U+0009 (HT) "
                     "must be escaped to \\u0009 or \\t; last read: '\"a<U+0009>'"},
      {"[-x]", "line 1, column 3: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-x'"},
      {"[2, 1e999]", "line 1, column 9: number overflow parsing '1e999'"},
      {"\xEF\xBB{}", "line 1, column 3: syntax error while parsing value - invalid BOM; must be 0xEF 0xBB 0xBF if given; "
                     "last read: '\xEF\xBB{'"},
      {"[] x", "line 1, column 4: syntax error while parsing value - invalid literal; last read: 'x'; expected end of input"},
      // A long token is shown by its end, where the fault is.
      {longString, ("line 1, column 63: syntax error while parsing value - invalid string: control character U+0001 (SOH) "
                    "must be escaped to \\u0001; last read: '..." + std::string(39, 'a') + "<U+0001>'")},
      {"{\"x\": [{}, {\"y\": 1, \"y\": 2}]}", "x[1].y: the key appears twice"},
      {"[" + manyMembers + "]", "[0].k7: the key appears twice"},
  };
  for (const Case& c : cases) {
    try {
      // The tree is dropped; only the exception matters, and reaching the next line means the
      // faulty text was taken.
      GJsonTree::Parse(c.text);
      ADD_FAILURE() << c.text << ": taken";
    } catch (const GDocumentFileError& e) {
      // The whole message is compared, so any change of wording in the reader shows up here.
      EXPECT_EQ(e.what(), c.message) << c.text;
    }
  }
}
}  // namespace
