// The host's event sequences: what each user action sends, with which flags and device points.
#include "host/toolbase/GEventDriver.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/toolbase/GTool.h"

namespace {
// Turns each message into a short text such as "down 1 10,10;", so one string comparison checks
// kinds, flags, points and order together. The GPoint argument is dropped; only the device point
// is logged.
class RecordingTool : public GTool {
 public:
  void OnLButtonDown(UINT f, CPoint p, GPoint) override { Mouse("down", f, p); }
  void OnLButtonUp(UINT f, CPoint p, GPoint) override { Mouse("up", f, p); }
  void OnLButtonDblClk(UINT f, CPoint p, GPoint) override { Mouse("dbl", f, p); }
  void OnMouseMove(UINT f, CPoint p, GPoint) override { Mouse("move", f, p); }
  void OnRButtonDown(UINT f, CPoint p, GPoint) override { Mouse("rdown", f, p); }
  void OnRButtonUp(UINT f, CPoint p, GPoint) override { Mouse("rup", f, p); }
  void OnKeyDown(UINT key, UINT, UINT) override { log << "kd " << key << ";"; }
  void OnKeyUp(UINT key, UINT, UINT) override { log << "ku " << key << ";"; }
  std::ostringstream log;

 private:
  void Mouse(const char* what, UINT flags, CPoint p) { log << what << " " << flags << " " << p.x << "," << p.y << ";"; }
};

class EventDriverTest : public testing::Test {
 protected:
  EventDriverTest() { view.SetPan(0, 0); }  // zoom 10: device = (10 x, -10 y)
  GDocument doc;
  // Declaration order counts: the view takes the document and the driver takes the view, and
  // members are constructed from top to bottom.
  GDesignView view{&doc};
  GEventDriver events{view};
  RecordingTool tool;
};

TEST_F(EventDriverTest, DevicePointsAreRoundedToTheNearestPixel) {
  // Multiplying by 10 and flipping y gives 12.6 and 23.4, hence 13 and 23; -0.6 goes to -1, and a
  // half such as 0.5 goes up to 1. Huge values stop at 1000000000 instead of overflowing the
  // integer.
  struct Case {
    double x, y;
    int dx, dy;
  } cases[] = {{1.26, -2.34, 13, 23}, {-0.06, 0.04, -1, 0}, {0.05, -0.05, 1, 1}, {1e200, -1e200, 1000000000, 1000000000}};
  for (const Case& c : cases) {
    const CPoint device = events.Device(GPoint(c.x, c.y));
    EXPECT_EQ(device.x, c.dx) << c.x;
    EXPECT_EQ(device.y, c.dy) << c.y;
  }
}

TEST_F(EventDriverTest, ClicksAndDragsSendTheWindowMessagesWithButtonFlags) {
  const GPoint a(1, -1), b(2, -2);
  events.Click(tool, a);
  // Flags add up bits: right button 2 plus control 8 make 10. The button's own bit is already
  // cleared in its up message, which leaves 8; the shifted drag likewise goes from 5 to 4.
  events.RightClick(tool, a, MK_CONTROL);
  events.DoubleClick(tool, a);
  events.Drag(tool, a, b, MK_SHIFT);
  events.Move(tool, b);
  EXPECT_EQ(tool.log.str(),
            "down 1 10,10;up 0 10,10;"
            "rdown 10 10,10;rup 8 10,10;"
            "down 1 10,10;up 0 10,10;dbl 1 10,10;up 0 10,10;"
            "down 5 10,10;move 5 20,20;up 4 20,20;"
            "move 0 20,20;");
  EXPECT_FALSE(events.IsLeftButtonDown());
}

TEST_F(EventDriverTest, HeldModifierKeysReachMouseEventsUntilReleased) {
  events.KeyDown(tool, VK_SHIFT);
  events.Click(tool, GPoint(0, 0));
  // A modifier passed to Key is wrapped around the key as its own press and release (17), while
  // the shift held since KeyDown stays down until KeyUp.
  events.Key(tool, 'A', MK_CONTROL);
  events.KeyUp(tool, VK_SHIFT);
  events.Move(tool, GPoint(0, 0));
  EXPECT_EQ(tool.log.str(), "kd 16;down 5 0,0;up 4 0,0;kd 17;kd 65;ku 65;ku 17;ku 16;move 0 0,0;");
  EXPECT_EQ(events.HeldKeys(), 0u);
}
}  // namespace
