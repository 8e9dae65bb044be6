// Record of a piece's seam structure: the cut line of the GSewOutline around the piece, built
// from the piece's outline segments and the seam information the seam outline holds for them
// (GSeamAllowance). Its parent is the piece; it also reads the segment members the
// information names, and drops that information when they are deleted.
#pragma once
#include "host/objects/GSource.h"

class GPattern;
class GSewOutline;
struct GOutlineSegment;
struct GSeamSegment;

class GSewOutlineSource : public GSource {
  VEXA_DECLARE_CLASS(GSewOutlineSource)
 public:
  static constexpr int kKind = 60;
  GSewOutlineSource() = default;
  GSewOutlineSource(GSewOutline* sew, GPattern* piece);

  GPattern* GetPattern() const;
  GSewOutline* GetSewOutline() const;

  int GetKind() const override { return kKind; }
  void CollectInputs(std::vector<GObject*>& inputs) const override;
  // The record lives on while its piece does.
  bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const override;
  void DropInputs(const std::unordered_set<const GObject*>& gone) override;
  // One piece as parent and a seam outline as result.
  CString Validate() const override;

  // The segment with its samples and its evaluated information; false when a width or extra
  // length text does not give a length.
  static bool Describe(const GOutlineSegment& segment, const GSewOutline& sew, const GPattern& piece,
                       GSeamSegment& seam);

 protected:
  // The cut line: every outline segment of the piece offset outward by its widths, the
  // corners joined by their treatments, united with the piece (docs/seam-allowance.md).
  void Compute() override;
};
