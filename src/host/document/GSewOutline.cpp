/*
 * Keeps the seam allowance settings of a pattern piece, one heap-held record per outline segment,
 * in an outline object that sits among the piece's own objects. CreateFor puts that object and its
 * source into the piece's layer, and Add then writes settings and tells the source they changed.
 * InfoFor answers for a given segment with a copy turned to that segment's direction. Loading only
 * notes a fault, which Validate reports later.
 */
#include "host/document/GSewOutline.h"

#include <algorithm>

#include "host/document/GPattern.h"
#include "host/document/GSewOutlineSource.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GFieldExchange.h"
#include "host/sources/GOutlineSegment.h"

VEXA_IMPLEMENT_CLASS(GSewOutline, GOutline)

GSewOutline* GSewOutline::Of(const GPattern& piece) {
  // The list can hold a GSewOutline the piece does not own; such an object is passed over.
  for (GObject* o : piece.GetObjects()) {
    if (o->Is<GSewOutline>() && piece.Owns(o)) return static_cast<GSewOutline*>(o);
  }
  return nullptr;
}

GSewOutline* GSewOutline::CreateFor(GPattern* piece) {
  if (GSewOutline* existing = Of(*piece)) return existing;
  auto* sew = new GSewOutline();
  sew->SetName("seam allowance");
  auto* record = new GSewOutlineSource(sew, piece);
  GLayer* layer = piece;
  layer->AddObject(sew);
  layer->AddSource(record);
  // Update runs last, when both the outline and its source are already in the layer.
  record->Update();
  return sew;
}

SewInfoSut* GSewOutline::Find(const GObject* start, const GObject* end, int flag) const {
  for (const auto& info : m_infos) {
    if (info->Names(start, end, flag, nullptr)) return info.get();
  }
  return nullptr;
}

void GSewOutline::Add(GObject* start, GObject* end, int flag, int type1, const CString& text1a, const CString& text1b,
                      int type2, const CString& text2a, const CString& text2b, int value) {
  SewInfoSut* info = Find(start, end, flag);
  if (!info) {
    m_infos.push_back(std::make_unique<SewInfoSut>());
    info = m_infos.back().get();
  }
  // Set again even on a record that was found, so that type1 goes with this call's start and type2
  // with its end.
  info->SetSegment(start, end, flag);
  info->SetEnd(false, type1, text1a, text1b);
  info->SetEnd(true, type2, text2a, text2b);
  info->SetOption(value);
  if (GetSource()) GetSource()->Changed();
}

const SewInfoSut* GSewOutline::GetInfo(int i) const {
  if (i < 0 || i >= GetInfoCount()) return nullptr;
  return m_infos[static_cast<size_t>(i)].get();
}

SewInfoSut GSewOutline::InfoFor(const GOutlineSegment& segment) const {
  for (const auto& stored : m_infos) {
    bool reversed = false;
    if (!stored->Names(segment.start, segment.end, segment.flag, &reversed)) continue;
    // Reversing works on the copy, so the stored record keeps its own direction.
    SewInfoSut info = *stored;
    if (reversed) info.Reverse();
    return info;
  }
  return SewInfoSut(segment.start, segment.end, segment.flag);
}

void GSewOutline::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  // One deleted end is enough to drop a record. Pointers handed out earlier by Find or GetInfo for
  // a dropped record dangle afterwards.
  m_infos.erase(std::remove_if(m_infos.begin(), m_infos.end(),
                               [&gone](const std::unique_ptr<SewInfoSut>& info) {
                                 return gone.count(info->GetStart()) || gone.count(info->GetEnd());
                               }),
                m_infos.end());
}

void GSewOutline::CollectMembers(std::vector<GObject*>& members) const {
  for (const auto& info : m_infos) {
    members.push_back(info->GetStart());
    members.push_back(info->GetEnd());
  }
}

void GSewOutline::Serialize(GFieldExchange& fx) {
  GOutline::Serialize(fx);
  m_loadFault = fx.PartList("segments", m_infos, kMaxInfos);
}

CString GSewOutline::Validate() const {
  // A load fault comes first, before the records are checked; after that the first faulty record
  // ends the search.
  if (!m_loadFault.IsEmpty()) return m_loadFault;
  for (size_t i = 0; i < m_infos.size(); ++i) {
    const CString fault = m_infos[i]->Validate();
    if (!fault.IsEmpty()) return CString(GFieldExchange::ItemPlace("segments", i) + "." + fault.str());
  }
  return GOutline::Validate();
}
