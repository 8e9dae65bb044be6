// A fabric group: a named set of pieces cut from one fabric. It refers to pieces, owns none.
#pragma once
#include <unordered_set>
#include <vector>

#include "platform/CString.h"
#include "platform/Types.h"

class GObject;
class GPattern;

class GPatternGroup {
 public:
  explicit GPatternGroup(const CString& name = CString()) : m_strName(name) {}

  const CString& GetName() const { return m_strName; }
  void SetName(const CString& name) { m_strName = name; }
  // Nonzero when the piece belongs to the group.
  BOOL FindPattern(const GPattern* pattern) const;
  void AddPattern(GPattern* pattern);
  void RemovePattern(const GPattern* pattern);
  int GetPatternCount() const { return static_cast<int>(m_patterns.size()); }
  GPattern* GetPattern(int i) const;
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);

 private:
  CString m_strName;
  std::vector<GPattern*> m_patterns;
};
