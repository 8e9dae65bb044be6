// What the grain-line and seam tools share about a piece's grain line: the cursor that shows
// each of its parts and the angle feedback drawn while its head is being turned.
#pragma once
#include "platform/Types.h"

class GDC;
class GPattern;

class GGrainLineFeedback {
 public:
  // 8012 over the end, 8013 over the head, 8014 over the body, 8009 for anything else.
  static UINT CursorOf(long part);
  // In the frame attached now: an upright reference line from the grain line's end, as long
  // as the grain line and pointing the way its head points, and the angle between the two.
  static void DrawTurnAngle(GDC* gdc, const GPattern& piece);
};
