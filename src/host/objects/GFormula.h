// A formula annotation: the text of a value drawn at a place of its layer, and the text
// helpers the tools use to label lengths and angles in their feedback.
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
};
