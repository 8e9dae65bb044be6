#include "io/GDocumentAssembly.h"

#include <unordered_set>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GSource.h"
#include "io/GDocumentFileError.h"
#include "io/GJsonExpect.h"

namespace {
std::string IdText(long id) { return std::to_string(id); }
}  // namespace

void GDocumentAssembly::Register(GObject* object, const std::string& place) {
  m_order.push_back(object);
  m_places[object] = place;
}

const std::string& GDocumentAssembly::PlaceOf(const GObject* object) const { return m_places.at(object); }

void GDocumentAssembly::AddEntry(GLayer& layer, GEntryRole role, std::unique_ptr<GObject> object,
                                 const std::string& place) {
  const std::string rolePlace = GJsonExpect::Member(place, "role");
  const bool record = object->Is<GSource>();
  GPattern* piece = dynamic_cast<GPattern*>(&layer);
  if (object->Is<GPattern>()) GJsonExpect::Fail(GJsonExpect::Member(place, "class"), "a piece belongs under pieces");
  switch (role) {
    case GEntryRole::Object:
    case GEntryRole::Record:
      if ((role == GEntryRole::Record) != record) {
        GJsonExpect::Fail(rolePlace, record ? "a record has the role record" : "only records have the role record");
      }
      if (!layer.AddObject(object.get())) GJsonExpect::Fail(place, "refused by its layer");
      Register(object.release(), place);
      return;
    case GEntryRole::Annotation:
      if (!piece) GJsonExpect::Fail(rolePlace, "only a piece holds annotations");
      if (record) GJsonExpect::Fail(rolePlace, "the record of an annotation has the role annotationRecord");
      m_annotations.emplace_back(piece, object.get());
      Register(object.get(), place);
      m_pendingAnnotations.push_back(std::move(object));
      return;
    case GEntryRole::AnnotationRecord:
      if (!piece) GJsonExpect::Fail(rolePlace, "only a piece holds annotations");
      if (!record) GJsonExpect::Fail(rolePlace, "only records have the role annotationRecord");
      piece->AdoptAnnotationRecord(static_cast<GSource*>(object.get()));
      Register(object.release(), place);
      return;
  }
  GJsonExpect::Fail(rolePlace, "unknown role");
}

GPattern* GDocumentAssembly::AddPiece(GLayer& layer, std::unique_ptr<GObject> object, const std::string& place) {
  if (!object->Is<GPattern>()) GJsonExpect::Fail(GJsonExpect::Member(place, "class"), "not a piece");
  auto* piece = static_cast<GPattern*>(object.get());
  if (!layer.AddPattern(piece)) GJsonExpect::Fail(place, "refused by its layer");
  object.release();
  Register(piece, place);
  return piece;
}

void GDocumentAssembly::AddShared(GLayer& layer, long id, const std::string& place) {
  m_shared.push_back({&layer, nullptr, id, place});
}

GPatternGroup* GDocumentAssembly::AddGroup(GLayer& layer, const CString& name) {
  auto* group = new GPatternGroup(name);
  layer.AddGroup(group);
  return group;
}

void GDocumentAssembly::AddGroupMember(GPatternGroup& group, long id, const std::string& place) {
  m_groupMembers.push_back({nullptr, &group, id, place});
}

void GDocumentAssembly::RequireRecord(const GObject* object, const std::string& place) {
  m_requiredRecords.emplace_back(object, place);
}

GObject* GDocumentAssembly::Find(long id) const {
  auto it = m_byId.find(id);
  return it == m_byId.end() ? nullptr : it->second;
}

void GDocumentAssembly::Finish(GDocument& document) {
  IndexIds();
  const std::string unresolved = m_fixups.Resolve(m_byId);
  if (!unresolved.empty()) throw GDocumentFileError(unresolved);
  CheckAnnotations(document);
  for (auto& o : m_pendingAnnotations) o.release();  // now owned by their pieces
  // Shared members first: a piece's grading rules may name points it shares (a copy's).
  AttachShared();
  ValidateObjects();
  CheckResults();
  FillGroups();
  for (GLayer* layer : document.GetAllLayers()) {
    layer->ForEachOwned([](GObject* o) {
      if (o) o->AfterLoad();
    });
  }
  CheckRequiredRecords();
  CheckCycles(document);
  Evaluate(document);
}

void GDocumentAssembly::IndexIds() {
  for (GObject* o : m_order) {
    auto [it, fresh] = m_byId.emplace(o->GetId(), o);
    if (!fresh) {
      GJsonExpect::Fail(GJsonExpect::Member(PlaceOf(o), "id"),
                        "id " + IdText(o->GetId()) + " is also used at " + PlaceOf(it->second));
    }
  }
}

// Each piece must list, as plies, pleats and flags, exactly the annotations read into its
// layer. Until then the pending annotations are owned here, so a failing piece forgets them.
void GDocumentAssembly::CheckAnnotations(GDocument& document) {
  std::unordered_map<GPattern*, std::vector<GObject*>> byPiece;
  for (auto& [piece, o] : m_annotations) byPiece[piece].push_back(o);
  for (GLayer* layer : document.GetAllLayers()) {
    GPattern* piece = dynamic_cast<GPattern*>(layer);
    if (!piece || piece->ListsExactly(byPiece[piece])) continue;
    for (GLayer* l : document.GetAllLayers()) {
      if (GPattern* p = dynamic_cast<GPattern*>(l)) p->ReleaseAnnotationLists();
    }
    GJsonExpect::Fail(PlaceOf(piece), "the piece does not list exactly the plies, pleats and flags of its layer");
  }
}

void GDocumentAssembly::ValidateObjects() const {
  for (const GObject* o : m_order) {
    const CString fault = o->Validate();
    if (!fault.IsEmpty()) throw GDocumentFileError(GJsonExpect::Member(PlaceOf(o), fault.str()));
    if (!o->IsFinite()) GJsonExpect::Fail(PlaceOf(o), "holds a number that is not finite");
  }
}

// An object is computed by one record at most.
void GDocumentAssembly::CheckResults() const {
  std::unordered_map<const GObject*, const GSource*> computedBy;
  for (const GObject* o : m_order) {
    if (!o->Is<GSource>()) continue;
    const auto* record = static_cast<const GSource*>(o);
    auto [it, fresh] = computedBy.emplace(record->GetObject(), record);
    if (!fresh) {
      GJsonExpect::Fail(GJsonExpect::Member(PlaceOf(record), "result"),
                        "object " + IdText(record->GetObject()->GetId()) + " is already the result of " +
                            PlaceOf(it->second));
    }
  }
}

void GDocumentAssembly::AttachShared() {
  for (const Pending& s : m_shared) {
    GObject* o = Find(s.id);
    if (!o) GJsonExpect::Fail(s.place, "no object with id " + IdText(s.id));
    if (!o->GetOwnerLayer()) GJsonExpect::Fail(s.place, "object " + IdText(s.id) + " is not owned by a layer");
    if (s.layer->HasObject(o)) GJsonExpect::Fail(s.place, "object " + IdText(s.id) + " is already in this layer");
    if (o->Is<GPattern>()) {
      // A shared piece takes the layer as its parent: never one of its own layers.
      const GLayer* pieceLayer = static_cast<GPattern*>(o);
      for (const GLayer* l = s.layer; l; l = l->GetParentLayer()) {
        if (l == pieceLayer) GJsonExpect::Fail(s.place, "a piece cannot be shared into its own layers");
      }
    }
    if (!s.layer->AddObject(o)) GJsonExpect::Fail(s.place, "object " + IdText(s.id) + " refused by the layer");
  }
}

void GDocumentAssembly::FillGroups() {
  for (const Pending& m : m_groupMembers) {
    GObject* o = Find(m.id);
    if (!o || !o->Is<GPattern>()) GJsonExpect::Fail(m.place, "no piece with id " + IdText(m.id));
    auto* piece = static_cast<GPattern*>(o);
    if (m.group->FindPattern(piece)) GJsonExpect::Fail(m.place, "piece " + IdText(m.id) + " is listed twice");
    m.group->AddPattern(piece);
  }
}

void GDocumentAssembly::CheckRequiredRecords() const {
  for (const auto& [object, place] : m_requiredRecords) {
    if (!object->GetSource()) GJsonExpect::Fail(place, "missing (the object is not the result of a record)");
  }
}

void GDocumentAssembly::CheckCycles(GDocument& document) const {
  document.InitProcessCreateAll();
  const std::vector<GSource*>& cyclic = document.GetEngine().GetCyclicRecords();
  if (cyclic.empty()) return;
  const std::unordered_set<const GObject*> onCycle(cyclic.begin(), cyclic.end());
  for (const GObject* o : m_order) {
    if (onCycle.count(o)) GJsonExpect::Fail(PlaceOf(o), "the record depends on its own result through a cycle of records");
  }
}

// Every record computes its result again, so that a file edited by hand or written by another
// program opens as the records define it (a consistent file evaluates to what it holds), and
// every graded piece its nest, which the file does not hold.
void GDocumentAssembly::Evaluate(GDocument& document) const {
  document.AutoCreateAll();
  for (GLayer* layer : document.GetAllLayers()) {
    GPattern* piece = dynamic_cast<GPattern*>(layer);
    if (piece && piece->GetPatternMark()) piece->CreateMark();
  }
  for (const GObject* o : m_order) {
    if (!o->IsFinite()) GJsonExpect::Fail(PlaceOf(o), "its evaluation gives a number that is not finite");
  }
}
