/*
 * Owns a piece's nets and passes building, drawing, deletion and storage on to them. Callers find
 * a net by address or position as an index, then fetch or remove it by that index. A fault met
 * while loading is held in m_loadFault until Validate reports it.
 */
#include "host/document/GNetDataArray.h"

#include <algorithm>

#include "host/document/GLayer.h"
#include "host/document/GNearestRecord.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

namespace {
constexpr const char* kKey = "nets";
}

// Accepts the -1 of a failed search and answers null, so a FindNetData result can be passed
// straight in.
GNetData* GNetDataArray::GetAtNetData(int i) const {
  if (i < 0 || i >= GetNetDataCount()) return nullptr;
  return m_nets[static_cast<size_t>(i)].get();
}

void GNetDataArray::AddNetData(const GNetData& net) { m_nets.push_back(std::make_unique<GNetData>(net)); }

int GNetDataArray::FindNetData(const GNetData* net) const {
  for (int i = 0; i < GetNetDataCount(); ++i) {
    if (m_nets[static_cast<size_t>(i)].get() == net) return i;
  }
  return -1;
}

void GNetDataArray::RemoveAtNetData(int i) {
  // Later nets move down one index, but their addresses stay valid because each net is a separate
  // allocation.
  if (i >= 0 && i < GetNetDataCount()) m_nets.erase(m_nets.begin() + i);
}

int GNetDataArray::FindNetData(GDC* gdc, const GLayer* layer, double x, double y) const {
  return FindNearestRecord(m_nets, gdc, layer, x, y);
}

void GNetDataArray::Create(GPattern* piece) {
  for (const auto& net : m_nets) net->Create(piece);
}

void GNetDataArray::Draw(GDC* gdc) const {
  for (const auto& net : m_nets) net->Draw(gdc);
}

void GNetDataArray::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  // GetFirst and GetSecond inspect the type of the objects in the slots, so this must run while
  // the deleted points still exist.
  std::erase_if(m_nets, [&gone](const auto& net) { return gone.count(net->GetFirst()) || gone.count(net->GetSecond()); });
}

void GNetDataArray::Serialize(GFieldExchange& fx) {
  // Cleared before the key is looked up, so loading a file without nets also removes those held
  // before.
  if (fx.IsLoading()) m_nets.clear();
  // Nets came with version 4 of the document file: an older file has none.
  m_loadFault = fx.Holds(kKey) ? fx.PartList(kKey, m_nets, kMaxNetData) : CString();
}

CString GNetDataArray::Validate(const GLayer& piece) const {
  // A list that failed to load may be incomplete, so its fault is reported ahead of any check of
  // the nets.
  if (!m_loadFault.IsEmpty()) return m_loadFault;
  for (size_t i = 0; i < m_nets.size(); ++i) {
    const std::string item = GFieldExchange::ItemPlace(kKey, i) + ".";
    const CString fault = m_nets[i]->Validate();
    if (!fault.IsEmpty()) return CString(item + fault.str());
    // The net's own check has already ruled out null points, so this only asks whether the point
    // belongs to this piece.
    if (!piece.HasObject(m_nets[i]->GetFirst())) return CString(item + "first: not a point of the piece");
    if (!piece.HasObject(m_nets[i]->GetSecond())) return CString(item + "second: not a point of the piece");
  }
  return CString();
}
