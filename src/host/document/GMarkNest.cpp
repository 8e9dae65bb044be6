/*
 * Stores one outline per size, with an optional cut line at the same index, and draws the sizes
 * other than the base in their colours. Set replaces the whole nest at once; Serialize keeps the
 * first load fault for Validate, which also checks that the lists and the base index fit together.
 */
#include "host/document/GMarkNest.h"

#include <cstdlib>

#include "host/document/GMarkGroup.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GFieldExchange.h"
#include "platform/CPen.h"

const GOutline* GMarkNest::GetAt(int i) const {
  if (i < 0 || i >= GetCount()) return nullptr;
  return m_outlines[static_cast<size_t>(i)].get();
}

const GOutline* GMarkNest::GetCutLineAt(int i) const {
  if (i < 0 || i >= GetCutLineCount()) return nullptr;
  return m_cutLines[static_cast<size_t>(i)].get();
}

void GMarkNest::Set(std::vector<std::unique_ptr<GOutline>> outlines, std::vector<std::unique_ptr<GOutline>> cutLines,
                    int base) {
  m_outlines = std::move(outlines);
  m_cutLines = std::move(cutLines);
  m_baseIndex = base;
}

void GMarkNest::RemoveAll() {
  m_outlines.clear();
  m_cutLines.clear();
  m_baseIndex = -1;
}

COLORREF GMarkNest::SizeColor(int step) {
  // Smaller sizes in blues, larger in reds, deeper the further from the base.
  static constexpr COLORREF kSmaller[] = {RGB(30, 110, 230), RGB(20, 60, 170), RGB(90, 40, 160)};
  static constexpr COLORREF kLarger[] = {RGB(230, 90, 30), RGB(200, 30, 40), RGB(150, 20, 90)};
  // Shades repeat every three steps: step -2 gives index 1, and step 4 wraps to index 0. Step 0
  // has no shade; Draw skips the base size before asking.
  const int k = (std::abs(step) - 1) % 3;
  return step < 0 ? kSmaller[k] : kLarger[k];
}

void GMarkNest::Draw(GDC* gdc) const {
  if (!gdc) return;
  for (int i = 0; i < GetCount(); ++i) {
    if (i == m_baseIndex) continue;
    const COLORREF color = SizeColor(i - static_cast<int>(m_baseIndex));
    CPen pen(PS_SOLID, 1, color);
    CPen* old = gdc->SelectObject(&pen);
    m_outlines[static_cast<size_t>(i)]->Draw(gdc);
    if (i < GetCutLineCount()) {
      CPen dashed(PS_DASH, 1, color);
      gdc->SelectObject(&dashed);
      m_cutLines[static_cast<size_t>(i)]->Draw(gdc);
      // Puts the solid pen back before `dashed` is destroyed at the end of this block, so that the
      // device context does not keep a destroyed pen selected.
      gdc->SelectObject(&pen);
    }
    gdc->SelectObject(old);
  }
}

void GMarkNest::Serialize(GFieldExchange& fx) {
  fx.Integer("base", m_baseIndex);
  m_loadFault = fx.PartList("outlines", m_outlines, GMarkGroup::kMaxSizes);
  // Both lists are read even when the first one has a fault, and the first fault wins.
  const CString cutFault = fx.PartList("cutLines", m_cutLines, GMarkGroup::kMaxSizes);
  if (m_loadFault.IsEmpty()) m_loadFault = cutFault;
}

CString GMarkNest::Validate() const {
  if (!m_loadFault.IsEmpty()) return m_loadFault;
  // An empty nest may keep the base index -1 that RemoveAll sets.
  if (GetCount() > 0 && (m_baseIndex < 0 || m_baseIndex >= GetCount())) return "base: not one of the outlines";
  if (GetCutLineCount() != 0 && GetCutLineCount() != GetCount()) return "cutLines: not one cut line per outline";
  for (size_t i = 0; i < m_outlines.size(); ++i) {
    if (!m_outlines[i]->IsFinite()) return CString(GFieldExchange::ItemPlace("outlines", i) + ".xs: not finite");
  }
  for (size_t i = 0; i < m_cutLines.size(); ++i) {
    if (!m_cutLines[i]->IsFinite()) return CString(GFieldExchange::ItemPlace("cutLines", i) + ".xs: not finite");
  }
  return CString();
}
