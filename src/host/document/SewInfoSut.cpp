/*
 * Stores which segment a piece of seam information belongs to and what applies at each of its two
 * ends. Names matches a segment in either direction and reports when the order was swapped, in
 * which case Reverse turns a copy round to suit. Widths and extra lengths stay texts until
 * EvaluateLength is given a resolver, so their values follow whatever the formulas refer to.
 */
#include "host/document/SewInfoSut.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "host/objects/GCurve.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GFormulaEvaluator.h"
#include "host/objects/GPoint.h"

namespace {
// Indexed by the PointSewTypeEum codes, so the order here must match the enum; TypeFromName
// returns the index as the type.
const char* const kTypeNames[kSewTypeCount] = {"plain", "square", "fold", "cut"};

bool IsMember(const GObject* o) { return o && (o->Is<GPoint>() || o->Is<GCurve>()); }
}  // namespace

SewInfoSut::SewInfoSut(GObject* start, GObject* end, int flag) { SetSegment(start, end, flag); }

void SewInfoSut::SetSegment(GObject* start, GObject* end, int flag) {
  m_pStart = start;
  m_pEnd = end;
  // Any nonzero flag becomes 1, and Names reduces its argument the same way, so flags 1 and 2 name
  // the same segment.
  m_flag = flag ? 1 : 0;
}

bool SewInfoSut::Names(const GObject* start, const GObject* end, int flag, bool* reversed) const {
  if ((flag ? 1 : 0) != m_flag) return false;
  const bool forward = m_pStart == start && m_pEnd == end;
  const bool backward = m_pStart == end && m_pEnd == start;
  // When start and end are the same object both directions match, and the segment then counts as
  // not reversed.
  if (reversed) *reversed = !forward && backward;
  return forward || backward;
}

// The flag and the option belong to the segment as a whole and stay as they are.
void SewInfoSut::Reverse() {
  std::swap(m_pStart, m_pEnd);
  std::swap(m_startType, m_endType);
  std::swap(m_startWidth, m_endWidth);
  std::swap(m_startExtra, m_endExtra);
}

void SewInfoSut::SetEnd(bool end, int type, const CString& width, const CString& extra) {
  (end ? m_endType : m_startType) = type;
  (end ? m_endWidth : m_startWidth) = width;
  (end ? m_endExtra : m_startExtra) = extra;
}

bool SewInfoSut::EvaluateLength(const CString& text, const GDataResolver* resolver, double& value) {
  const GFormulaResult result = GFormulaEvaluator::Evaluate(text, resolver);
  // Both limits are allowed, so 0 and 1000 pass. On failure the caller's value is left unchanged.
  if (!result.ok || !std::isfinite(result.value) || result.value < 0.0 || result.value > kMaxLength) return false;
  value = result.value;
  return true;
}

int SewInfoSut::TypeFromName(const char* name) {
  for (int type = 0; type < kSewTypeCount; ++type) {
    if (name && std::strcmp(name, kTypeNames[type]) == 0) return type;
  }
  return -1;
}

void SewInfoSut::Serialize(GFieldExchange& fx) {
  fx.Reference("start", m_pStart);
  fx.Reference("end", m_pEnd);
  fx.Integer("flag", m_flag);
  fx.Integer("startType", m_startType);
  fx.Text("startWidth", m_startWidth);
  fx.Text("startExtra", m_startExtra);
  fx.Integer("endType", m_endType);
  fx.Text("endWidth", m_endWidth);
  fx.Text("endExtra", m_endExtra);
  fx.Integer("option", m_option);
}

// The width and extra texts are not evaluated here, since that needs a resolver; a text that gives
// no length shows up only when EvaluateLength runs.
CString SewInfoSut::Validate() const {
  if (!IsMember(m_pStart)) return "start: not a point or curve";
  if (!IsMember(m_pEnd)) return "end: not a point or curve";
  if (m_flag != 0 && m_flag != 1) return "flag: neither 0 nor 1";
  if (m_startType < 0 || m_startType >= kSewTypeCount) return "startType: unknown corner treatment";
  if (m_endType < 0 || m_endType >= kSewTypeCount) return "endType: unknown corner treatment";
  if (m_option != 0 && m_option != 1) return "option: neither 0 nor 1";
  return CString();
}
