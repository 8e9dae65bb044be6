// The grading data of one piece: its point rules, grading frames and line rules, each in
// order, its one scale record and its shrinkage records. Each record is its own object until it is deleted; the data
// owns them and tells the clipboard before destroying one, so that no clipboard entry ever
// names a destroyed record.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/document/GFrameData.h"
#include "host/document/MarkLineSut.h"
#include "host/document/MarkPointSut.h"
#include "host/document/MarkScaleSut.h"
#include "host/document/GShrinkDataArray.h"
#include "platform/CString.h"
#include "platform/Types.h"

class GDC;
class GDataResolver;
class GFieldExchange;
class GLayer;
class GObject;
class GPoint;

class GMarkData {
 public:
  // Most point rules, and most frames, a stored piece may hold.
  static constexpr long kMaxMarkPoints = 100000;
  static constexpr long kMaxMarkFrames = 100000;
  // Most line rules a stored piece may hold.
  static constexpr long kMaxMarkLines = 10000;

  GMarkData() = default;
  ~GMarkData();
  GMarkData(const GMarkData&) = delete;
  GMarkData& operator=(const GMarkData&) = delete;

  int GetMarkPointCount() const { return static_cast<int>(m_points.size()); }
  // The record at i, or null.
  MarkPointSut* GetAtMarkPoint(int i) const;
  // Appends a copy of the record; the stored one is GetAtMarkPoint(GetMarkPointCount() - 1).
  void AddMarkPoint(const MarkPointSut& record);
  // Removes and destroys the record; FALSE when this data does not hold it.
  BOOL DeleteMarkPoint(MarkPointSut* record);
  void RemoveAllMarkPoints();
  // Index of the record whose point lies under the global point (x, y), which `layer` (the
  // piece) converts; the nearest within the hit tolerance, or -1.
  int FindMarkPoint(GDC* gdc, GLayer* layer, double x, double y) const;
  // Index of the record of that point, or -1.
  int FindMarkPoint(const GPoint* point) const;
  // Index of the record, or -1 (compares addresses only).
  int IndexOf(const MarkPointSut* record) const;

  int GetMarkFrameCount() const { return static_cast<int>(m_frames.size()); }
  // The frame at i, or null.
  GFrameData* GetAtFrameData(int i) const;
  // Appends a copy of the frame; the stored one is GetAtFrameData(GetMarkFrameCount() - 1).
  void AddMarkFrame(const GFrameData& frame);
  // Removes and destroys the frame; FALSE when this data does not hold it.
  BOOL DeleteMarkFrame(GFrameData* frame);
  // Index of the first frame whose first point is `point`, or -1.
  int FindMarkFrame(const GPoint* point) const;
  // Index of the frame whose border lies nearest the global point (x, y), which `layer` (the
  // piece) converts, within the hit tolerance; or -1.
  int FindMarkFrame(GDC* gdc, GLayer* layer, double x, double y) const;

  int GetMarkLineCount() const { return static_cast<int>(m_lines.size()); }
  // The line rule at i, or null.
  MarkLineSut* GetAtMarkLine(int i) const;
  // Appends a copy of the line rule; the stored one is GetAtMarkLine(GetMarkLineCount() - 1).
  void AddMarkLine(const MarkLineSut& record);
  // Removes and destroys the line rule; FALSE when this data does not hold it.
  BOOL DeleteMarkLine(MarkLineSut* record);
  // Index of the line rule under the global point (x, y), which `layer` (the piece)
  // converts; the nearest within the hit tolerance, or -1.
  int FindMarkLine(GDC* gdc, GLayer* layer, double x, double y) const;
  // Index of the line rule, or -1 (compares addresses only).
  int IndexOfLine(const MarkLineSut* record) const;

  // The piece's scale record (always there; without a point until one is set).
  MarkScaleSut* GetMarkScale() { return &m_scale; }
  const MarkScaleSut* GetMarkScale() const { return &m_scale; }
  void SetMarkScale(const MarkScaleSut& record) { m_scale = record; }
  // Non-zero when the scale record's point lies under the global point (x, y).
  int FindMarkScale(GDC* gdc, GLayer* layer, double x, double y) const;

  // The piece's shrinkage records, which every size of the nest takes after its grading.
  GShrinkDataArray& GetShrinkData() { return m_shrink; }
  const GShrinkDataArray& GetShrinkData() const { return m_shrink; }

  // Recomputes the formula increments of every record.
  void Evaluate(const GDataResolver* resolver);
  // Deletes the records, the frames and the shrinkage records of points that are being
  // deleted; the scale record loses its point.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored records of the piece `piece` ("rules[1].point: ..."),
  // or empty.
  CString Validate(const GLayer& piece) const;

 private:
  std::vector<std::unique_ptr<MarkPointSut>> m_points;
  std::vector<std::unique_ptr<GFrameData>> m_frames;
  std::vector<std::unique_ptr<MarkLineSut>> m_lines;
  MarkScaleSut m_scale;
  GShrinkDataArray m_shrink;
  CString m_loadFault;
};
