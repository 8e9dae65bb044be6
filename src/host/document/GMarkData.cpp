/*
 * Holds a piece's grading records and keeps them in step with its points while they are edited,
 * deleted, stored and loaded. Point rules, frames and line rules live in ordered vectors of
 * separately allocated records, beside a single scale record and the shrinkage array. Callers add
 * copies, look records up by index, address, point or pointer position, and delete them by
 * address. Serialize does not stop at a list that fails to load but notes the first fault in
 * m_loadFault; Validate reports that fault before it checks the records against the piece, so it
 * belongs after a load.
 */
#include "host/document/GMarkData.h"

#include <algorithm>
#include <unordered_set>

#include "host/document/GLayer.h"
#include "host/document/GNearestRecord.h"
#include "host/objects/GClipBoard.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"

// Letting the vector destroy the records by itself would skip the clipboard, which may still refer
// to them.
GMarkData::~GMarkData() { RemoveAllMarkPoints(); }

MarkPointSut* GMarkData::GetAtMarkPoint(int i) const {
  if (i < 0 || i >= GetMarkPointCount()) return nullptr;
  return m_points[static_cast<size_t>(i)].get();
}

// The vector stores pointers, so growing it moves only those: an address handed out by
// GetAtMarkPoint stays good until that very record is deleted.
void GMarkData::AddMarkPoint(const MarkPointSut& record) { m_points.push_back(std::make_unique<MarkPointSut>(record)); }

// The address is searched for before anything is read through it, so a record this data no longer
// holds just gives FALSE. The clipboard hears of it while the record still exists, because erase
// destroys it. Later records move down by one index.
BOOL GMarkData::DeleteMarkPoint(MarkPointSut* record) {
  const int i = IndexOf(record);
  if (i < 0) return FALSE;
  GetClipBoard().ForgetData(record);
  m_points.erase(m_points.begin() + i);
  return TRUE;
}

void GMarkData::RemoveAllMarkPoints() {
  for (const auto& record : m_points) GetClipBoard().ForgetData(record.get());
  m_points.clear();
}

// x and y are the function's own copies, so converting them to layer coordinates in place leaves
// the caller's values alone. Rules without a point are passed over but keep their index.
int GMarkData::FindMarkPoint(GDC* gdc, GLayer* layer, double x, double y) const {
  if (!gdc || !layer) return -1;
  layer->GToL(gdc, x, y);
  int best = -1;
  double bestDistance = gdc->HitTolerance();
  for (int i = 0; i < GetMarkPointCount(); ++i) {
    const GPoint* p = m_points[static_cast<size_t>(i)]->GetPoint();
    if (!p) continue;
    const double d = p->HitDistance(x, y);
    // The first hit may lie exactly at the tolerance; after that only a strictly nearer point
    // wins, so ties go to the earlier record. With a tolerance of 5 and distances 5, 3, 3 the
    // result moves from index 0 to 1 and stays there.
    if (d <= bestDistance && (best < 0 || d < bestDistance)) {
      best = i;
      bestDistance = d;
    }
  }
  return best;
}

int GMarkData::FindMarkPoint(const GPoint* point) const {
  if (!point) return -1;
  for (int i = 0; i < GetMarkPointCount(); ++i) {
    if (m_points[static_cast<size_t>(i)]->GetPoint() == point) return i;
  }
  return -1;
}

int GMarkData::IndexOf(const MarkPointSut* record) const {
  for (int i = 0; i < GetMarkPointCount(); ++i) {
    if (m_points[static_cast<size_t>(i)].get() == record) return i;
  }
  return -1;
}

GFrameData* GMarkData::GetAtFrameData(int i) const {
  if (i < 0 || i >= GetMarkFrameCount()) return nullptr;
  return m_frames[static_cast<size_t>(i)].get();
}

void GMarkData::AddMarkFrame(const GFrameData& frame) { m_frames.push_back(std::make_unique<GFrameData>(frame)); }

BOOL GMarkData::DeleteMarkFrame(GFrameData* frame) {
  auto it = std::find_if(m_frames.begin(), m_frames.end(), [frame](const auto& f) { return f.get() == frame; });
  if (it == m_frames.end()) return FALSE;
  m_frames.erase(it);
  return TRUE;
}

int GMarkData::FindMarkFrame(const GPoint* point) const {
  if (!point) return -1;
  for (int i = 0; i < GetMarkFrameCount(); ++i) {
    if (m_frames[static_cast<size_t>(i)]->GetFirst() == point) return i;
  }
  return -1;
}

int GMarkData::FindMarkFrame(GDC* gdc, GLayer* layer, double x, double y) const {
  return FindNearestRecord(m_frames, gdc, layer, x, y);
}

MarkLineSut* GMarkData::GetAtMarkLine(int i) const {
  if (i < 0 || i >= GetMarkLineCount()) return nullptr;
  return m_lines[static_cast<size_t>(i)].get();
}

void GMarkData::AddMarkLine(const MarkLineSut& record) { m_lines.push_back(std::make_unique<MarkLineSut>(record)); }

BOOL GMarkData::DeleteMarkLine(MarkLineSut* record) {
  const int i = IndexOfLine(record);
  if (i < 0) return FALSE;
  m_lines.erase(m_lines.begin() + i);
  return TRUE;
}

int GMarkData::FindMarkLine(GDC* gdc, GLayer* layer, double x, double y) const {
  return FindNearestRecord(m_lines, gdc, layer, x, y);
}

int GMarkData::IndexOfLine(const MarkLineSut* record) const {
  for (int i = 0; i < GetMarkLineCount(); ++i) {
    if (m_lines[static_cast<size_t>(i)].get() == record) return i;
  }
  return -1;
}

// The result is a flag, not an index: a miss is 0 here, where the other finders return -1. The
// point's own PtIsOn decides the hit.
int GMarkData::FindMarkScale(GDC* gdc, GLayer* layer, double x, double y) const {
  const GPoint* point = m_scale.GetPoint();
  if (!gdc || !layer || !point) return 0;
  layer->GToL(gdc, x, y);
  return point->PtIsOn(gdc, x, y) ? 1 : 0;
}

// Frames take no part in this pass; a formula added to a frame would need its own call here.
void GMarkData::Evaluate(const GDataResolver* resolver) {
  for (const auto& record : m_points) record->Evaluate(resolver);
  for (const auto& record : m_lines) record->Evaluate(resolver);
  m_scale.Evaluate(resolver);
  m_shrink.Evaluate(resolver);
}

void GMarkData::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  // DeleteMarkPoint erases from m_points, which would upset a loop still running over it, so the
  // doomed records are gathered first and deleted afterwards.
  std::vector<MarkPointSut*> doomed;
  for (const auto& record : m_points) {
    if (gone.count(record->GetPoint())) doomed.push_back(record.get());
  }
  for (MarkPointSut* record : doomed) DeleteMarkPoint(record);
  // Losing either end is enough to drop a frame, since its shift is carried between both.
  std::erase_if(m_frames, [&gone](const auto& frame) {
    return gone.count(frame->GetFirst()) || gone.count(frame->GetSecond());
  });
  // The scale record stays, because a piece always has one; without a point it no longer scales
  // any position.
  if (gone.count(m_scale.GetPoint())) m_scale.SetPoint(nullptr);
  m_shrink.ForgetDeleted(gone);
}

void GMarkData::Serialize(GFieldExchange& fx) {
  // The old records leave through RemoveAllMarkPoints before the list is read, so that the
  // clipboard is told about them.
  if (fx.IsLoading()) RemoveAllMarkPoints();
  m_loadFault = fx.PartList("rules", m_points, kMaxMarkPoints);
  // Cleared outside the Holds test, so that stored data without frames does not leave the previous
  // ones in place.
  if (fx.IsLoading()) m_frames.clear();
  if (fx.Holds("frames")) {
    const CString fault = fx.PartList("frames", m_frames, kMaxMarkFrames);
    // An earlier fault is never overwritten: if both the rules and the frames fail, Validate names
    // the rules.
    if (m_loadFault.IsEmpty()) m_loadFault = fault;
  }
  // Line rules and the scale record came with version 3 of the document file: an older file
  // has neither, and loads with no lines and a scale record without a point.
  if (fx.IsLoading()) {
    m_lines.clear();
    m_scale = MarkScaleSut();
  }
  if (fx.Holds("lines")) {
    const CString fault = fx.PartList("lines", m_lines, kMaxMarkLines);
    if (m_loadFault.IsEmpty()) m_loadFault = fault;
  }
  if (fx.Holds("scale")) fx.Part("scale", [this](GFieldExchange& scale) { m_scale.Serialize(scale); });
  m_shrink.Serialize(fx);
}

// Returns the first fault met, in the order point rules, frames, line rules, scale, shrinkage,
// with the place of the record in front of the message.
CString GMarkData::Validate(const GLayer& piece) const {
  if (!m_loadFault.IsEmpty()) return m_loadFault;
  std::unordered_set<const GPoint*> graded;
  for (size_t i = 0; i < m_points.size(); ++i) {
    const std::string item = GFieldExchange::ItemPlace("rules", i) + ".";
    const MarkPointSut& record = *m_points[i];
    const GPoint* point = record.GetPoint();
    if (!point || !piece.HasObject(point)) return CString(item + "point: not a point of the piece");
    // A point may have one rule only. If rules 0 and 3 name the same point, the insertion fails at
    // 3 and the message starts with "rules[3].point".
    if (!graded.insert(point).second) return CString(item + "point: the point has a rule already");
    const CString fault = record.Validate();
    if (!fault.IsEmpty()) return CString(item + fault.str());
  }
  for (size_t i = 0; i < m_frames.size(); ++i) {
    const std::string item = GFieldExchange::ItemPlace("frames", i) + ".";
    const CString fault = m_frames[i]->Validate();
    if (!fault.IsEmpty()) return CString(item + fault.str());
    if (!piece.HasObject(m_frames[i]->GetFirst())) return CString(item + "first: not a point of the piece");
    if (!piece.HasObject(m_frames[i]->GetSecond())) return CString(item + "second: not a point of the piece");
  }
  for (size_t i = 0; i < m_lines.size(); ++i) {
    const CString fault = m_lines[i]->Validate();
    if (!fault.IsEmpty()) return CString(GFieldExchange::ItemPlace("lines", i) + "." + fault.str());
  }
  if (const CString fault = m_scale.Validate(piece); !fault.IsEmpty()) return CString("scale." + fault.str());
  return m_shrink.Validate(piece);
}
