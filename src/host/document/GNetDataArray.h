// The grading nets of a piece, in order. Each net is its own object until it is removed; the
// array owns them. Stored with the piece's grading data.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/document/GNetData.h"
#include "platform/CString.h"

class GDC;
class GFieldExchange;
class GLayer;
class GObject;
class GPattern;

class GNetDataArray {
 public:
  // Most nets a stored piece may hold.
  static constexpr long kMaxNetData = 1000;

  GNetDataArray() = default;
  GNetDataArray(const GNetDataArray&) = delete;
  GNetDataArray& operator=(const GNetDataArray&) = delete;

  int GetNetDataCount() const { return static_cast<int>(m_nets.size()); }
  // The net at i, or null.
  GNetData* GetAtNetData(int i) const;
  // Appends a copy; the stored one is GetAtNetData(GetNetDataCount() - 1).
  void AddNetData(const GNetData& net);
  // Index of the net, or -1 (compares addresses only).
  int FindNetData(const GNetData* net) const;
  void RemoveAtNetData(int i);
  // Index of the net whose drawing lies nearest the global point (x, y), which `layer` (the
  // piece) converts, within the hit tolerance; or -1.
  int FindNetData(GDC* gdc, const GLayer* layer, double x, double y) const;
  // Rebuilds every net over the piece.
  void Create(GPattern* piece);
  // Every net, in the pen selected now.
  void Draw(GDC* gdc) const;

  // Removes the nets of which a point is being deleted.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored nets of the piece `piece` ("nets[0].second: ..."), or empty.
  CString Validate(const GLayer& piece) const;

 private:
  std::vector<std::unique_ptr<GNetData>> m_nets;
  CString m_loadFault;
};
