// A piece's seam structure: the cut line around the piece (the samples of this outline,
// computed by its GSewOutlineSource from the piece's outline) and the seam information of the
// outline segments that differ from the default (SewInfoSut::kDefaultWidth, plain corners).
// It is an object of the piece's own layer, so that it is stored, undone and drawn with it.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/document/SewInfoSut.h"
#include "host/objects/GOutline.h"

class GPattern;
struct GOutlineSegment;

class GSewOutline : public GOutline {
  VEXA_DECLARE_CLASS(GSewOutline)
 public:
  // Most segment informations a stored seam structure may hold.
  static constexpr long kMaxInfos = 100000;

  GSewOutline() = default;
  GSewOutline(const GSewOutline&) = delete;
  GSewOutline& operator=(const GSewOutline&) = delete;

  // The seam structure the piece's own layer holds, or null.
  static GSewOutline* Of(const GPattern& piece);
  // Gives the piece a seam structure with no segment information and its record, evaluated;
  // returns it (the existing one when the piece has one).
  static GSewOutline* CreateFor(GPattern* piece);

  // The stored information of the segment, named in either direction, or null.
  SewInfoSut* Find(const GObject* start, const GObject* end, int flag) const;
  // Stores the information of the segment, replacing what it had. type1 and the texts 1a
  // (width) and 1b (extra length) are the treatment at the start, type2, 2a and 2b at the end;
  // value is the dialog's option.
  void Add(GObject* start, GObject* end, int flag, int type1, const CString& text1a, const CString& text1b, int type2,
           const CString& text2a, const CString& text2b, int value);
  int GetInfoCount() const { return static_cast<int>(m_infos.size()); }
  const SewInfoSut* GetInfo(int i) const;
  // The information the segment is built with: its stored one, turned to run from the
  // segment's start to its end, or the default.
  SewInfoSut InfoFor(const GOutlineSegment& segment) const;
  // Drops the information of segments that name objects that are being deleted.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  // The segment members the information names.
  void CollectMembers(std::vector<GObject*>& members) const;

  void Serialize(GFieldExchange& fx) override;
  // Every stored information names points or curves and known treatments ("segments[2].start: ...").
  CString Validate() const override;

 private:
  std::vector<std::unique_ptr<SewInfoSut>> m_infos;
  CString m_loadFault;
};
