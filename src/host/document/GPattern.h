// A pattern piece: both its contour (a GOutline computed by its outline record, in the
// piece's own coordinates) and a layer of its own points, lines, curves and values. The piece
// also owns its plies, pleats, flag points and flag lines, each with its record.
#pragma once
#include <memory>
#include <vector>

#include "host/document/GLayer.h"
#include "host/document/GSiLiuLine.h"
#include "host/document/MarkModeEnum.h"
#include "host/objects/GOutline.h"

class GComLine;
class GMarkData;
class GMarkGroup;
class GMarkNest;
class GPatternGrading;
class GNetData;
class GNetDataArray;
class GShrinkData;
class GShrinkDataArray;
class GOutlineSource;
class GPolyline;
class GSewOutline;
class GSource;

class GPattern : public GOutline, public GLayer {
  VEXA_DECLARE_CLASS(GPattern)
 public:
  // The pen colour of the grading nets drawn with the piece (light grey).
  static constexpr COLORREF kNetColor = 0xC0C0C0;

  GPattern();
  explicit GPattern(GLayer* layer);
  // A new piece of `layer` made after `model`: same frame and visibility; the caller sets
  // outline, frame and name.
  GPattern(GLayer* layer, GPattern* model);
  ~GPattern() override;

  // A piece is both a contour (samples) and a layer (point objects).
  using GLayer::AddPoint;
  using GPolyline::AddPoint;

  // The record of the piece's own contour, or null.
  GOutlineSource* GetOutlineSource() const;

  void AddPly(GOutline* ply);
  void AddPleat(GOutline* pleat);
  void AddFlagPoint(GComLine* flag);
  void AddFlagLine(GPolyline* flagLine);
  // Removes and deletes a flag point or line (and its record); FALSE when the piece has no
  // such flag.
  BOOL DeleteFlagPoint(GComLine* flag);
  BOOL DeleteFlagLine(GPolyline* flagLine);
  // The flag point or line under the local point, or null.
  GComLine* FindFlagPoint(GDC* gdc, double x, double y) const;
  GPolyline* FindFlagLine(GDC* gdc, double x, double y) const;
  int GetPlyCount() const { return static_cast<int>(m_plies.size()); }
  GOutline* GetPly(int i) const;
  int GetPleatCount() const { return static_cast<int>(m_pleats.size()); }
  GOutline* GetPleat(int i) const;
  int GetFlagPointCount() const { return static_cast<int>(m_flagPoints.size()); }
  GComLine* GetFlagPoint(int i) const;
  int GetFlagLineCount() const { return static_cast<int>(m_flagLines.size()); }
  GPolyline* GetFlagLine(int i) const;
  // Takes ownership of the record of a ply, pleat or flag (loaders; Add* adopt the record
  // their object already has).
  void AdoptAnnotationRecord(GSource* record);
  bool IsAnnotation(const GObject* object) const;
  // Loaders: true when the annotation lists hold exactly the given objects, each once.
  bool ListsExactly(const std::vector<GObject*>& annotations) const;
  // Loaders giving up: forgets the listed annotations without deleting them.
  void ReleaseAnnotationLists();

  // The piece's part (flag point, flag line, pleat, ply) of the masked kinds under the local
  // point (x, y); `part` receives the kind bit found.
  GObject* FindPart(GDC* gdc, double x, double y, long kinds, long* part) const;

  // Grading (docs/grading.md): the point rules, the grading group with the size range (null
  // until made), the nest of graded outlines, and the host-wide grading mode.
  GMarkData* GetMakData() const;
  GMarkGroup* GetPatternMark() const;
  // The grading group, made with the default size range when there is none.
  GMarkGroup* CreatePatternMark();
  // Regenerates the graded outline of every size from the grading data.
  void CreateMark();
  // Draws the graded outlines but the base size's, in the frame attached now.
  void DrawMarkOutline(GDC* gdc);
  const GMarkNest& GetMarkNest() const;
  // The shrinkage records, which the nest takes in every size; FindShrinkData gives the record
  // drawn under the global point, or null.
  GShrinkDataArray* GetShrinkData() const;
  GShrinkData* FindShrinkData(GDC* gdc, double x, double y) const;
  // The grading nets, drawn with the piece; FindNetData gives the net drawn under the global
  // point, or null.
  GNetDataArray* GetNetData() const;
  GNetData* FindNetData(GDC* gdc, double x, double y) const;
  static MarkModeEnum GetMarkMode();
  static void SetMarkMode(MarkModeEnum mode);
  // The seam structure (a GSewOutline of the piece's own layer, docs/seam-allowance.md), null
  // until CreateSewStruct builds it; the grading tools act only on pieces that have one.
  GSewOutline* GetPatternSew() const;
  BOOL HasSewStruct() const { return GetPatternSew() ? TRUE : FALSE; }
  // Builds the seam structure when the piece has none: no segment information yet (every
  // segment gets the default allowance) and its cut line.
  void CreateSewStruct();
  // Rebuilds the cut line from the outline and the seam information.
  void CreateSewOutline();
  // After the piece's information changed: its outline and cut line evaluated again.
  void UpdatePattern();
  // The grain line (GSiLiuLine) in the piece's coordinates; FindSiLiuLne takes a global point.
  void GetSiLiuLine(GPoint& p1, GPoint& p2) const;
  long FindSiLiuLne(GDC* gdc, double x, double y) const;
  void MoveSiLiuLine(double dx, double dy, long part);
  BOOL ParallelSiLiuLine(const GPoint* head, const GPoint* tail, double x, double y);
  GSiLiuLine& GetSiLiu() { return m_siLiu; }

  void Draw(GDC* gdc) override;
  void Serialize(GFieldExchange& fx) override;
  // Plies and pleats are outlines, flag points flag marks, flag lines polylines.
  CString Validate() const override;
  void ForEachOwned(const std::function<void(GObject*)>& visit) const override;
  void CollectOwnedRecordsAndValues(std::vector<GSource*>& records, std::vector<GData*>& values) const override;
  bool Owns(const GObject* object) const override { return GLayer::Owns(object) || IsAnnotation(object); }
  void Detach(GObject* object) override;
  void DeleteContents() override;
  bool IsFinite() const override;
  // Also drops the grading rules of deleted points.
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone) override;

 private:
  void AddAnnotation(std::vector<GObject*>& list, GObject* object);
  BOOL DeleteAnnotation(const std::vector<GObject*>& list, GObject* object);

  // Stored as GObject* so that loaders can fill them by reference.
  std::vector<GObject*> m_plies;
  std::vector<GObject*> m_pleats;
  std::vector<GObject*> m_flagPoints;
  std::vector<GObject*> m_flagLines;
  std::vector<GObject*> m_annotationRecords;
  GSiLiuLine m_siLiu;
  std::unique_ptr<GPatternGrading> m_grading;
};
