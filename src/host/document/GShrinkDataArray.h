// The shrinkage records of a piece, in order. Each record is its own object until it is
// removed; the array owns them.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/document/GShrinkData.h"
#include "platform/CString.h"

class GDC;
class GDataResolver;
class GFieldExchange;
class GLayer;
class GObject;

class GShrinkDataArray {
 public:
  // Most shrinkage records a stored piece may hold.
  static constexpr long kMaxShrinkData = 10000;

  GShrinkDataArray() = default;
  GShrinkDataArray(const GShrinkDataArray&) = delete;
  GShrinkDataArray& operator=(const GShrinkDataArray&) = delete;

  int GetShrinkDataCount() const { return static_cast<int>(m_records.size()); }
  // The record at i, or null.
  GShrinkData* GetAtShrinkData(int i) const;
  // Appends a copy; the stored one is GetAtShrinkData(GetShrinkDataCount() - 1).
  void AddShrinkData(const GShrinkData& record);
  // Index of the record, or -1 (compares addresses only).
  int FindShrinkData(const GShrinkData* record) const;
  void RemoveAtShrinkData(int i);
  // Index of the record whose drawing lies nearest the global point (x, y), which `layer` (the
  // piece) converts, within the hit tolerance; or -1.
  int FindShrinkData(GDC* gdc, const GLayer* layer, double x, double y) const;
  // Every record, in the pen selected now.
  void Draw(GDC* gdc) const;

  void Evaluate(const GDataResolver* resolver);
  // Removes the records of which a point is being deleted.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored records of the piece `piece` ("shrinkage[0].end1: ..."), or
  // empty.
  CString Validate(const GLayer& piece) const;

 private:
  std::vector<std::unique_ptr<GShrinkData>> m_records;
  CString m_loadFault;
};
