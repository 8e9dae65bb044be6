// The event-script parser: each event form, comments and quotes, and errors that name the
// script's line.
#include "app/GEventScriptParser.h"

#include <gtest/gtest.h>

namespace {
// Parses one line and returns its event. The checks are non-fatal, so a line that fails is
// reported and a default event comes back, which lets the calling test go on without indexing an
// empty list.
GScriptEvent ParseOne(const std::string& line) {
  GEventScript script;
  std::string error;
  EXPECT_TRUE(GEventScriptParser::Parse(line, "t.vxs", script, error)) << error;
  EXPECT_EQ(script.events.size(), 1u) << line;
  return script.events.empty() ? GScriptEvent() : script.events[0];
}
}  // namespace

// The table holds the forms whose payload is a single name; the forms with targets, keys, numbers
// and commands follow one by one, since they fill different fields.
TEST(EventScriptParserTest, ReadsEveryEventForm) {
  using K = GScriptEventKind;
  using T = GScriptTarget::Form;
  struct Case {
    const char* line;
    K kind;
    std::string name;
  };
  // Quotes are removed while the space inside them stays, and a trailing comment is dropped. A
  // cancel is an Answer whose name is "cancel", and a number given as an answer stays text.
  const Case cases[] = {
      {"tool mirror", K::Tool, "mirror"},       {"piece \"front piece\"", K::Piece, "front piece"},
      {"answer 2.5", K::Answer, "2.5"},         {"cancel", K::Answer, "cancel"},
      {"draw out/a.svg", K::Draw, "out/a.svg"}, {"save r.vxd  # after", K::Save, "r.vxd"},
      {"undo", K::Undo, ""},                    {"redo", K::Redo, ""},
      {"setting AutoPly 0", K::Setting, "AutoPly"},
  };
  for (const Case& c : cases) {
    const GScriptEvent e = ParseOne(c.line);
    EXPECT_EQ(e.kind, c.kind) << c.line;
    EXPECT_EQ(e.name, c.name) << c.line;
  }

  // The dot belongs to the name and does not split it. The modifiers are combined as bits, 4 | 8 =
  // 12.
  GScriptEvent e = ParseOne("click Skirt.A shift ctrl");
  EXPECT_EQ(e.kind, K::Click);
  EXPECT_EQ(e.target.form, T::Named);
  EXPECT_EQ(e.target.name, "Skirt.A");
  EXPECT_EQ(e.flags, MK_SHIFT | MK_CONTROL);

  // A bare pair is a global position; a minus, a plus and a fraction are accepted in it.
  e = ParseOne("move -1.5,+20");
  EXPECT_EQ(e.kind, K::Move);
  EXPECT_EQ(e.target.form, T::Global);
  EXPECT_DOUBLE_EQ(e.target.x, -1.5);
  EXPECT_DOUBLE_EQ(e.target.y, 20);

  // The @local word changes only the form; the pair after it is read as before.
  e = ParseOne("dblclick @local 3,4");
  EXPECT_EQ(e.kind, K::DoubleClick);
  EXPECT_EQ(e.target.form, T::Local);
  EXPECT_DOUBLE_EQ(e.target.y, 4);

  EXPECT_EQ(ParseOne("rclick A").kind, K::RightClick);
  EXPECT_EQ(ParseOne("press A").kind, K::Press);
  EXPECT_EQ(ParseOne("release 1,1").kind, K::Release);

  // A key press carries modifiers in its flags, whereas keydown rejects them, as ErrorsNameTheLine
  // checks.
  e = ParseOne("key Return ctrl");
  EXPECT_EQ(e.kind, K::Key);
  EXPECT_EQ(e.key, VK_RETURN);
  EXPECT_EQ(e.flags, MK_CONTROL);
  // Keys are virtual-key codes, so a lower-case letter gives the code of its capital.
  EXPECT_EQ(ParseOne("key a").key, static_cast<UINT>('A'));
  // After keydown, ctrl is the key itself and not a modifier.
  EXPECT_EQ(ParseOne("keydown ctrl").key, VK_CONTROL);
  EXPECT_EQ(ParseOne("keyup F2").key, 0x71u);

  EXPECT_DOUBLE_EQ(ParseOne("view 1").number, 1);
  EXPECT_DOUBLE_EQ(ParseOne("zoom 12.5").number, 12.5);

  // The plural form counts and fills number, while the singular one names a piece and fills name.
  e = ParseOne("expect pieces 4");
  EXPECT_EQ(e.expectation, GScriptExpectation::Pieces);
  EXPECT_DOUBLE_EQ(e.number, 4);
  e = ParseOne("expect piece 镜像");
  EXPECT_EQ(e.expectation, GScriptExpectation::Piece);
  EXPECT_EQ(e.name, "镜像");
  EXPECT_EQ(ParseOne("expect current Skirt").expectation, GScriptExpectation::Current);
  // The point goes into target and its new place into number and number2, so -2 is the y
  // coordinate.
  e = ParseOne("command move-point Skirt.A 1.5,-2");
  EXPECT_EQ(e.kind, K::Command);
  EXPECT_EQ(e.command, GScriptCommand::MovePoint);
  EXPECT_EQ(e.target.name, "Skirt.A");
  EXPECT_DOUBLE_EQ(e.number2, -2);
  // The value stays as expression text: "a + 2" is not evaluated by the parser.
  e = ParseOne("command set-value \"waist ease\" \"a + 2\"");
  EXPECT_EQ(e.command, GScriptCommand::SetValue);
  EXPECT_EQ(e.subject, "waist ease");
  EXPECT_EQ(e.text, "a + 2");
  EXPECT_DOUBLE_EQ(ParseOne("command rotate-piece Skirt -90").number, -90);
  EXPECT_DOUBLE_EQ(ParseOne("command move-piece Skirt 3,4").number, 3);
  EXPECT_EQ(ParseOne("command paste").command, GScriptCommand::Paste);
  EXPECT_EQ(ParseOne("command new-group lining").subject, "lining");

  // Both pairs must stay apart: 1,2 locates the point and belongs to target, while 3,4 is the
  // place expected of it and goes into number and number2.
  e = ParseOne("expect point @local 1,2 3,4");
  EXPECT_EQ(e.expectation, GScriptExpectation::Point);
  EXPECT_EQ(e.target.form, T::Local);
  EXPECT_DOUBLE_EQ(e.number, 3);
  EXPECT_DOUBLE_EQ(e.number2, 4);
}

// Skipped lines still count, so that errors and events point at the line the user sees in an
// editor.
TEST(EventScriptParserTest, CommentsAndBlankLinesKeepLineNumbers) {
  GEventScript script;
  std::string error;
  ASSERT_TRUE(GEventScriptParser::Parse("# a comment\n\n  tool mirror\r\n   # indented\nclick A # pick\n", "s.vxs",
                                        script, error))
      << error;
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].line, 3);
  EXPECT_EQ(script.events[1].line, 5);
  // The trailing comment must be gone before the words are read, or "#" would be taken for a
  // modifier.
  EXPECT_EQ(script.events[1].target.name, "A");
}

TEST(EventScriptParserTest, ByteOrderMarkAtTheStartIsIgnored) {
  GEventScript script;
  std::string error;
  ASSERT_TRUE(GEventScriptParser::Parse("\xEF\xBB\xBFtool mirror\nclick A\n", "s.vxs", script, error)) << error;
  ASSERT_EQ(script.events.size(), 2u);
  EXPECT_EQ(script.events[0].name, "mirror");
  // Only at the very start: elsewhere it is part of a word.
  EXPECT_FALSE(GEventScriptParser::Parse("tool mirror\n\xEF\xBB\xBF" "click A\n", "s.vxs", script, error));
  // The literal is split before "click" because c is a hexadecimal digit and would otherwise be
  // read as part of the \xBF escape. The mark is echoed as part of the unknown word.
  EXPECT_EQ(error, "s.vxs:2: unknown event \"\xEF\xBB\xBF" "click\"");
}

// A huge bad token is echoed cut after 60 bytes, at a character boundary, with an ellipsis.
TEST(EventScriptParserTest, LongBadTokensAreEchoedCut) {
  // The ellipsis is three bytes in UTF-8 and is added on top of the 60 bytes kept.
  const std::string ellipsis = "\xE2\x80\xA6";
  struct Case {
    std::string script, error;
  };
  // The second token has 59 letters and then a three-byte character; a cut at byte 60 would fall
  // inside that character, so only the 59 letters are echoed. In the third, "1," takes two bytes
  // and leaves room for 58 nines. The last is exactly 60 bytes long and parses.
  const Case cases[] = {
      {std::string(1 << 20, 'x'), "unknown event \"" + std::string(60, 'x') + ellipsis + "\""},
      {"click A " + std::string(59, 'm') + "镜像", "\"click\": unexpected \"" + std::string(59, 'm') + ellipsis +
                                                      "\" (modifiers: shift, ctrl)"},
      {"move 1," + std::string(100, '9') + "x", "bad coordinates \"1," + std::string(58, '9') + ellipsis +
                                                   "\" (expected x,y)"},
      {"tool " + std::string(60, 't'), ""},  // 60 bytes is short enough to parse
  };
  for (const Case& c : cases) {
    GEventScript script;
    std::string error;
    // An empty expected message marks a script that must parse, so one table serves both outcomes.
    EXPECT_EQ(GEventScriptParser::Parse(c.script, "bad.vxs", script, error), c.error.empty());
    EXPECT_EQ(error, c.error.empty() ? "" : "bad.vxs:1: " + c.error);
  }
}

// Messages are compared in full, so a change of wording in the parser, or a new setting,
// expectation or command in its lists, has to be made here too.
TEST(EventScriptParserTest, ErrorsNameTheLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"tool mirror\nfrobnicate A", "bad.vxs:2: unknown event \"frobnicate\""},
      {"click", "bad.vxs:1: \"click\" needs a target"},
      {"\n\nmove 1,x", "bad.vxs:3: bad coordinates \"1,x\" (expected x,y)"},
      {"click A alt", "bad.vxs:1: \"click\": unexpected \"alt\" (modifiers: shift, ctrl)"},
      {"move @local", "bad.vxs:1: \"@local\" needs coordinates x,y"},
      {"key Hyper", "bad.vxs:1: unknown key \"Hyper\""},
      {"key", "bad.vxs:1: \"key\" needs a key"},
      {"keydown A shift", "bad.vxs:1: \"keydown\": unexpected \"shift\""},
      {"tool", "bad.vxs:1: \"tool\" needs a name"},
      {"tool a b", "bad.vxs:1: \"tool\": unexpected \"b\""},
      {"answer", "bad.vxs:1: \"answer\" needs a value"},
      {"undo now", "bad.vxs:1: \"undo\": unexpected \"now\""},
      {"piece \"Front", "bad.vxs:1: unterminated quote"},
      {"setting AutoSew 1", "bad.vxs:1: unknown setting \"AutoSew\" (AutoPly, AutoCorrectPleat, UndoDepth, MarkMode)"},
      {"setting MarkMode 5", "bad.vxs:1: setting MarkMode takes a grading mode from 0 to 4"},
      {"setting MarkMode 1.5", "bad.vxs:1: setting MarkMode takes a grading mode from 0 to 4"},
      {"setting AutoPly 2", "bad.vxs:1: setting AutoPly takes 0 or 1"},
      {"setting UndoDepth 0", "bad.vxs:1: setting UndoDepth takes a whole number of steps from 1 to 1000"},
      {"setting UndoDepth 2.5", "bad.vxs:1: setting UndoDepth takes a whole number of steps from 1 to 1000"},
      {"view 3", "bad.vxs:1: \"view\" takes 1 or 2"},
      {"zoom -4", "bad.vxs:1: \"zoom\" needs a positive number of pixels per centimetre"},
      {"zoom nan", "bad.vxs:1: \"zoom\" needs a positive number of pixels per centimetre"},
      {"expect pieces many", "bad.vxs:1: \"expect pieces\" needs a count"},
      {"expect pieces 2.5", "bad.vxs:1: \"expect pieces\" needs a count"},
      {"expect colour red", "bad.vxs:1: unknown expectation \"colour\" (pieces, piece, current, point, dialog, flags)"},
      {"expect point A", "bad.vxs:1: \"expect point\" needs a target and its position x,y"},
      {"expect point A 1,2 3", "bad.vxs:1: \"expect point\" needs a target and its position x,y"},
      {"command", "bad.vxs:1: \"command\" needs a command (annotate-value, copy, copy-piece, mirror-copy, move-piece, move-point, new-group, paste, "
                  "rotate-piece, select-group, set-value)"},
      {"command fly", "bad.vxs:1: unknown command \"fly\" (annotate-value, copy, copy-piece, mirror-copy, move-piece, move-point, new-group, paste, "
                      "rotate-piece, select-group, set-value)"},
      {"command move-point A", "bad.vxs:1: \"command move-point\" needs a point and its new place x,y"},
      {"command move-point A 1", "bad.vxs:1: \"command move-point\" needs a point and its new place x,y"},
      {"command rotate-piece Skirt right", "bad.vxs:1: \"command rotate-piece\" needs a piece and an angle in degrees"},
      {"command copy now", "bad.vxs:1: \"command copy\": unexpected \"now\""},
      {"command new-group", "bad.vxs:1: \"command new-group\" needs a group name"},
  };
  // A fresh script and error string for each row keep one row's message from passing for the next
  // one's.
  for (const Case& c : cases) {
    GEventScript script;
    std::string error;
    EXPECT_FALSE(GEventScriptParser::Parse(c.script, "bad.vxs", script, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}
