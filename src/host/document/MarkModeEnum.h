// The host-wide grading mode that the grading tools follow (GPattern::GetMarkMode).
#pragma once

enum MarkModeEnum {
  MARK_MODE_BASE_POINT = 0,  // a click sets the grading base point
  MARK_MODE_POINT = 1,       // point grading
  MARK_MODE_LINE = 2,        // line grading
  MARK_MODE_SCALE = 3,       // scale grading
  MARK_MODE_POINT_ALT = 4,   // point grading as well; the tools treat it exactly like 1
};
