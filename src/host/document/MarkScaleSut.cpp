/*
 * Turns a percentage per size step into a scale factor about a reference point, and checks on
 * validation that the point belongs to the piece.
 */
#include "host/document/MarkScaleSut.h"

#include <algorithm>

#include "host/document/GLayer.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

MarkScaleSut::MarkScaleSut() : m_value("scale", DATA_NUMBER) {}

GPoint* MarkScaleSut::GetPoint() const {
  return m_pPoint && m_pPoint->Is<GPoint>() ? static_cast<GPoint*>(m_pPoint) : nullptr;
}

void MarkScaleSut::SetPoint(GPoint* point) { m_pPoint = point; }

double MarkScaleSut::GetFactor(int size, int base) const {
  if (!GetPoint()) return 1.0;
  // Steps add up and do not compound: 5 percent at size 4 with base 2 gives 1 + 2 * 5 / 100 = 1.1.
  return 1.0 + (size - base) * std::clamp(m_value.GetValue(), -kMaxPercent, kMaxPercent) / 100.0;
}

void MarkScaleSut::Evaluate(const GDataResolver* resolver) { m_value.Evaluate(resolver); }

void MarkScaleSut::Serialize(GFieldExchange& fx) {
  fx.Reference("point", m_pPoint);
  fx.Part("value", [this](GFieldExchange& value) { m_value.Serialize(value); });
}

CString MarkScaleSut::Validate(const GLayer& piece) const {
  // An empty slot passes, since a record may have no point.
  if (m_pPoint && (!GetPoint() || !piece.HasObject(m_pPoint))) return "point: not a point of the piece";
  const CString fault = m_value.Validate();
  return fault.IsEmpty() ? fault : CString("value." + fault.str());
}
