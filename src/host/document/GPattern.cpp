/*
 * Implements a garment piece: an outline with its own coordinate frame that also owns annotations,
 * their source records and its grading data. Annotations enter through AddAnnotation and leave
 * through Detach, and the lists are what drawing, hit-testing, storage and deletion walk. Grading
 * calls are forwarded to m_grading, which exists for the whole life of the piece. After an edit,
 * UpdatePattern refreshes the contour and then the seam outline; the graded sizes change when
 * CreateMark is called.
 */
#include "host/document/GPattern.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/document/GKinds.h"
#include "host/document/GPatternGrading.h"
#include "host/document/GSewOutline.h"
#include "host/objects/GComLine.h"
#include "host/objects/GDC.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSysSetting.h"
#include "host/sources/GOutlineSource.h"
#include "platform/CPen.h"

VEXA_IMPLEMENT_CLASS(GPattern, GOutline)

namespace {
// Null when i is out of range. The cast is unchecked and relies on each list holding its own kind,
// which Validate tests for stored pieces.
template <class T>
T* At(const std::vector<GObject*>& list, int i) {
  if (i < 0 || i >= static_cast<int>(list.size())) return nullptr;
  return static_cast<T*>(list[static_cast<size_t>(i)]);
}

void Erase(std::vector<GObject*>& list, const GObject* o) {
  list.erase(std::remove(list.begin(), list.end(), o), list.end());
}
}  // namespace

// The accessors below dereference m_grading without a check, so it is created here and the other
// constructors delegate to this one.
GPattern::GPattern() : m_grading(std::make_unique<GPatternGrading>()) {}

GPattern::GPattern(GLayer* layer) : GPattern() { SetParentLayer(layer); }

// Takes just the coordinate frame and visibility from the model; its contour, annotations and
// grading are not copied.
GPattern::GPattern(GLayer* layer, GPattern* model) : GPattern() {
  SetParentLayer(layer);
  if (model) {
    SetCoordinate(model->GetCoordinate());
    SetVisible(model->GetVisible());
  }
}

// The qualified call names this class's version outright, as virtual dispatch in a destructor
// would not reach a derived class anyway.
GPattern::~GPattern() { GPattern::DeleteContents(); }

// Null when the piece has no source or one of another kind.
GOutlineSource* GPattern::GetOutlineSource() const {
  GSource* source = GetSource();
  return source && source->Is<GOutlineSource>() ? static_cast<GOutlineSource*>(source) : nullptr;
}

// Takes ownership of the object and of its source record. Null and an object already in the list
// are ignored; a second entry would make DeleteContents delete it twice. The object is reported
// last, once it and its record are listed.
void GPattern::AddAnnotation(std::vector<GObject*>& list, GObject* object) {
  if (!object || std::find(list.begin(), list.end(), object) != list.end()) return;
  list.push_back(object);
  if (object->GetSource()) AdoptAnnotationRecord(object->GetSource());
  ReportAdded(object);
}

void GPattern::AdoptAnnotationRecord(GSource* record) {
  // Records are owned as well, so each may stand in the list just once.
  if (record && std::find(m_annotationRecords.begin(), m_annotationRecords.end(), record) == m_annotationRecords.end()) {
    m_annotationRecords.push_back(record);
  }
}

void GPattern::AddPly(GOutline* ply) { AddAnnotation(m_plies, ply); }
void GPattern::AddPleat(GOutline* pleat) { AddAnnotation(m_pleats, pleat); }
void GPattern::AddFlagPoint(GComLine* flag) { AddAnnotation(m_flagPoints, flag); }
void GPattern::AddFlagLine(GPolyline* flagLine) { AddAnnotation(m_flagLines, flagLine); }

GOutline* GPattern::GetPly(int i) const { return At<GOutline>(m_plies, i); }
GOutline* GPattern::GetPleat(int i) const { return At<GOutline>(m_pleats, i); }
GComLine* GPattern::GetFlagPoint(int i) const { return At<GComLine>(m_flagPoints, i); }
GPolyline* GPattern::GetFlagLine(int i) const { return At<GPolyline>(m_flagLines, i); }

// Source records count as annotations here, which lets Detach handle them by the same path.
bool GPattern::IsAnnotation(const GObject* o) const {
  for (const auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines, &m_annotationRecords}) {
    if (std::find(list->begin(), list->end(), o) != list->end()) return true;
  }
  return false;
}

// Compares the sets regardless of order and of which list holds an object. The final test refuses
// repeats: {a, a} against an expected {a, a} compares equal but still gives false. Source records
// are not considered.
bool GPattern::ListsExactly(const std::vector<GObject*>& annotations) const {
  std::vector<GObject*> listed;
  for (const auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines}) {
    listed.insert(listed.end(), list->begin(), list->end());
  }
  std::vector<GObject*> expected = annotations;
  std::sort(listed.begin(), listed.end());
  std::sort(expected.begin(), expected.end());
  return listed == expected && std::adjacent_find(listed.begin(), listed.end()) == listed.end();
}

// Empties the lists without deleting the objects, so whoever calls this must already hold them.
// The source records stay listed and owned.
void GPattern::ReleaseAnnotationLists() {
  for (auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines}) list->clear();
}

BOOL GPattern::DeleteFlagPoint(GComLine* flag) { return DeleteAnnotation(m_flagPoints, flag); }

BOOL GPattern::DeleteFlagLine(GPolyline* flagLine) { return DeleteAnnotation(m_flagLines, flagLine); }

BOOL GPattern::DeleteAnnotation(const std::vector<GObject*>& list, GObject* annotation) {
  // Membership is checked before the pointer is used, so null or an object from another list gives
  // FALSE without being touched.
  if (std::find(list.begin(), list.end(), annotation) == list.end()) return FALSE;
  // The record is fetched while the annotation still exists, and both are detached before being
  // deleted so that no list keeps a dangling pointer. `list` refers to the member that Detach
  // shrinks, so it must not be iterated past this point.
  GSource* record = annotation->GetSource();
  Detach(annotation);
  if (record) {
    Detach(record);
    delete record;
  }
  delete annotation;
  return TRUE;
}

GComLine* GPattern::FindFlagPoint(GDC* gdc, double x, double y) const {
  long part = 0;
  // Only flag points are scanned for this kind, so the cast holds; null passes through.
  return static_cast<GComLine*>(FindPart(gdc, x, y, GKind::FlagPoint, &part));
}

GPolyline* GPattern::FindFlagLine(GDC* gdc, double x, double y) const {
  long part = 0;
  return static_cast<GPolyline*>(FindPart(gdc, x, y, GKind::FlagLine, &part));
}

// Finds the nearest annotation among the requested kinds. x and y are used as given, without the
// global conversion that FindSiLiuLne makes, and gdc must not be null.
GObject* GPattern::FindPart(GDC* gdc, double x, double y, long kinds, long* part) const {
  const double tolerance = gdc->HitTolerance();
  GObject* best = nullptr;
  long bestKind = 0;
  double bestDistance = tolerance;
  auto scan = [&](const std::vector<GObject*>& list, long kind, bool insideCounts) {
    if (!(kinds & kind)) return;
    for (GObject* o : list) {
      double d = o->HitDistance(x, y);
      // A position inside a ply or pleat counts as no farther than the tolerance, so clicking its
      // middle finds it. With a tolerance of 3, a pleat whose edge is 20 away scores 3, and a flag
      // line at distance 2 still wins.
      if (insideCounts && static_cast<GOutline*>(o)->PtIsIn(x, y)) d = std::min(d, tolerance);
      // On equal distance the lower kind value wins; within one kind the earlier entry stays.
      if (d <= bestDistance && (!best || d < bestDistance || kind < bestKind)) {
        best = o;
        bestKind = kind;
        bestDistance = d;
      }
    }
  };
  scan(m_flagPoints, GKind::FlagPoint, false);
  scan(m_flagLines, GKind::FlagLine, false);
  scan(m_pleats, GKind::Pleat, true);
  scan(m_plies, GKind::Ply, true);
  // Set to 0 when nothing is found, so the caller never reads a stale kind; a null `part` is
  // allowed.
  if (part) *part = best ? bestKind : 0;
  return best;
}

GMarkData* GPattern::GetMakData() const { return &m_grading->GetMarkData(); }
GMarkGroup* GPattern::GetPatternMark() const { return m_grading->GetGroup(); }
GMarkGroup* GPattern::CreatePatternMark() { return m_grading->CreateGroup(); }
void GPattern::CreateMark() {
  // The seam outline is updated first, because Regenerate works from the piece as it stands.
  CreateSewOutline();
  m_grading->Regenerate(*this);
}
void GPattern::DrawMarkOutline(GDC* gdc) { m_grading->Draw(gdc); }
const GMarkNest& GPattern::GetMarkNest() const { return m_grading->GetNest(); }
GShrinkDataArray* GPattern::GetShrinkData() const { return &m_grading->GetMarkData().GetShrinkData(); }
GShrinkData* GPattern::FindShrinkData(GDC* gdc, double x, double y) const {
  GShrinkDataArray* records = GetShrinkData();
  // The search returns an index, which the array turns into the record itself.
  return records->GetAtShrinkData(records->FindShrinkData(gdc, this, x, y));
}
GNetDataArray* GPattern::GetNetData() const { return &m_grading->GetNets(); }
GNetData* GPattern::FindNetData(GDC* gdc, double x, double y) const {
  GNetDataArray* nets = GetNetData();
  // A miss gives index -1, for which GetAtNetData returns null.
  return nets->GetAtNetData(nets->FindNetData(gdc, this, x, y));
}
// The mode lives in the system settings, not in the piece, so setting it through one piece changes
// what the others read.
MarkModeEnum GPattern::GetMarkMode() { return static_cast<MarkModeEnum>(GetSysSetting()->MarkMode); }
void GPattern::SetMarkMode(MarkModeEnum mode) { GetSysSetting()->MarkMode = mode; }

GSewOutline* GPattern::GetPatternSew() const { return GSewOutline::Of(*this); }
void GPattern::CreateSewStruct() { GSewOutline::CreateFor(this); }

void GPattern::CreateSewOutline() {
  GSewOutline* sew = GetPatternSew();
  // Does nothing for a piece without a seam outline, or when that outline has no source to update
  // it.
  if (sew && sew->GetSource()) sew->GetSource()->Update();
}

void GPattern::UpdatePattern() {
  // The contour's source runs before the seam outline's, so the seam outline follows the new
  // contour. Graded sizes are not regenerated here.
  if (GOutlineSource* outline = GetOutlineSource()) outline->Update();
  CreateSewOutline();
}

void GPattern::GetSiLiuLine(GPoint& p1, GPoint& p2) const { m_siLiu.GetEnds(*this, p1, p2); }

long GPattern::FindSiLiuLne(GDC* gdc, double x, double y) const {
  if (!gdc) return SILIU_NONE;
  // Converts the local copies of x and y from global to piece coordinates, in which the line is
  // tested.
  GToL(gdc, x, y);
  return m_siLiu.FindPart(*this, x, y, gdc->HitTolerance());
}

void GPattern::MoveSiLiuLine(double dx, double dy, long part) { m_siLiu.Move(*this, dx, dy, part); }

// FALSE when either point is missing or the line cannot be made parallel.
BOOL GPattern::ParallelSiLiuLine(const GPoint* head, const GPoint* tail, double x, double y) {
  return head && tail && m_siLiu.MakeParallel(*this, head->x, head->y, tail->x, tail->y, x, y) ? TRUE : FALSE;
}

void GPattern::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  GLayer::ForgetDeleted(gone);
  // Grading data refers to points of the piece, so it has to drop them too, in addition to what
  // the layer forgets.
  m_grading->ForgetDeleted(gone);
}

void GPattern::Draw(GDC* gdc) {
  // Everything up to RestoreCoord is drawn in the piece's own frame; an early return in between
  // would leave that frame attached.
  gdc->SaveCoord();
  gdc->Attach(GetCoordinate());
  GOutline::Draw(gdc);
  m_siLiu.Draw(gdc, *this);
  if (m_grading->GetNets().GetNetDataCount() > 0) {
    CPen netPen(PS_SOLID, 1, kNetColor);
    CPen* old = gdc->SelectObject(&netPen);
    m_grading->GetNets().Draw(gdc);
    // Restored inside the block, before netPen goes out of scope.
    gdc->SelectObject(old);
  }
  for (GObject* o : GetObjects()) {
    if (o->GetVisible()) o->Draw(gdc);
  }
  for (const auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines}) {
    // Unlike the layer's objects above, annotations are drawn without a visibility check at this
    // level.
    for (GObject* o : *list) o->Draw(gdc);
  }
  gdc->RestoreCoord();
}

void GPattern::Serialize(GFieldExchange& fx) {
  GOutline::Serialize(fx);
  // A local copy: when saving, its values are written out; when loading, the fields fill it and it
  // must be set back on the piece.
  GCoordinate frame = GetCoordinate();
  fx.Number("frameX", frame.x);
  fx.Number("frameY", frame.y);
  fx.Number("frameAngle", frame.angle);
  if (fx.IsLoading()) SetCoordinate(frame);
  fx.References("plies", m_plies);
  fx.References("pleats", m_pleats);
  fx.References("flagPoints", m_flagPoints);
  fx.References("flagLines", m_flagLines);
  fx.Part("grainLine", [this](GFieldExchange& grainLine) { m_siLiu.Serialize(grainLine); });
  fx.Part("grading", [this](GFieldExchange& grading) { m_grading->Serialize(grading); });
}

void GPattern::ForEachOwned(const std::function<void(GObject*)>& visit) const {
  GLayer::ForEachOwned(visit);
  for (const auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines, &m_annotationRecords}) {
    for (GObject* o : *list) visit(o);
  }
}

void GPattern::CollectOwnedRecordsAndValues(std::vector<GSource*>& records, std::vector<GData*>& values) const {
  GLayer::CollectOwnedRecordsAndValues(records, values);
  // The cast holds because the list is filled through AdoptAnnotationRecord, which accepts nothing
  // but sources.
  for (GObject* o : m_annotationRecords) records.push_back(static_cast<GSource*>(o));
}

// Removes the object from the piece without deleting it, so the caller becomes its owner.
// Annotations and their records are handled here, anything else by the layer.
void GPattern::Detach(GObject* object) {
  if (IsAnnotation(object)) {
    for (auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines, &m_annotationRecords}) Erase(*list, object);
    Touch();
    return;
  }
  GLayer::Detach(object);
}

void GPattern::DeleteContents() {
  // Records are deleted apart from the annotations, so neither loop may follow a link from one to
  // the other.
  for (GObject* r : m_annotationRecords) delete r;
  m_annotationRecords.clear();
  for (auto* list : {&m_plies, &m_pleats, &m_flagPoints, &m_flagLines}) {
    for (GObject* o : *list) delete o;
    list->clear();
  }
  // Replaced rather than reset to null, since the accessors need an object. This happens before
  // the layer deletes its contents, so no net or rule outlives the points it refers to.
  m_grading = std::make_unique<GPatternGrading>();
  m_siLiu = GSiLiuLine();
  GLayer::DeleteContents();
}

// Covers the contour, the m_siLiu line and the frame; the annotations are not examined.
bool GPattern::IsFinite() const {
  if (!GOutline::IsFinite() || !m_siLiu.IsFinite()) return false;
  const GCoordinate frame = GetCoordinate();
  return std::isfinite(frame.x) && std::isfinite(frame.y) && std::isfinite(frame.angle);
}

CString GPattern::Validate() const {
  struct List {
    const char* key;
    const std::vector<GObject*>* objects;
    const GRuntimeClass* kind;
    const char* problem;
  };
  // Each list is paired with the class that At and FindPart cast its entries to, so an entry of
  // another kind is reported before those casts matter.
  const List lists[] = {{"plies", &m_plies, GOutline::StaticClass(), "a ply must be an outline"},
                        {"pleats", &m_pleats, GOutline::StaticClass(), "a pleat must be an outline"},
                        {"flagPoints", &m_flagPoints, GComLine::StaticClass(), "a flag point must be a flag mark"},
                        {"flagLines", &m_flagLines, GPolyline::StaticClass(), "a flag line must be a polyline"}};
  for (const List& list : lists) {
    for (size_t i = 0; i < list.objects->size(); ++i) {
      const GObject* o = (*list.objects)[i];
      // Null entries are faults as well. The message gives key and index, for example "pleats[2]:
      // a pleat must be an outline".
      if (!o || !o->IsObject(list.kind)) {
        return CString(std::string(list.key) + "[" + std::to_string(i) + "]: " + list.problem);
      }
    }
  }
  const CString grading = m_grading->Validate(*this);
  // The prefix turns a fault inside the grading data into a full path from the piece.
  if (!grading.IsEmpty()) return CString("grading.") + grading;
  return GOutline::Validate();
}
