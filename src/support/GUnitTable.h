// Common part of the unit tables: the array of units (copied in, owned) and the current unit,
// a pointer into that array. Rebuilding the array makes earlier unit pointers stale.
#pragma once
#include <initializer_list>

#include "platform/CArray.h"
#include "platform/Types.h"

template <class Unit>
class GUnitTable {
 public:
  GUnitTable() = default;
  virtual ~GUnitTable() = default;
  GUnitTable(const GUnitTable&) = delete;
  GUnitTable& operator=(const GUnitTable&) = delete;

  int GetSize() const { return m_units.GetSize(); }
  // The unit at index i, or null.
  Unit* GetAt(int i) { return i >= 0 && i < GetSize() ? &m_units[i] : nullptr; }
  // The first unit with that id, or null.
  Unit* FindUnit(UINT id) {
    for (Unit& unit : m_units) {
      if (unit.m_nId == id) return &unit;
    }
    return nullptr;
  }

 protected:
  // Replaces the array by the given units; there is no current unit while it is rebuilt,
  // then the unit at index `current` is.
  void Rebuild(std::initializer_list<Unit> units, int current) {
    m_pCurrUnit = nullptr;
    m_units.SetSize(0);
    for (const Unit& unit : units) m_units.Add(unit);
    m_pCurrUnit = GetAt(current);
  }

  CArray<Unit> m_units;
  Unit* m_pCurrUnit = nullptr;
};
