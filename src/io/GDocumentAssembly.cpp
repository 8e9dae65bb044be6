/*
 * Collects the objects of a document while it is read and turns them into a checked, evaluated
 * whole in Finish. The Add methods file each object at once but only note ids, since the object
 * meant may come later in the input; Finish resolves them through the id index. Each object is
 * registered with its JSON value, which must outlive the assembly's work because messages take
 * their place from it. Registration order decides which fault is reported first within a check.
 */
#include "io/GDocumentAssembly.h"

#include <unordered_set>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GNetDataArray.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GSource.h"
#include "io/GDocumentFileError.h"
#include "io/GJsonExpect.h"

namespace {
std::string IdText(long id) { return std::to_string(id); }
}  // namespace

void GDocumentAssembly::Register(GObject* object, const GJsonValue& entry) { m_order.push_back({object, &entry}); }

std::string GDocumentAssembly::PlaceOf(const GObject* object) const {
  for (const Read& read : m_order) {
    if (read.object == object) return GJsonExpect::PlaceOf(*read.entry);
  }
  return std::string();
}

void GDocumentAssembly::AddEntry(GLayer& layer, GEntryRole role, std::unique_ptr<GObject> object,
                                 const GJsonValue& entry) {
  const GJsonValue& roleValue = GJsonExpect::Field(entry, "role");
  const bool record = object->Is<GSource>();
  GPattern* piece = dynamic_cast<GPattern*>(&layer);
  // Pieces must come in through AddPiece, which files them with AddPattern instead of AddObject.
  if (object->Is<GPattern>()) GJsonExpect::Fail(GJsonExpect::PlaceOf(entry, "class"), "a piece belongs under pieces");
  switch (role) {
    case GEntryRole::Object:
    case GEntryRole::Record:
      // Role and object must agree both ways: a record with the role object fails with the first
      // message, a plain object with the role record with the second.
      if ((role == GEntryRole::Record) != record) {
        GJsonExpect::Fail(roleValue, record ? "a record has the role record" : "only records have the role record");
      }
      // The unique_ptr lets go only after the layer has accepted the object. If the layer refuses
      // it, the exception deletes it here; releasing earlier would leak it.
      if (!layer.AddObject(object.get())) GJsonExpect::Fail(entry, "refused by its layer");
      Register(object.release(), entry);
      return;
    case GEntryRole::Annotation:
      if (!piece) GJsonExpect::Fail(roleValue, "only a piece holds annotations");
      if (record) GJsonExpect::Fail(roleValue, "the record of an annotation has the role annotationRecord");
      // The raw pointers are taken before the move below, which leaves `object` null. Ownership
      // stays in the pending list until CheckAnnotations has shown that the piece really lists the
      // annotation.
      m_annotations.emplace_back(piece, object.get());
      Register(object.get(), entry);
      m_pendingAnnotations.push_back(std::move(object));
      return;
    case GEntryRole::AnnotationRecord:
      if (!piece) GJsonExpect::Fail(roleValue, "only a piece holds annotations");
      if (!record) GJsonExpect::Fail(roleValue, "only records have the role annotationRecord");
      piece->AdoptAnnotationRecord(static_cast<GSource*>(object.get()));
      Register(object.release(), entry);
      return;
  }
  // Reached only by a role value outside the cases above, as each of them returns or fails.
  GJsonExpect::Fail(roleValue, "unknown role");
}

GPattern* GDocumentAssembly::AddPiece(GLayer& layer, std::unique_ptr<GObject> object, const GJsonValue& entry) {
  if (!object->Is<GPattern>()) GJsonExpect::Fail(GJsonExpect::PlaceOf(entry, "class"), "not a piece");
  auto* piece = static_cast<GPattern*>(object.get());
  if (!layer.AddPattern(piece)) GJsonExpect::Fail(entry, "refused by its layer");
  object.release();
  Register(piece, entry);
  return piece;
}

// Only the id is kept, as the owner's layer may be read after this one; AttachShared looks the
// object up.
void GDocumentAssembly::AddShared(GLayer& layer, long id, const GJsonValue& idValue) {
  m_shared.push_back({&layer, nullptr, id, &idValue});
}

GPatternGroup* GDocumentAssembly::AddGroup(GLayer& layer, const CString& name) {
  auto* group = new GPatternGroup(name);
  layer.AddGroup(group);
  return group;
}

void GDocumentAssembly::AddGroupMember(GPatternGroup& group, long id, const GJsonValue& idValue) {
  m_groupMembers.push_back({nullptr, &group, id, &idValue});
}

void GDocumentAssembly::RequireRecord(const GObject* object, const GJsonValue& entry, std::string key) {
  m_requiredRecords.push_back({object, &entry, std::move(key)});
}

GObject* GDocumentAssembly::Find(long id) const {
  auto it = m_byId.find(id);
  return it == m_byId.end() ? nullptr : it->second;
}

// The order matters. The id index comes first, since references, shared members and groups are all
// looked up in it. Annotations are checked after the references are resolved and before their
// ownership is given up. Cycles are ruled out before Evaluate runs the records, and AfterLoad
// reaches objects only once they have passed validation.
void GDocumentAssembly::Finish(GDocument& document) {
  IndexIds();
  const std::string unresolved =
      m_fixups.Resolve(m_byId, [](const GJsonValue* idValue) { return GJsonExpect::PlaceOf(*idValue); });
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
  m_byId.reserve(m_order.size());
  for (const Read& read : m_order) {
    // emplace keeps the first object with an id, so the second one is reported and the message can
    // name both places.
    auto [it, fresh] = m_byId.emplace(read.object->GetId(), read.object);
    if (!fresh) {
      GJsonExpect::Fail(GJsonExpect::PlaceOf(*read.entry, "id"),
                        "id " + IdText(read.object->GetId()) + " is also used at " + PlaceOf(it->second));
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
    // operator[] gives an empty list to a piece with no annotations read, so a piece that lists
    // one all the same fails too.
    if (!piece || piece->ListsExactly(byPiece[piece])) continue;
    // Every piece forgets its lists, not just the failing one: the pending annotations are deleted
    // with this assembly, and a piece still holding them would delete them a second time.
    for (GLayer* l : document.GetAllLayers()) {
      if (GPattern* p = dynamic_cast<GPattern*>(l)) p->ReleaseAnnotationLists();
    }
    GJsonExpect::Fail(PlaceOf(piece), "the piece does not list exactly the plies, pleats and flags of its layer");
  }
}

void GDocumentAssembly::ValidateObjects() const {
  for (const Read& read : m_order) {
    const CString fault = read.object->Validate();
    if (!fault.IsEmpty()) throw GDocumentFileError(GJsonExpect::Member(GJsonExpect::PlaceOf(*read.entry), fault.str()));
    // Checked before evaluation so that a bad number is blamed on the entry that holds it, not on
    // a record that computes from it.
    if (!read.object->IsFinite()) GJsonExpect::Fail(*read.entry, "holds a number that is not finite");
  }
}

// An object is computed by one record at most.
void GDocumentAssembly::CheckResults() const {
  std::unordered_map<const GObject*, const GSource*> computedBy;
  for (const Read& read : m_order) {
    if (!read.object->Is<GSource>()) continue;
    const auto* record = static_cast<const GSource*>(read.object);
    // Keyed by the result: when two records name the same object, the later one read is reported,
    // with the place of the earlier one.
    auto [it, fresh] = computedBy.emplace(record->GetObject(), record);
    if (!fresh) {
      GJsonExpect::Fail(GJsonExpect::PlaceOf(*read.entry, "result"),
                        "object " + IdText(record->GetObject()->GetId()) + " is already the result of " +
                            PlaceOf(it->second));
    }
  }
}

void GDocumentAssembly::AttachShared() {
  for (const Pending& s : m_shared) {
    GObject* o = Find(s.id);
    if (!o) GJsonExpect::Fail(*s.idValue, "no object with id " + IdText(s.id));
    // A shared entry only lists the object, so some other layer must own it.
    if (!o->GetOwnerLayer()) GJsonExpect::Fail(*s.idValue, "object " + IdText(s.id) + " is not owned by a layer");
    if (s.layer->HasObject(o)) GJsonExpect::Fail(*s.idValue, "object " + IdText(s.id) + " is already in this layer");
    if (o->Is<GPattern>()) {
      // A shared piece takes the layer as its parent: never one of its own layers.
      const GLayer* pieceLayer = static_cast<GPattern*>(o);
      // Walks from the receiving layer up through its parents. If piece P holds layer L, sharing P
      // into L meets P on the second step and fails; sharing P into itself fails on the first.
      // Otherwise P would become its own ancestor and walks up the parents would not end.
      for (const GLayer* l = s.layer; l; l = l->GetParentLayer()) {
        if (l == pieceLayer) GJsonExpect::Fail(*s.idValue, "a piece cannot be shared into its own layers");
      }
    }
    if (!s.layer->AddObject(o)) GJsonExpect::Fail(*s.idValue, "object " + IdText(s.id) + " refused by the layer");
  }
}

void GDocumentAssembly::FillGroups() {
  for (const Pending& m : m_groupMembers) {
    GObject* o = Find(m.id);
    if (!o || !o->Is<GPattern>()) GJsonExpect::Fail(*m.idValue, "no piece with id " + IdText(m.id));
    auto* piece = static_cast<GPattern*>(o);
    // Tested before adding, so an id repeated in one group is reported, while the same piece may
    // still appear in different groups.
    if (m.group->FindPattern(piece)) GJsonExpect::Fail(*m.idValue, "piece " + IdText(m.id) + " is listed twice");
    m.group->AddPattern(piece);
  }
}

void GDocumentAssembly::CheckRequiredRecords() const {
  for (const RequiredRecord& r : m_requiredRecords) {
    if (!r.object->GetSource()) {
      GJsonExpect::Fail(GJsonExpect::PlaceOf(*r.entry, r.key.c_str()), "missing (the object is not the result of a record)");
    }
  }
}

void GDocumentAssembly::CheckCycles(GDocument& document) const {
  document.InitProcessCreateAll();
  const std::vector<GSource*>& cyclic = document.GetEngine().GetCyclicRecords();
  if (cyclic.empty()) return;
  const std::unordered_set<const GObject*> onCycle(cyclic.begin(), cyclic.end());
  // Searched in reading order rather than the engine's, so the message names the first record on a
  // cycle as the file lists them.
  for (const Read& read : m_order) {
    if (onCycle.count(read.object)) {
      GJsonExpect::Fail(*read.entry, "the record depends on its own result through a cycle of records");
    }
  }
}

// Every record computes its result again, so that a file edited by hand or written by another
// program opens as the records define it (a consistent file evaluates to what it holds), and
// every graded piece its nest and every piece its grading nets, which the file does not hold.
void GDocumentAssembly::Evaluate(GDocument& document) const {
  // The records run first, because marks and nets are built from the pieces' computed geometry.
  document.AutoCreateAll();
  for (GLayer* layer : document.GetAllLayers()) {
    GPattern* piece = dynamic_cast<GPattern*>(layer);
    if (piece && piece->GetPatternMark()) piece->CreateMark();
    if (piece) piece->GetNetData()->Create(piece);
  }
  // Finite input can still overflow: 1e308 times 10 is infinite in a double. ValidateObjects saw
  // only the values as read, so the results are tested again.
  for (const Read& read : m_order) {
    if (!read.object->IsFinite()) GJsonExpect::Fail(*read.entry, "its evaluation gives a number that is not finite");
  }
}
