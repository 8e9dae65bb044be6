/*
 * Keeps a piece's shrinkage records in order and passes drawing, evaluation and storage on to each
 * of them. Loading notes a list fault without reporting it, so Validate has to follow to bring it
 * out.
 */
#include "host/document/GShrinkDataArray.h"

#include <algorithm>

#include "host/document/GLayer.h"
#include "host/document/GNearestRecord.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

namespace {
constexpr const char* kKey = "shrinkage";
}

GShrinkData* GShrinkDataArray::GetAtShrinkData(int i) const {
  if (i < 0 || i >= GetShrinkDataCount()) return nullptr;
  return m_records[static_cast<size_t>(i)].get();
}

void GShrinkDataArray::AddShrinkData(const GShrinkData& record) {
  // The copy gets its own ratio but refers to the same points. Being allocated separately, it
  // keeps its address while the vector grows, which lookup by address relies on.
  m_records.push_back(std::make_unique<GShrinkData>(record));
}

int GShrinkDataArray::FindShrinkData(const GShrinkData* record) const {
  for (int i = 0; i < GetShrinkDataCount(); ++i) {
    if (m_records[static_cast<size_t>(i)].get() == record) return i;
  }
  return -1;
}

void GShrinkDataArray::RemoveAtShrinkData(int i) {
  // Later records move down one index, while pointers to them stay valid.
  if (i >= 0 && i < GetShrinkDataCount()) m_records.erase(m_records.begin() + i);
}

int GShrinkDataArray::FindShrinkData(GDC* gdc, const GLayer* layer, double x, double y) const {
  return FindNearestRecord(m_records, gdc, layer, x, y);
}

void GShrinkDataArray::Draw(GDC* gdc) const {
  for (const auto& record : m_records) record->Draw(gdc);
}

void GShrinkDataArray::Evaluate(const GDataResolver* resolver) {
  for (const auto& record : m_records) record->Evaluate(resolver);
}

void GShrinkDataArray::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  // One deleted point is enough to drop the whole record, since a band needs both complete pairs.
  std::erase_if(m_records, [&gone](const auto& record) {
    for (int i = 0; i < GShrinkData::kPoints; ++i) {
      if (gone.count(record->GetPoint(i))) return true;
    }
    return false;
  });
}

void GShrinkDataArray::Serialize(GFieldExchange& fx) {
  // Clearing first means that a file without the key leaves no records from an earlier state.
  if (fx.IsLoading()) m_records.clear();
  // Shrinkage came with version 4 of the document file: an older file has none.
  m_loadFault = fx.Holds(kKey) ? fx.PartList(kKey, m_records, kMaxShrinkData) : CString();
}

CString GShrinkDataArray::Validate(const GLayer& piece) const {
  if (!m_loadFault.IsEmpty()) return m_loadFault;
  for (size_t i = 0; i < m_records.size(); ++i) {
    const std::string item = GFieldExchange::ItemPlace(kKey, i) + ".";
    // This check comes first because it proves that all four slots hold points, so the membership
    // test below never asks about null.
    const CString fault = m_records[i]->Validate();
    if (!fault.IsEmpty()) return CString(item + fault.str());
    for (int p = 0; p < GShrinkData::kPoints; ++p) {
      if (!piece.HasObject(m_records[i]->GetPoint(p))) {
        return CString(item + GShrinkData::PointKey(p) + ": not a point of the piece");
      }
    }
  }
  return CString();
}
