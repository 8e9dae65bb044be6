// Paints a view scene onto a drawing context, in the order a repaint of the design view
// does: the document, the view's highlight list, the tool's feedback, the cursor.
#pragma once

class GDC;
struct GViewScene;

class GViewPainter {
 public:
  static void Paint(const GViewScene& scene, GDC* gdc);
};
