// The seam-allowance cut line of one graded size: the piece's outline segments, each with the
// seam information of the base segment, sampled through that size's moved members.
#pragma once
#include <memory>
#include <unordered_map>

#include "host/objects/GOutline.h"

class GObject;
class GPattern;
class GSewOutline;

class GGradedCutLine {
 public:
  // The cut line named `name`; `moved` gives the size's copy of each base outline member. It
  // has no samples when a segment member has no copy or the allowance cannot be built.
  static std::unique_ptr<GOutline> Build(const GPattern& piece, const GSewOutline& sew,
                                         const std::unordered_map<const GObject*, GObject*>& moved,
                                         const CString& name);
};
