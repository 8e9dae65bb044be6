// Puts a document together from the objects a file reader creates, each with the JSON value it
// was read from, which names its place in a message: it files them into their layers, resolves references once every object exists,
// checks the whole (ids, references, annotations, kinds of parents, shared members, groups,
// cycles) before anything uses it, and evaluates every record and regenerates every nest. A fault raises
// GDocumentFileError naming the place; the half-built document is then only fit to be deleted.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "host/document/GLayerEntries.h"
#include "io/GJsonFieldReader.h"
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

  GJsonReferenceFixups& GetFixups() { return m_fixups; }

  void AddEntry(GLayer& layer, GEntryRole role, std::unique_ptr<GObject> object, const GJsonValue& entry);
  GPattern* AddPiece(GLayer& layer, std::unique_ptr<GObject> object, const GJsonValue& entry);
  // A member the layer lists but another layer owns, by id.
  void AddShared(GLayer& layer, long id, const GJsonValue& idValue);
  GPatternGroup* AddGroup(GLayer& layer, const CString& name);
  void AddGroupMember(GPatternGroup& group, long id, const GJsonValue& idValue);
  // The object's entry left out numbers that only a record computes (its member `key`): the
  // object must be the result of a record.
  void RequireRecord(const GObject* object, const GJsonValue& entry, std::string key);

  void Finish(GDocument& document);
  // After Finish: the object with the id, or null.
  GObject* Find(long id) const;

 private:
  struct Pending {
    GLayer* layer;  // or the group's
    GPatternGroup* group;
    long id;
    const GJsonValue* idValue;
  };
  struct Read {
    GObject* object;
    const GJsonValue* entry;
  };
  struct RequiredRecord {
    const GObject* object;
    const GJsonValue* entry;
    std::string key;
  };

  void Register(GObject* object, const GJsonValue& entry);
  // Only for a message: a search.
  std::string PlaceOf(const GObject* object) const;
  void IndexIds();
  void CheckAnnotations(GDocument& document);
  void ValidateObjects() const;
  void CheckResults() const;
  void AttachShared();
  void FillGroups();
  void CheckRequiredRecords() const;
  void CheckCycles(GDocument& document) const;
  void Evaluate(GDocument& document) const;

  GJsonReferenceFixups m_fixups;
  std::vector<Read> m_order;  // as read
  std::unordered_map<long, GObject*> m_byId;
  std::vector<std::pair<GPattern*, GObject*>> m_annotations;
  std::vector<std::unique_ptr<GObject>> m_pendingAnnotations;  // owned by their pieces after Finish
  std::vector<Pending> m_shared;
  std::vector<Pending> m_groupMembers;
  std::vector<RequiredRecord> m_requiredRecords;
};
