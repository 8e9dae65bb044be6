// Whole drawings: the sample document fitted to a legible canvas, and a view scene with the
// highlight list, a tool's feedback and its cursor.
#include "render/GSvgRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "app/GSampleDocument.h"
#include "host/toolbase/GCursorState.h"
#include "render/GViewScene.h"
#include "support/ToolFixture.h"
#include "support/XmlCheck.h"
#include "tools/piece/GToolMirrorPattern.h"

namespace {
// Starts every test with the sample document and the Sleeve as the piece handed to Start. Render
// draws that document and view, with a tool's feedback if one is given, and the other helpers
// search the parsed SVG by text or stroke colour.
class SvgRendererTest : public ToolFixture {
 protected:
  void SetUp() override {
    GSampleDocument::Build(doc);
    Start(PieceNamed("Sleeve"));
  }

  XmlCheck Render(GTool* tool) {
    GViewScene scene;
    scene.document = &doc;
    scene.view = &view;
    scene.tool = tool;
    // The angle brackets make the caption break the XML unless it is escaped.
    scene.caption = "caption <1>";
    const std::string text = GSvgRenderer::Render(scene);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    XmlCheck check = XmlCheck::Parse(text);
    EXPECT_TRUE(check.wellFormed) << check.error;
    return check;
  }

  static size_t CountText(const XmlCheck& check, const std::string& text) {
    const auto texts = check.Texts();
    return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
  }

  static double TextY(const XmlCheck& check, const std::string& text) {
    for (const XmlElement* e : check.Named("text")) {
      if (e->text == text) return std::atof(e->attributes.at("y").c_str());
    }
    // ADD_FAILURE records the failure but does not stop, so a value must still be returned.
    ADD_FAILURE() << "no text " << text;
    return 0;
  }

  // The colour is matched as written in the file, in lower case with a leading #. Elements without
  // a stroke attribute are passed over.
  static std::vector<const XmlElement*> WithStroke(const XmlCheck& check, const std::string& element,
                                                   const std::string& colour) {
    std::vector<const XmlElement*> found;
    for (const XmlElement* e : check.Named(element)) {
      auto it = e->attributes.find("stroke");
      if (it != e->attributes.end() && it->second == colour) found.push_back(e);
    }
    return found;
  }
};
}  // namespace

TEST_F(SvgRendererTest, SampleDocumentShowsEveryPieceWithItsPointsOnAFittedCanvas) {
  const XmlCheck check = Render(nullptr);
  for (const char* piece : {"Bodice", "Skirt", "Sleeve"}) EXPECT_EQ(CountText(check, piece), 1u) << piece;
  // These names occur in all three pieces, so each must appear three times; the names in the next
  // line belong to one piece and appear once.
  for (const char* point : {"A", "C", "D", "E"}) EXPECT_EQ(CountText(check, point), 3u) << point;
  for (const char* point : {"H", "I", "n1", "a2", "h1", "c3"}) EXPECT_EQ(CountText(check, point), 1u) << point;
  EXPECT_EQ(CountText(check, "caption <1>"), 1u);
  // One outline per piece, the current one heavier.
  const auto outlines = WithStroke(check, "polygon", "#000000");
  ASSERT_EQ(outlines.size(), 3u);
  // Exactly one outline may have the heavier width of 3, which marks the current piece.
  EXPECT_EQ(std::count_if(outlines.begin(), outlines.end(),
                          [](const XmlElement* e) { return e->attributes.at("stroke-width") == "3"; }),
            1);
  // Logical y is up: the bodice's neck point lies above its dart apex.
  EXPECT_LT(TextY(check, "n1"), TextY(check, "H"));
  const auto& svg = check.Named("svg").at(0)->attributes;
  const double width = std::atof(svg.at("width").c_str()), height = std::atof(svg.at("height").c_str());
  EXPECT_LE(width, GSvgRenderer::kMaxWidth);
  EXPECT_LE(height, GSvgRenderer::kMaxHeight);
  // The upper limits alone would also accept a tiny drawing; this one requires the scale to be
  // chosen to use more than 80 percent of the width.
  EXPECT_GT(width, GSvgRenderer::kMaxWidth * 0.8);  // the drawing fills the canvas
}

TEST_F(SvgRendererTest, ViewSceneShowsRubberLineHighlightAndCursor) {
  GToolMirrorPattern tool(&doc, &view);
  tool.Enter();
  // The first click sets one end of the mirror axis, and from then on a line follows the cursor.
  // Its colour 0xFF6464 is #6464ff in SVG.
  Click(tool, "B");
  MoveLocal(tool, 16, 10);
  XmlCheck check = Render(&tool);
  EXPECT_EQ(WithStroke(check, "line", "#6464ff").size(), 1u);

  // The second click completes the axis, so the rubber line must vanish; the move afterwards fills
  // the highlight list, which is drawn as one polygon in #ffa000.
  Click(tool, "E");
  MoveLocal(tool, 8, 25);
  ASSERT_FALSE(view.m_FlashLineManage.IsEmpty());
  check = Render(&tool);
  EXPECT_TRUE(WithStroke(check, "line", "#6464ff").empty());
  EXPECT_EQ(WithStroke(check, "polygon", "#ffa000").size(), 1u);

  // This scene has no tool and no view, so the cursor is drawn from the icon id alone, which shows
  // up as a text. It is read before the tool exits, because the cursor state is global.
  GViewScene scene;
  scene.document = &doc;
  scene.hasPointer = true;
  scene.cursorIcon = GCursorState::GetIcon();
  const XmlCheck cursor = XmlCheck::Parse(GSvgRenderer::Render(scene));
  EXPECT_EQ(CountText(cursor, std::to_string(GCursorState::GetIcon())), 1u);
  tool.Exit();
}

// Does without the fixture, as that would fill the document. View, tool and caption stay at their
// defaults, and there is nothing to fit the canvas to.
TEST(SvgRendererEmptyTest, AnEmptyDocumentGivesASmallValidDrawing) {
  GDocument doc;
  GViewScene scene;
  scene.document = &doc;
  const XmlCheck check = XmlCheck::Parse(GSvgRenderer::Render(scene));
  ASSERT_TRUE(check.wellFormed) << check.error;
  EXPECT_TRUE(check.Named("polygon").empty());
}
