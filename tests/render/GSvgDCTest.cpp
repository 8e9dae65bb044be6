// The SVG backend: device placement (y flipped, frames), pens, fills and hatching, text
// escaping, and a document that stays well-formed whatever is drawn.
#include "render/GSvgDC.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "render/GSvgFormat.h"
#include "support/XmlCheck.h"

namespace {
// A canvas of 200 x 100 pixels at 10 pixels per centimetre whose top left is global (0, 10).
class SvgDCTest : public testing::Test {
 protected:
  // With this view a global point (x, y) lands on pixel (10 * x, 10 * (10 - y)), so (2, 5) becomes
  // (20, 50). The expected attributes in the tests follow from this.
  SvgDCTest() { svg.SetView(10, 0, 10); }

  // Uses EXPECT because a fatal assertion cannot be used in a function that returns a value; the
  // caller goes on with whatever was parsed.
  XmlCheck Parsed() const {
    XmlCheck check = XmlCheck::Parse(svg.GetDocument("test"));
    EXPECT_TRUE(check.wellFormed) << check.error;
    return check;
  }
  // Expects exactly one element of that name. When there is none, it returns a static empty
  // element so that the reference stays valid after the call, and a later attributes.at throws
  // instead of reading a missing element.
  const XmlElement& Only(const XmlCheck& check, const std::string& name) const {
    const auto found = check.Named(name);
    EXPECT_EQ(found.size(), 1u) << name;
    static const XmlElement none;
    return found.empty() ? none : *found[0];
  }

  GSvgDC svg{200, 100};
};
}  // namespace

TEST_F(SvgDCTest, PlacesGlobalPointsWithYUpAndFramesApplied) {
  CPen pen(PS_SOLID, 3, RGB(255, 0, 0));
  svg.SelectObject(&pen);
  svg.DrawLine(0, 10, 2, 5, 0, 0);
  svg.SaveCoord();
  // The frame's origin is global (5, 0) and its x axis points up, so local (5, 0) is global (5,
  // 5), which is pixel (50, 50). Global y = 0 is the bottom edge, pixel 100.
  svg.Attach(GCoordinate(5, 0, 90));
  svg.DrawLine(0, 0, 5, 0, 0, 0);  // global (5, 0) to (5, 5)
  svg.RestoreCoord();
  const XmlCheck check = Parsed();
  const auto lines = check.Named("line");
  ASSERT_EQ(lines.size(), 2u);
  const auto& a = lines[0]->attributes;
  EXPECT_EQ(a.at("x1"), "0");
  EXPECT_EQ(a.at("y1"), "0");
  EXPECT_EQ(a.at("x2"), "20");
  EXPECT_EQ(a.at("y2"), "50");
  EXPECT_EQ(a.at("stroke"), "#ff0000");
  EXPECT_EQ(a.at("stroke-width"), "3");
  // A solid pen must leave the attribute out altogether.
  EXPECT_EQ(a.count("stroke-dasharray"), 0u);
  const auto& b = lines[1]->attributes;
  EXPECT_EQ(b.at("x1"), "50");
  EXPECT_EQ(b.at("y1"), "100");
  EXPECT_EQ(b.at("x2"), "50");
  EXPECT_EQ(b.at("y2"), "50");
  EXPECT_EQ(Only(check, "svg").attributes.at("width"), "200");
}

TEST_F(SvgDCTest, PenStylesGiveDashPatterns) {
  struct Case {
    int style;
    bool dashed;
  };
  for (Case c : {Case{PS_SOLID, false}, Case{PS_DASH, true}, Case{PS_DOT, true}, Case{PS_DASHDOT, true}}) {
    // A fresh canvas for each style keeps exactly one line in the document to look at.
    GSvgDC dc(10, 10);
    CPen pen(c.style, 1, 0);
    dc.SelectObject(&pen);
    dc.DrawLine(0, 0, 1, 1, 0, 0);
    const XmlCheck check = XmlCheck::Parse(dc.GetDocument(""));
    ASSERT_EQ(check.Named("line").size(), 1u);
    EXPECT_EQ(check.Named("line")[0]->attributes.count("stroke-dasharray") == 1, c.dashed) << "style " << c.style;
  }
  // The dotted line style dots a line whatever the pen; the pen's dashes stay on other lines.
  GSvgDC dc(10, 10);
  CPen solid(PS_SOLID, 1, 0);
  dc.SelectObject(&solid);
  // The last two arguments are the styles of the line's start and end; the dotted style is given
  // at the end.
  dc.DrawLine(0, 0, 1, 1, GDC::kLinePlain, GDC::kLineDotted);
  dc.DrawLine(0, 0, 1, 1, GDC::kLinePlain, GDC::kLinePlain);
  const XmlCheck check = XmlCheck::Parse(dc.GetDocument(""));
  ASSERT_EQ(check.Named("line").size(), 2u);
  GSvgDC dotted(10, 10);
  CPen dotPen(PS_DOT, 1, 0);
  dotted.SelectObject(&dotPen);
  dotted.DrawLine(0, 0, 1, 1, 0, 0);
  const XmlCheck byPen = XmlCheck::Parse(dotted.GetDocument(""));
  // Compared with what a PS_DOT pen produces, not with a literal, so the dash lengths can change
  // without breaking the test as long as both ways of dotting agree.
  EXPECT_EQ(check.Named("line")[0]->attributes.at("stroke-dasharray"),
            byPen.Named("line")[0]->attributes.at("stroke-dasharray"));
  EXPECT_EQ(check.Named("line")[1]->attributes.count("stroke-dasharray"), 0u);
}

TEST_F(SvgDCTest, FillsAreSolidHatchedOrNone) {
  const double xs[3] = {0, 5, 5};
  const double ys[3] = {0, 0, 5};
  CBrush solid(RGB(0, 0, 255));
  CBrush hatched(HS_DIAGCROSS, RGB(255, 160, 0));
  svg.SelectObject(&solid);
  svg.FillPolygon(xs, ys, 3);
  svg.SelectObject(&hatched);
  svg.FillPolygon(xs, ys, 3);
  svg.FillPolygon(xs, ys, 3);  // the same hatch is defined once
  svg.DrawPolygon(xs, ys, 3);  // an outline is never filled
  const XmlCheck check = Parsed();
  const auto polygons = check.Named("polygon");
  ASSERT_EQ(polygons.size(), 4u);
  EXPECT_EQ(polygons[0]->attributes.at("fill"), "#0000ff");
  EXPECT_EQ(polygons[0]->attributes.count("fill-opacity"), 1u);
  // Two fills used the hatch, yet Only demands a single pattern element; both polygons must then
  // refer to its id.
  const XmlElement& pattern = Only(check, "pattern");
  EXPECT_EQ(polygons[1]->attributes.at("fill"), "url(#" + pattern.attributes.at("id") + ")");
  EXPECT_EQ(polygons[2]->attributes.at("fill"), polygons[1]->attributes.at("fill"));
  EXPECT_EQ(polygons[3]->attributes.at("fill"), "none");
  const auto paths = check.Named("path");
  ASSERT_FALSE(paths.empty());
  // The hatch strokes carry the brush's colour: RGB(255, 160, 0) is written as #ffa000.
  EXPECT_EQ(paths[0]->attributes.at("stroke"), "#ffa000");
}

TEST_F(SvgDCTest, TextIsEscapedAndStaysWellFormed) {
  struct Case {
    std::string text, shown;
  };
  // Malformed UTF-8 gives one question mark per byte: the three bytes of a surrogate become three,
  // the two of an overlong form two. U+FFFE and U+FFFF are properly encoded but not allowed in
  // XML, so each becomes a single one. Valid text, up to four-byte characters, passes unchanged.
  const Case cases[] = {
      {"<A&B> \"q\"", "<A&B> \"q\""},
      {"镜像", "镜像"},
      {"bad\xff\x01\x7f" "x", "bad?x"},
      {"two\nlines\tand\r", "two\nlines\tand\r"},       // kept, as character references
      {"\xEF\xBF\xBE\xEF\xBF\xBF|\xEF\xBF\xBD", "??|\xEF\xBF\xBD"},  // U+FFFE, U+FFFF; U+FFFD stays
      {"\xED\xA0\x80|\xC0\xAF|\xE0\x80\xAF|\xF4\x90\x80\x80", "???|??|???|????"},  // surrogate, overlong, too high
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},
  };
  for (size_t i = 0; i < std::size(cases); ++i) svg.DrawText(1, static_cast<double>(i), cases[i].text);
  const std::string document = svg.GetDocument("title\nwith a break");
  EXPECT_EQ(document.find("break\n"), std::string::npos);
  // One line each for the declaration, the svg element, the title, the background, every text
  // and the end.
  EXPECT_EQ(std::count(document.begin(), document.end(), '\n'), 5 + static_cast<long>(std::size(cases)));
  const XmlCheck check = Parsed();
  const auto texts = check.Texts();
  ASSERT_EQ(texts.size(), std::size(cases));
  // The texts are compared after parsing, when escapes and character references are characters
  // again.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(texts[i], cases[i].shown) << i;
}

TEST_F(SvgDCTest, NonFinitePointsAreLeftOut) {
  // Paired up, the points are (0, 0), (NAN, 0) and (5, INFINITY). Just the first is finite, which
  // is too few for a polyline, so the whole element has to go.
  const double xs[3] = {0, NAN, 5};
  const double ys[3] = {0, 0, INFINITY};
  svg.DrawPolyline(xs, ys, 3);
  svg.DrawLine(0, 0, NAN, 1, 0, 1);
  svg.DrawCircle(1, 1, NAN);
  svg.DrawPointMark(INFINITY, 0);
  svg.DrawPolyline(xs, ys, 1);  // a single point draws nothing either
  const std::string text = svg.GetDocument("t");
  // Searches the raw document as well, since a non-finite number inside an attribute would still
  // be well-formed XML.
  EXPECT_EQ(text.find("nan"), std::string::npos);
  EXPECT_EQ(text.find("inf"), std::string::npos);
  const XmlCheck check = Parsed();
  EXPECT_TRUE(check.Named("polyline").empty());
  EXPECT_TRUE(check.Named("line").empty());
  EXPECT_TRUE(check.Named("circle").empty());
}

TEST_F(SvgDCTest, ArrowHeadsMarkTheRequestedEnds) {
  svg.DrawLine(0, 5, 10, 5, 0, 1);
  svg.DrawLine(0, 5, 10, 5, 1, 1);
  svg.DrawLine(0, 5, 10, 5, 0, 0);
  // Each head is a polygon, and the flags ask for a head at the end, at both ends and at neither:
  // 1 + 2 + 0.
  EXPECT_EQ(Parsed().Named("polygon").size(), 3u);
}

TEST(SvgFormatTest, NumbersAndColours) {
  EXPECT_EQ(GSvgFormat::Number(1.0), "1");
  // Rounding to two decimals gives zero here, and it must come out without a minus sign.
  EXPECT_EQ(GSvgFormat::Number(-0.001), "0");
  EXPECT_EQ(GSvgFormat::Number(12.346), "12.35");
  EXPECT_EQ(GSvgFormat::Number(-3.5), "-3.5");
  // A value that is not finite still yields a readable number, so the attribute stays valid.
  EXPECT_EQ(GSvgFormat::Number(NAN), "0");
  // A COLORREF holds blue in its high byte and red in its low one, so the byte order is reversed
  // on the way to #rrggbb.
  EXPECT_EQ(GSvgFormat::Colour(0xFF6464), "#6464ff");
  EXPECT_EQ(GSvgFormat::Colour(RGB(1, 2, 3)), "#010203");
}
