// Paints a view scene onto a drawing context, in the order a repaint of the design view
// does: the document, the view's highlight list, the tool's feedback, the cursor. What lies over
// the document can be painted alone, over a kept image of the document's drawing.
#pragma once

class GDC;
struct GViewScene;

class GViewPainter {
 public:
  static void Paint(const GViewScene& scene, GDC* gdc);
  // The highlight list, the tool's feedback and the cursor.
  static void PaintOverDocument(const GViewScene& scene, GDC* gdc);
};
