// The grading group of a piece: the grading base point, which stays in place in every size,
// and the piece's size range, a base size with the sizes below and above it, named and
// ordered from the smallest.
#pragma once
#include <unordered_set>
#include <vector>

#include "platform/CString.h"

class GFieldExchange;
class GLayer;
class GObject;
class GPoint;

class GMarkGroup {
 public:
  // Most sizes a range may hold.
  static constexpr long kMaxSizes = 100;

  // The default range XS, S, M, L, XL with M as the base size, and no base point.
  GMarkGroup();

  GPoint* GetBasePoint() const;
  void SetBasePoint(GPoint* point);

  int GetSizeCount() const { return static_cast<int>(m_sizes.size()); }
  // The name of size i (0 the smallest), or empty.
  CString GetSizeName(int i) const;
  int GetBaseIndex() const { return static_cast<int>(m_baseIndex); }
  CString GetBaseSize() const { return GetSizeName(GetBaseIndex()); }
  // Steps from the base size to size i: negative below, positive above.
  int GetSizeStep(int i) const { return i - GetBaseIndex(); }
  // Replaces the range: `below` from the smallest up, the base size, then `above` upwards.
  void SetSizeRange(const std::vector<CString>& below, const CString& base, const std::vector<CString>& above);

  // Forgets the base point when it is being deleted.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored group of the piece `piece` ("baseSize: ..."), or empty.
  CString Validate(const GLayer& piece) const;

 private:
  GObject* m_pBasePoint = nullptr;  // a GPoint; a GObject slot so that loaders can fill it
  std::vector<CString> m_sizes;
  long m_baseIndex = 0;
};
