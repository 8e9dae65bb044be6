/*
 * Keeps an ordered list of pieces without owning them, each at most once and none null, so deleted
 * pieces have to be reported through ForgetDeleted before the list is used again.
 */
#include "host/document/GPatternGroup.h"

#include <algorithm>

#include "host/document/GPattern.h"

BOOL GPatternGroup::FindPattern(const GPattern* pattern) const {
  return std::find(m_patterns.begin(), m_patterns.end(), pattern) != m_patterns.end() ? TRUE : FALSE;
}

void GPatternGroup::AddPattern(GPattern* pattern) {
  if (pattern && !FindPattern(pattern)) m_patterns.push_back(pattern);
}

void GPatternGroup::RemovePattern(const GPattern* pattern) {
  m_patterns.erase(std::remove(m_patterns.begin(), m_patterns.end(), pattern), m_patterns.end());
}

GPattern* GPatternGroup::GetPattern(int i) const {
  if (i < 0 || i >= GetPatternCount()) return nullptr;
  return m_patterns[static_cast<size_t>(i)];
}

// Drops the listed pieces found in gone and keeps the order of the rest, so later indices for
// GetPattern shift down.
void GPatternGroup::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  m_patterns.erase(std::remove_if(m_patterns.begin(), m_patterns.end(),
                                  [&gone](const GPattern* p) { return gone.count(p) > 0; }),
                   m_patterns.end());
}
