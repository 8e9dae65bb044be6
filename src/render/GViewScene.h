// What a drawing of the design view shows: the document, and optionally the view's highlight
// list, the active tool's feedback and the cursor the tool asked for at the pointer.
#pragma once
#include <string>

#include "platform/Types.h"

class GDesignView;
class GDocument;
class GTool;

struct GViewScene {
  GDocument* document = nullptr;
  GDesignView* view = nullptr;  // its highlight list is drawn when set
  GTool* tool = nullptr;        // its OnDraw feedback is drawn when set
  bool hasPointer = false;      // the cursor icon is drawn at the pointer (global coordinates)
  double pointerX = 0.0;
  double pointerY = 0.0;
  UINT cursorIcon = 0;
  std::string caption;
};
