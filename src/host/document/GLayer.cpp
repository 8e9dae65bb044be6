/*
 * Keeps a layer's objects, records and pieces in separate lists, with an index of members and a
 * subset of owned ones: an object without an owner becomes owned when added, any other is only
 * shared. Additions go through Take and single removals through Detach, which keep index, lists
 * and owner pointers in step and inform the engine. Picking searches the lists by kind and
 * distance, and layer collection descends through owned pieces. Deletion with dependents is left
 * to the document's engine, or to a temporary one for a layer without a document.
 */
#include "host/document/GLayer.h"

#include <algorithm>
#include <cmath>

#include "host/document/GDerivationEngine.h"
#include "host/document/GDocument.h"
#include "host/document/GKinds.h"
#include "host/document/GLayerMessages.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GCurve.h"
#include "host/objects/GDC.h"
#include "host/objects/GData.h"
#include "host/objects/GFormula.h"
#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

namespace {
// Kind bit of an object for FindObject, 0 when it cannot be picked that way.
long KindOf(const GObject* o) {
  if (o->Is<GPoint>()) return GKind::Point;
  if (o->Is<GLine>()) return GKind::Line;
  if (o->Is<GCurve>()) return GKind::Curve;
  // The outline test comes before the polyline test, so an object that passes both cannot be
  // picked here.
  if (o->Is<GOutline>()) return 0;
  if (o->Is<GPolyline>()) return GKind::Polyline;
  if (o->Is<GFormula>()) return GKind::Formula;
  return 0;
}

// True when (x, y) lies farther than `tolerance` outside the contour's bounding box: then it
// is neither inside the contour nor near it, which spares the scan of its segments.
bool FarFromBox(const GPolyline& contour, double x, double y, double tolerance) {
  // Without points, or with a box that is not finite, nothing can be ruled out, so false sends the
  // caller on to the full check.
  if (contour.GetSize() == 0) return false;
  double x1, y1, x2, y2;
  contour.Rect(&x1, &y1, &x2, &y2);
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return false;
  return x < x1 - tolerance || x > x2 + tolerance || y < y1 - tolerance || y > y2 + tolerance;
}

// Lower wins: the order of the FindObject rule.
int Priority(long kind) {
  switch (kind) {
    case GKind::Point: return 0;
    case GKind::Line: return 1;
    case GKind::Curve: return 2;
    case GKind::Polyline: return 3;
    case GKind::Formula: return 4;
    // Both piece kinds end here, so a piece is picked only when no object of the other wanted
    // kinds is within tolerance.
    default: return 5;
  }
}
}  // namespace

GLayer::~GLayer() { GLayer::DeleteContents(); }

void GLayer::SetDocument(GDocument* document) {
  m_pDocument = document;
  for (GPattern* p : m_patterns) p->SetDocument(document);
}

void GLayer::Touch() {
  if (m_pDocument) m_pDocument->GetEngine().MarkStructureChanged();
}

void GLayer::ReportAdded(GObject* object) {
  if (m_pDocument) m_pDocument->GetEngine().ObjectAdded(object);
}

// Registers a new member and refuses null and duplicates. An object without an owner becomes owned
// by this layer and is reported to the engine; one that has an owner keeps it and joins as a
// shared member, unreported.
bool GLayer::Take(GObject* object) {
  if (!object || m_index.count(object)) return false;
  m_index.insert(object);
  if (!object->GetOwnerLayer()) {
    object->SetOwnerLayer(this);
    m_owned.insert(object);
    ReportAdded(object);
  }
  return true;
}

BOOL GLayer::AddPoint(GPoint* point) { return AddObject(point); }
BOOL GLayer::AddLine(GLine* line) { return AddObject(line); }
BOOL GLayer::AddCurve(GCurve* curve) { return AddObject(curve); }
BOOL GLayer::AddFreePoint(GPoint* point) { return AddObject(point); }
BOOL GLayer::AddData(GData* data) { return AddObject(data); }

BOOL GLayer::AddObject(GObject* object) {
  // Pieces and records have lists and entry steps of their own, so they are sent on before Take
  // registers anything. Null falls through to Take, which refuses it.
  if (object && object->Is<GPattern>()) return AddPattern(static_cast<GPattern*>(object));
  if (object && object->Is<GSource>()) return AddSource(static_cast<GSource*>(object));
  if (!Take(object)) return FALSE;
  m_objects.push_back(object);
  // A value stands in both lists: the second lets values be collected without a type test on every
  // object.
  if (object->Is<GData>()) m_values.push_back(static_cast<GData*>(object));
  return TRUE;
}

BOOL GLayer::AddSource(GSource* source) {
  if (!source || m_index.count(source)) return FALSE;
  // The cycle test comes before Take, so a refused record leaves no trace in the index or in its
  // owner pointer. Take cannot fail afterwards, as null and duplicates are already ruled out.
  if (GDerivationEngine::WouldCloseCycle(source)) return FALSE;
  Take(source);
  m_sources.push_back(source);
  return TRUE;
}

BOOL GLayer::AddPattern(GPattern* pattern) {
  if (!Take(pattern)) return FALSE;
  pattern->SetParentLayer(this);
  pattern->SetDocument(m_pDocument);
  m_patterns.push_back(pattern);
  return TRUE;
}

BOOL GLayer::HasObject(const GObject* object) const { return m_index.count(object) ? TRUE : FALSE; }

BOOL GLayer::HasPoint(const GPoint* point) const { return HasObject(point); }

// Takes the object out of the index, the lists and the selections without freeing it. A member
// owned here is left without an owner, so the caller must see to its lifetime; a shared one keeps
// its owner.
void GLayer::Detach(GObject* object) {
  if (!m_index.erase(object)) return;
  if (m_owned.erase(object)) object->SetOwnerLayer(nullptr);
  auto drop = [object](auto& list) {
    list.erase(std::remove(list.begin(), list.end(), object), list.end());
  };
  drop(m_objects);
  drop(m_values);
  drop(m_sources);
  drop(m_patterns);
  if (m_pSelect == object) m_pSelect = nullptr;
  if (m_pSelPattern == object) m_pSelPattern = nullptr;
  Touch();
}

bool GLayer::RemoveObject(GObject* object) {
  if (!HasObject(object)) return false;
  Detach(object);
  return true;
}

// Returns the best hit within tolerance. Priority of kind decides first, then distance, and at
// equal distance the later member wins because the comparison is <=. With a tolerance of 0.5, a
// point at 0.4 beats a line at 0.1.
GObject* GLayer::FindObject(GDC* gdc, double x, double y, long kinds, long* part, GObject* exclude) {
  double lx = x, ly = y;
  GToL(gdc, lx, ly);
  const double tolerance = gdc->HitTolerance();
  GObject* best = nullptr;
  long bestKind = 0;
  long bestParts = 0;
  double bestDistance = 0.0;
  auto consider = [&](GObject* o, long kind, double distance, long parts = 0) {
    if (distance > tolerance) return;
    const bool better = !best || Priority(kind) < Priority(bestKind) ||
                        (Priority(kind) == Priority(bestKind) && distance <= bestDistance);
    if (better) {
      best = o;
      bestKind = kind;
      bestParts = parts;
      bestDistance = distance;
    }
  };
  for (GObject* o : m_objects) {
    if (o == exclude || !o->GetVisible()) continue;
    const long kind = KindOf(o);
    if (kind == 0 || !(kinds & kind)) continue;
    if (kind == GKind::Formula) {
      // A formula is hit on its drawn parts (text frame, border, dimension line), which it
      // reports with the kind.
      const long parts = static_cast<GFormula*>(o)->PartsAt(*gdc, lx, ly);
      // Distance 0.0 makes a hit on any part count as exact, so of two formulas hit the later one
      // wins.
      if (parts) consider(o, kind, 0.0, parts);
      continue;
    }
    consider(o, kind, o->HitDistance(lx, ly));
  }
  if (kinds & (GKind::Pattern | GKind::PatternAny)) {
    for (GPattern* p : m_patterns) {
      if (p == exclude || !p->GetVisible()) continue;
      // Starts again from the global position, since each piece applies its own conversion instead
      // of this layer's.
      double px = x, py = y;
      p->GToL(gdc, px, py);
      // Inside the contour the distance is 0, so of overlapping pieces that contain the pointer
      // the one added last wins.
      double distance = FarFromBox(*p, px, py, tolerance) ? GObject::kNoHit
                        : p->PtIsIn(px, py)                 ? 0.0
                                                            : p->HitDistance(px, py);
      // The search through the piece's points runs only when the contour was missed, and a point
      // found counts as a full hit.
      if ((kinds & GKind::PatternAny) && distance > tolerance && p->FindLayerPoint(gdc, x, y)) distance = 0.0;
      consider(p, (kinds & GKind::Pattern) ? GKind::Pattern : GKind::PatternAny, distance);
    }
  }
  // Kind and parts are joined in one code: a curve gives 0x8, a formula 0x20 with its part bits
  // added, and no hit gives 0.
  if (part) *part = best ? bestKind | bestParts : 0;
  return best;
}

GPoint* GLayer::FindLayerPoint(GDC* gdc, double x, double y) {
  // The cast holds because the mask admits points only.
  return static_cast<GPoint*>(FindObject(gdc, x, y, GKind::Point, nullptr, nullptr));
}

// The context argument is unused; the conversion depends on the layer's coordinate frame alone.
void GLayer::GToL(GDC*, double& x, double& y) const { m_coordinate.GlobalToLocal(x, y); }
void GLayer::LToG(GDC*, double& x, double& y) const { m_coordinate.LocalToGlobal(x, y); }

void GLayer::SetSelectObject(GObject* object, int) { m_pSelect = object; }
void GLayer::SetSelPattern(GPattern* pattern, int) { m_pSelPattern = pattern; }

void GLayer::DeleteObject(GLayer* layer, GObject* object) {
  if (!layer || !object) return;
  if (GDocument* document = layer->GetDocument()) {
    document->DeleteWithDependents(object);
    return;
  }
  // A layer outside any document: delete what this layer alone derives from the object.
  GDerivationEngine engine;
  engine.DeleteWithDependents(object, {layer});
}

// Lists what CollectDeletion names, within the same scope as DeleteObject: the whole document if
// there is one, else this layer alone. Earlier contents of the array are dropped, and a null
// object gives an empty list and 0.
int GLayer::SearchViewDelObject(CTypedPtrArray<CPtrArray, GObject*>& victims, GObject* object) {
  victims.RemoveAll();
  if (!object) return 0;
  std::vector<GObject*> list;
  if (m_pDocument) {
    list = m_pDocument->CollectDeletion(object);
  } else {
    GDerivationEngine engine;
    list = engine.CollectDeletion(object, {this});
  }
  for (GObject* o : list) victims.Add(o);
  return victims.GetSize();
}

GPatternGroup* GLayer::GetGroup(int i) const {
  if (i < 0 || i >= GetGroupCount()) return nullptr;
  return m_groups[static_cast<size_t>(i)];
}

void GLayer::AddGroup(GPatternGroup* group) {
  // DeleteContents frees each group in the list, so a group entered twice would be deleted twice.
  if (group && std::find(m_groups.begin(), m_groups.end(), group) == m_groups.end()) m_groups.push_back(group);
}

// These calls post a bare notice: they pass on no object and change nothing in the layer.
void GLayer::MsgObjectAdd() { GLayerMessages::Post(GLayerMessage::ObjectAdd); }
void GLayer::MsgObjectChanged() { GLayerMessages::Post(GLayerMessage::ObjectChanged); }
void GLayer::MsgObjectDel() { GLayerMessages::Post(GLayerMessage::ObjectDel); }
void GLayer::MsgObjectSelected() { GLayerMessages::Post(GLayerMessage::ObjectSelected); }
void GLayer::MsgPatternAdd() { GLayerMessages::Post(GLayerMessage::PatternAdd); }
void GLayer::MsgPatternChanged() { GLayerMessages::Post(GLayerMessage::PatternChanged); }
void GLayer::MsgPatternDel() { GLayerMessages::Post(GLayerMessage::PatternDel); }
void GLayer::MsgPatternSelected() { GLayerMessages::Post(GLayerMessage::PatternSelected); }

// A value here hides one of the same name in a parent layer, and among equal names within a layer
// the first added wins.
GData* GLayer::FindData(const CString& name) const {
  for (GObject* o : m_objects) {
    if (o->Is<GData>() && o->GetName() == name) return static_cast<GData*>(o);
  }
  return m_pParentLayer ? m_pParentLayer->FindData(name) : nullptr;
}

bool GLayer::FindValue(const CString& name, double& value) const {
  const GData* data = FindData(name);
  // A value in error counts as missing and no parent is tried in its place. On failure the output
  // is left untouched, so the caller must test the result.
  if (!data || data->HasError()) return false;
  value = data->GetValue();
  return true;
}

// Appends this layer before its pieces. Shared pieces are skipped, so that a piece held by several
// layers is listed through its owner only.
void GLayer::CollectLayers(std::vector<GLayer*>& layers) {
  layers.push_back(this);
  // The owner pointer says what the owned set says, without a lookup per piece (every drag
  // move collects the layers).
  for (GPattern* p : m_patterns) {
    if (p->GetOwnerLayer() == this) p->CollectLayers(layers);
  }
}

void GLayer::ForEachOwned(const std::function<void(GObject*)>& visit) const {
  // The owner pointer says what the owned set says, without a lookup per object.
  for (GObject* o : m_objects) {
    if (o->GetOwnerLayer() == this) visit(o);
  }
  for (GSource* s : m_sources) {
    if (s->GetOwnerLayer() == this) visit(s);
  }
  for (GPattern* p : m_patterns) {
    if (p->GetOwnerLayer() == this) visit(p);
  }
}

void GLayer::CollectOwnedRecordsAndValues(std::vector<GSource*>& records, std::vector<GData*>& values) const {
  for (GData* v : m_values) {
    if (v->GetOwnerLayer() == this) values.push_back(v);
  }
  // Each record's owner is asked for a few records ahead: a document's records lie all over
  // memory.
  constexpr size_t ahead = 16;
  for (size_t i = 0; i < m_sources.size(); ++i) {
    // The bound keeps the look-ahead inside the list: with 20 records it prefetches for i = 0 to 3
    // only. The prefetch is a mere hint and does not affect the result.
    if (i + ahead < m_sources.size()) __builtin_prefetch(m_sources[i + ahead]);
    if (m_sources[i]->GetOwnerLayer() == this) records.push_back(m_sources[i]);
  }
}

void GLayer::ForEachShared(const std::function<void(GObject*)>& visit) const {
  for (GObject* o : m_objects) {
    if (!Owns(o)) visit(o);
  }
  for (GSource* s : m_sources) {
    if (!Owns(s)) visit(s);
  }
  for (GPattern* p : m_patterns) {
    if (!Owns(p)) visit(p);
  }
}

// Clears only the selections and the groups' entries; the member lists are not touched here.
void GLayer::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  if (gone.count(m_pSelect)) m_pSelect = nullptr;
  if (gone.count(m_pSelPattern)) m_pSelPattern = nullptr;
  for (GPatternGroup* g : m_groups) g->ForgetDeleted(gone);
}

void GLayer::DeleteContents() {
  // Records first (they point at objects), then pieces (their contents may be read by
  // records of this layer, already gone), then the objects.
  // Only what this layer owns is deleted; shared members belong to other layers.
  for (GSource* s : m_sources) {
    if (Owns(s)) delete s;
  }
  m_sources.clear();
  for (GPattern* p : m_patterns) {
    if (Owns(p)) delete p;
  }
  m_patterns.clear();
  for (GObject* o : m_objects) {
    if (Owns(o)) delete o;
  }
  m_objects.clear();
  // Values also stand in the object list and were dealt with there, so this list is cleared
  // without deleting.
  m_values.clear();
  for (GPatternGroup* g : m_groups) delete g;
  m_groups.clear();
  m_index.clear();
  m_owned.clear();
  m_pSelGroup = nullptr;
  m_pSelect = nullptr;
  m_pSelPattern = nullptr;
  Touch();
}
