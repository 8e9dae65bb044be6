/*
 * Turns icon ids into Qt cursors: a standard shape where one is named for the id, otherwise cross
 * hairs with a label, painted into a pixmap at the moment of the call.
 */
#include "studio/GStudioCursors.h"

#include <QPainter>
#include <QPixmap>

#include "host/toolbase/GBaseTool.h"

QCursor GStudioCursors::LabelledCross(const QString& label) {
  QPixmap pixmap(32, 32);
  // A new pixmap starts with undefined content, so it is cleared before painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(QPen(Qt::black, 1));
  painter.drawLine(0, 10, 20, 10);
  painter.drawLine(10, 0, 10, 20);
  QFont font = painter.font();
  font.setPixelSize(11);
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(14, 14, 18, 18), Qt::AlignCenter, label);
  // Painting has to end before the pixmap is handed to the cursor.
  painter.end();
  // The hot spot (10, 10) is where the two lines cross, so a click lands there.
  return QCursor(pixmap, 10, 10);
}

QCursor GStudioCursors::ForIcon(UINT iconId) {
  switch (iconId) {
    case GBaseTool::kCursorFirstHalf: return LabelledCross("1");
    case GBaseTool::kCursorSecondHalf: return LabelledCross("2");
    case GBaseTool::kCursorSeam: return LabelledCross("S");
    case GBaseTool::kCursorTakePoint: return Qt::PointingHandCursor;
    case GBaseTool::kCursorArrow: return Qt::ArrowCursor;
    case GBaseTool::kCursorLineEnd: return Qt::SizeHorCursor;
    case GBaseTool::kCursorArrowHead: return LabelledCross("↻");
    case GBaseTool::kCursorMove: return Qt::SizeAllCursor;
    case GBaseTool::kCursorRotate: return LabelledCross("↻");
    case GBaseTool::kCursorNet: return LabelledCross("#");
    case GBaseTool::kCursorShrink: return LabelledCross("%");
    default: return Qt::CrossCursor;
  }
}
