#include "host/document/GMarkGroup.h"

#include <string>

#include "host/document/GLayer.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

GMarkGroup::GMarkGroup() { SetSizeRange({"XS", "S"}, "M", {"L", "XL"}); }

GPoint* GMarkGroup::GetBasePoint() const {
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
  long count = GetSizeCount();
  fx.Integer("sizeCount", count);
  if (fx.IsLoading()) {
    m_loadFault.Empty();
    m_sizes.clear();
    if (count < 1 || count > kMaxSizes) {
      m_loadFault = "sizeCount: a range holds 1 to 100 sizes";
      return;
    }
    m_sizes.resize(static_cast<size_t>(count));
  }
  for (size_t i = 0; i < m_sizes.size(); ++i) {
    fx.Text(("size[" + std::to_string(i) + "]").c_str(), m_sizes[i]);
  }
}

CString GMarkGroup::Validate(const GLayer& piece) const {
  if (!m_loadFault.IsEmpty()) return m_loadFault;
  if (m_baseIndex < 0 || m_baseIndex >= GetSizeCount()) return "baseSize: not one of the sizes";
  if (m_pBasePoint && (!GetBasePoint() || !piece.HasObject(m_pBasePoint))) return "basePoint: not a point of the piece";
  return CString();
}
