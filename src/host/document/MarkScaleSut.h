// The scale grading of a piece: a reference point of the piece and a value, the percentage by
// which every size step enlarges the graded outline about that point (docs/grading.md). A
// piece has exactly one; without a point it grades nothing.
#pragma once
#include "host/objects/GData.h"

class GDataResolver;
class GFieldExchange;
class GLayer;
class GObject;
class GPoint;

class MarkScaleSut {
 public:
  // The value counts within ±this many percent a size step: a scale beyond it would carry the
  // outline far outside any drawing.
  static constexpr double kMaxPercent = 100.0;

  // No point; the value 0 (a number named "scale").
  MarkScaleSut();
  MarkScaleSut(const MarkScaleSut& other) = default;
  MarkScaleSut& operator=(const MarkScaleSut& other) = default;

  GPoint* GetPoint() const;
  void SetPoint(GPoint* point);
  GData* GetValue() { return &m_value; }
  const GData* GetValue() const { return &m_value; }
  // The factor size index `size` is scaled by about the point, with base size index `base`:
  // 1 + (size - base) x value / 100, the value taken within ±kMaxPercent; 1 without a point.
  // A size whose factor is not positive cannot be graded.
  double GetFactor(int size, int base) const;

  void Evaluate(const GDataResolver* resolver);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored record of the piece `piece` ("point: ..."), or empty.
  CString Validate(const GLayer& piece) const;

 private:
  GObject* m_pPoint = nullptr;  // a GPoint; a GObject slot so that loaders can fill it
  GData m_value;
};
