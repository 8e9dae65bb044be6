// Paints a whole document onto a drawing context: the objects of every layer in the layer's
// frame, and every piece in its own frame with its outline, plies, pleats, lines, curves,
// flag lines and flag marks, its points with their names, and its name. A DC that paints a
// window of the view (GDC::SetPaintedArea) gets no piece whose drawing lies wholly outside it.
#pragma once
#include "platform/Types.h"

class GDC;
class GExtentDC;
class GDocument;
class GLayer;
class GPattern;

class GDocumentPainter {
 public:
  static constexpr COLORREF kOutlineColor = RGB(0, 0, 0);
  static constexpr COLORREF kLineColor = RGB(110, 110, 110);
  static constexpr COLORREF kCurveColor = RGB(0, 110, 210);
  static constexpr COLORREF kPolylineColor = RGB(90, 90, 160);
  static constexpr COLORREF kPlyColor = RGB(0, 150, 70);
  static constexpr COLORREF kPleatColor = RGB(150, 60, 170);
  static constexpr COLORREF kFlagColor = RGB(220, 40, 40);
  static constexpr COLORREF kPointColor = RGB(50, 50, 50);
  static constexpr COLORREF kFreePointColor = RGB(160, 160, 160);
  static constexpr COLORREF kNameColor = RGB(40, 40, 40);
  static constexpr COLORREF kPieceNameColor = RGB(0, 0, 140);
  static constexpr COLORREF kCutLineColor = RGB(150, 75, 0);
  static constexpr COLORREF kGrainLineColor = RGB(0, 120, 120);

  static void Paint(GDocument* document, GDC* gdc);
  // One piece and the pieces it holds; the current piece gets a heavier outline.
  static void PaintPiece(GPattern* piece, GDC* gdc, bool current);

 private:
  // The piece without the pieces it holds, in its frame.
  static void PaintPieceItself(GPattern* piece, GDC* gdc, bool current);
  // The layer's own lines, in the frame attached now.
  static void PaintLines(GLayer* layer, GDC* gdc);
  // The layer's other objects but points (not its pieces), styled by class.
  static void PaintObjects(GLayer* layer, GDC* gdc);
  static void PaintPoints(GLayer* layer, GDC* gdc);
  static void PaintAnnotations(GPattern* piece, GDC* gdc);
  static void PaintPieceName(GPattern* piece, GDC* gdc);
  // False when the DC paints a window of the view and nothing the piece draws itself (its
  // inner pieces aside) reaches it.
  static bool ReachesPaintedArea(GPattern* piece, GDC* gdc);
  // Everything PaintPieceItself draws, in one pass: what ReachesPaintedArea measures.
  static void MeasurePiece(GPattern* piece, GExtentDC& extent);
};
