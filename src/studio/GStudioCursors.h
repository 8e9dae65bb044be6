// The mouse cursors of the design view: a tool's cursor icon ids (GBaseTool::kCursor...) as
// real cursors, the halves of a split piece numbered so that the user sees which one a click
// chooses.
#pragma once
#include <QCursor>

#include "platform/Types.h"

class GStudioCursors {
 public:
  // The cursor for an icon id; the cross of picking for 0 and ids without a cursor of their own.
  static QCursor ForIcon(UINT iconId);

 private:
  // Cross hairs with a short label beside them.
  static QCursor LabelledCross(const QString& label);
};
