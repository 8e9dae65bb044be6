// Puts a document together from the objects a file reader creates, each with the place it was
// read at: it files them into their layers, resolves references once every object exists,
// checks the whole (ids, references, annotations, kinds of parents, shared members, groups,
// cycles) before anything uses it, and evaluates every record and regenerates every nest. A fault raises
// GDocumentFileError naming the place; the half-built document is then only fit to be deleted.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/document/GLayerEntries.h"
#include "host/objects/GReferenceFixups.h"
#include "platform/CString.h"

class GDocument;
class GLayer;
class GObject;
class GPattern;
class GPatternGroup;

class GDocumentAssembly {
 public:
  GDocumentAssembly() = default;
  GDocumentAssembly(const GDocumentAssembly&) = delete;
  GDocumentAssembly& operator=(const GDocumentAssembly&) = delete;

  GReferenceFixups& GetFixups() { return m_fixups; }

  void AddEntry(GLayer& layer, GEntryRole role, std::unique_ptr<GObject> object, const std::string& place);
  GPattern* AddPiece(GLayer& layer, std::unique_ptr<GObject> object, const std::string& place);
  // A member the layer lists but another layer owns, by id.
  void AddShared(GLayer& layer, long id, const std::string& place);
  GPatternGroup* AddGroup(GLayer& layer, const CString& name);
  void AddGroupMember(GPatternGroup& group, long id, const std::string& place);
  // The object's file left out numbers that only a record computes (at `place`): the object
  // must be the result of a record.
  void RequireRecord(const GObject* object, const std::string& place);

  void Finish(GDocument& document);
  // After Finish: the object with the id, or null.
  GObject* Find(long id) const;

 private:
  struct Pending {
    GLayer* layer;  // or the group's
    GPatternGroup* group;
    long id;
    std::string place;
  };

  void Register(GObject* object, const std::string& place);
  const std::string& PlaceOf(const GObject* object) const;
  void IndexIds();
  void CheckAnnotations(GDocument& document);
  void ValidateObjects() const;
  void CheckResults() const;
  void AttachShared();
  void FillGroups();
  void CheckRequiredRecords() const;
  void CheckCycles(GDocument& document) const;
  void Evaluate(GDocument& document) const;

  GReferenceFixups m_fixups;
  std::vector<GObject*> m_order;  // as read
  std::unordered_map<const GObject*, std::string> m_places;
  std::unordered_map<long, GObject*> m_byId;
  std::vector<std::pair<GPattern*, GObject*>> m_annotations;
  std::vector<std::unique_ptr<GObject>> m_pendingAnnotations;  // owned by their pieces after Finish
  std::vector<Pending> m_shared;
  std::vector<Pending> m_groupMembers;
  std::vector<std::pair<const GObject*, std::string>> m_requiredRecords;
};
