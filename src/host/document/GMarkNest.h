// The nest of a graded piece: one graded outline per size of its range, in size order (the
// base size included), with each size's seam-allowance cut line when the piece has a seam
// structure, as the last regeneration (GPattern::CreateMark) left them, and their drawing,
// one colour per size.
#pragma once
#include <memory>
#include <vector>

#include "host/objects/GOutline.h"

class GDC;
class GFieldExchange;

class GMarkNest {
 public:
  GMarkNest() = default;
  GMarkNest(const GMarkNest&) = delete;
  GMarkNest& operator=(const GMarkNest&) = delete;

  int GetCount() const { return static_cast<int>(m_outlines.size()); }
  // The outline of size i, named after the size, or null.
  const GOutline* GetAt(int i) const;
  // The base size's index among the outlines (its outline is the piece's own), or -1.
  int GetBaseIndex() const { return static_cast<int>(m_baseIndex); }
  // The cut line of size i, or null; there are none when the piece has no seam structure.
  const GOutline* GetCutLineAt(int i) const;
  int GetCutLineCount() const { return static_cast<int>(m_cutLines.size()); }
  // Replaces the nest; `cutLines` is empty or one per outline, `base` the base size's index.
  void Set(std::vector<std::unique_ptr<GOutline>> outlines, std::vector<std::unique_ptr<GOutline>> cutLines,
           int base);
  void RemoveAll();

  // The graded outlines and cut lines (dashed) but the base size's, in the frame attached now.
  void Draw(GDC* gdc) const;
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored outlines or cut lines ("outline[2]: ..."), or empty.
  CString Validate() const;

  // The pen colour of the size `step` steps from the base.
  static COLORREF SizeColor(int step);

 private:
  std::vector<std::unique_ptr<GOutline>> m_outlines;
  std::vector<std::unique_ptr<GOutline>> m_cutLines;
  long m_baseIndex = -1;
  CString m_loadFault;
};
