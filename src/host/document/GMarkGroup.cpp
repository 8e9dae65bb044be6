/*
 * Keeps the size names in one list with the index of the base size, from which the signed steps
 * are derived. The base point is a plain pointer that ForgetDeleted clears, and Validate checks
 * what Serialize has loaded.
 */
#include "host/document/GMarkGroup.h"

#include <string>

#include "host/document/GLayer.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

GMarkGroup::GMarkGroup() { SetSizeRange({"XS", "S"}, "M", {"L", "XL"}); }

GPoint* GMarkGroup::GetBasePoint() const {
  // A loaded reference may name another kind of object; that reads as no base point here, and
  // Validate reports it.
  return m_pBasePoint && m_pBasePoint->Is<GPoint>() ? static_cast<GPoint*>(m_pBasePoint) : nullptr;
}

void GMarkGroup::SetBasePoint(GPoint* point) { m_pBasePoint = point; }

CString GMarkGroup::GetSizeName(int i) const {
  if (i < 0 || i >= GetSizeCount()) return CString();
  return m_sizes[static_cast<size_t>(i)];
}

void GMarkGroup::SetSizeRange(const std::vector<CString>& below, const CString& base,
                              const std::vector<CString>& above) {
  m_sizes = below;
  // With XS and S below, M lands at index 2, so XL at index 4 is step 2.
  m_baseIndex = static_cast<long>(below.size());
  m_sizes.push_back(base);
  m_sizes.insert(m_sizes.end(), above.begin(), above.end());
}

void GMarkGroup::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  if (gone.count(m_pBasePoint)) m_pBasePoint = nullptr;
}

void GMarkGroup::Serialize(GFieldExchange& fx) {
  fx.Reference("basePoint", m_pBasePoint);
  fx.Integer("baseSize", m_baseIndex);
  fx.Texts("sizes", m_sizes);
}

CString GMarkGroup::Validate(const GLayer& piece) const {
  if (m_sizes.empty() || GetSizeCount() > kMaxSizes) return "sizes: a range holds 1 to 100 sizes";
  if (m_baseIndex < 0 || m_baseIndex >= GetSizeCount()) return "baseSize: not one of the sizes";
  if (m_pBasePoint && (!GetBasePoint() || !piece.HasObject(m_pBasePoint))) return "basePoint: not a point of the piece";
  return CString();
}
