// A formula annotation: the text of a value ("name = value") in a text frame at a place of its
// layer, with an optional dimension line (the stretch the value measures, drawn with arrow
// heads), and the text helpers the tools use to label lengths and angles in their feedback.
// The frame's top left corner is (x, y); its size is the text's extent in the view.
#pragma once
#include "host/objects/GObject.h"

class GData;
class GPoint;
class GPolyline;

class GFormula : public GObject {
  VEXA_DECLARE_CLASS(GFormula)
 public:
  GFormula() = default;
  GFormula(GData* data, double px, double py);

  GData* GetFormulaData() const;
  void SetFormulaData(GData* data);
  // The text shown: "name = value".
  CString GetText() const;

  // The parts of the annotation a pointer can be over (FindObject reports them with the kind).
  static constexpr long kPartText = 0x10000;
  static constexpr long kPartBorder = 0x20000;
  static constexpr long kPartLine = 0x40000;
  // Frame styles: the text alone, or the text in a drawn box.
  enum FrameStyle { kFrameNone = 0, kFrameBox = 1, kFrameStyles = 2 };
  // Dimension line styles: arrow heads at both ends, plain, dotted.
  enum LineStyle { kLineArrows = 0, kLinePlain = 1, kLineDotted = 2, kLineStyles = 3 };

  // The dimension line from (x1, y1) to (x2, y2); equal ends: none.
  void SetDimensionLine(double x1, double y1, double x2, double y2);
  bool HasDimensionLine() const;
  const double* GetDimensionLine() const { return m_line; }
  int GetFrameStyle() const { return static_cast<int>(m_frameStyle); }
  int GetLineStyle() const { return static_cast<int>(m_lineStyle); }

  // The parts under the point (x, y) of the layer's frame, as drawn by `gdc`: kPartText inside
  // the text frame, kPartBorder from the hit tolerance outside its edge to one pixel inside
  // (both there), kPartLine within the tolerance of the dimension line; 0 elsewhere.
  long PartsAt(const GDC& gdc, double px, double py) const;
  BOOL PtIsInText(const GDC& gdc, double px, double py) const;
  // The text frame's corners in the layer's frame: left, bottom, right, top.
  void TextFrame(const GDC& gdc, double& left, double& bottom, double& right, double& top) const;
  // Drags: the text frame, or the dimension line, moves by to - from.
  void MoveTextFrame(const GPoint& from, const GPoint& to);
  void MoveFormulaLine(const GPoint& from, const GPoint& to);
  // The style editors: each call takes the next style, in the order of the enums above.
  void EditTextFrameStyle();
  void EditFormulaLineStyle();

  void Move(double dx, double dy) override;
  void Draw(GDC* gdc) override;
  BOOL PtInRect(double x1, double y1, double x2, double y2) const override;
  double HitDistance(double px, double py) const override;
  bool IsFinite() const override;
  void CollectReferences(std::vector<GObject*>& references) const override;
  void Serialize(GFieldExchange& fx) override;
  // The formula shows a value or nothing.
  CString Validate() const override;

  // The length of a-b written at its middle.
  static void DrawTextLine(GDC* gdc, const GPoint& a, const GPoint& b, int mode, int style);
  static void DrawTextLine(GDC* gdc, double x1, double y1, double x2, double y2, int mode, int style);
  // The angle at (cx, cy) from the ray to (x1, y1) to the ray to (x2, y2), in degrees, with an arc.
  static void DrawTextCircle(GDC* gdc, double cx, double cy, double x1, double y1, double x2, double y2, int mode,
                             int style);
  // The length of a polyline written at its middle sample.
  static void DrawTextPolyline(GDC* gdc, const GPolyline& polyline, int mode, int style);

  double x = 0.0;
  double y = 0.0;

 private:
  GObject* m_pData = nullptr;  // a GData
  double m_line[4] = {0.0, 0.0, 0.0, 0.0};
  long m_frameStyle = kFrameNone;
  long m_lineStyle = kLineArrows;
};
