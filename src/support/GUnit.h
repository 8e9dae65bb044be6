// A display unit: its id within its table, its name, and how many stored units (centimetres
// for lengths, degrees for angles) one of it holds. A plain value type.
#pragma once
#include "platform/CString.h"
#include "platform/Types.h"

class GUnit {
 public:
  GUnit() = default;
  GUnit(UINT id, const CString& name, double factor) : m_nId(id), m_strName(name), m_fFactor(factor) {}

  // A stored value as shown in this unit, and a value typed in this unit as stored.
  double ToUnit(double stored) const { return stored / m_fFactor; }
  double FromUnit(double typed) const { return typed * m_fFactor; }

  UINT m_nId = 0xFFFFFFFFu;
  CString m_strName;
  double m_fFactor = 1.0;
};
