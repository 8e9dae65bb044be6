// The seam information of one outline segment, as the seam dialog edits it: the segment (its
// start and end members and its kind, as GOutlineSegment names them) and, for each end, the
// corner treatment (PointSewTypeEum) with two texts, the allowance width at that end and the
// treatment's extra length (the cut of a SEW_CUT corner), each a number or a formula over the
// piece's values, in centimetres. The option makes the cut line run straight between the
// segment's ends instead of along it (the same for a straight segment).
#pragma once
#include "host/document/PointSewTypeEum.h"
#include "platform/CString.h"

class GDataResolver;
class GFieldExchange;
class GObject;

class SewInfoSut {
 public:
  // The width of segments without information, cm.
  static constexpr double kDefaultWidth = 1.0;
  // Longest width or extra length a text may give, cm.
  static constexpr double kMaxLength = 1000.0;

  // No segment; plain corners, the default width at both ends, no extra length, option 0.
  SewInfoSut() = default;
  SewInfoSut(GObject* start, GObject* end, int flag);

  GObject* GetStart() const { return m_pStart; }
  GObject* GetEnd() const { return m_pEnd; }
  int GetFlag() const { return static_cast<int>(m_flag); }
  void SetSegment(GObject* start, GObject* end, int flag);
  // True when the information is that of the segment, named in either direction; reversed
  // then says whether it was named end first.
  bool Names(const GObject* start, const GObject* end, int flag, bool* reversed) const;
  // The same information for the segment run the other way: the ends exchange places.
  void Reverse();

  // Treatment and texts at the start (end = false) or the end of the segment.
  int GetType(bool end) const { return static_cast<int>(end ? m_endType : m_startType); }
  const CString& GetWidth(bool end) const { return end ? m_endWidth : m_startWidth; }
  const CString& GetExtra(bool end) const { return end ? m_endExtra : m_startExtra; }
  void SetEnd(bool end, int type, const CString& width, const CString& extra);
  int GetOption() const { return static_cast<int>(m_option); }
  void SetOption(int option) { m_option = option; }

  // The text as a length: a finite number from 0 to kMaxLength, with names bound through the
  // resolver; false when it is none.
  static bool EvaluateLength(const CString& text, const GDataResolver* resolver, double& value);
  // The treatment of a name in scripts ("plain", "square", "fold", "cut"); -1 when unknown.
  static int TypeFromName(const char* name);

  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored fields ("startType: unknown corner treatment"), or empty.
  CString Validate() const;

 private:
  GObject* m_pStart = nullptr;  // GObject slots, so that loaders can fill them
  GObject* m_pEnd = nullptr;
  long m_flag = 0;
  long m_startType = SEW_PLAIN;
  CString m_startWidth = "1";
  CString m_startExtra = "0";
  long m_endType = SEW_PLAIN;
  CString m_endWidth = "1";
  CString m_endExtra = "0";
  long m_option = 0;
};
