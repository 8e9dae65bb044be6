/*
 * Writes a document as a depth-first stream of layers and reads it back in the same order. Objects
 * carry a class name and an id, so reading takes two phases: Reader::Layer creates the objects and
 * queues what refers to ids, and Reader::Finish, run once after the last layer, turns those ids
 * into pointers. Bad data ends in a CArchiveException. The order and width of the fields in Writer
 * and Reader must match step for step, or the rest of the stream is misread.
 */
#include "host/document/GDocumentArchive.h"

#include <memory>
#include <string>
#include <unordered_map>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GLayerEntries.h"
#include "host/document/GPattern.h"
#include "host/document/GPatternGroup.h"
#include "host/objects/GArchiveExchange.h"
#include "host/objects/GSource.h"

namespace {
// Gives the exchange no fixup list, since storing leaves no reference to resolve.
class Writer {
 public:
  explicit Writer(CArchive& ar) : m_ar(ar), m_fx(ar, nullptr) {}

  void Layer(const GLayer& layer) {
    const GCoordinate frame = layer.GetCoordinate();
    m_ar << frame.x << frame.y << frame.angle;
    const std::vector<GLayerEntry> entries = GLayerEntries::Owned(layer);
    m_ar << static_cast<std::uint32_t>(entries.size());
    for (const GLayerEntry& entry : entries) {
      m_ar << static_cast<std::int32_t>(entry.role);
      Body(entry.object);
    }
    // The body of a shared member is written by the layer that owns it, so its id is enough here.
    const std::vector<GObject*> shared = GLayerEntries::Shared(layer);
    m_ar << static_cast<std::uint32_t>(shared.size());
    for (GObject* o : shared) m_ar << static_cast<std::int64_t>(o->GetId());
    const std::vector<GPattern*> pieces = GLayerEntries::Pieces(layer);
    m_ar << static_cast<std::uint32_t>(pieces.size());
    // A piece is a layer too, so its contents follow its body through recursion: pieces A and B
    // come out as A's body, A's layer, B's body, B's layer.
    for (GPattern* p : pieces) {
      Body(p);
      Layer(*p);
    }
    m_ar << static_cast<std::uint32_t>(layer.GetGroupCount());
    for (int g = 0; g < layer.GetGroupCount(); ++g) {
      const GPatternGroup* group = layer.GetGroup(g);
      m_ar << group->GetName() << static_cast<std::uint32_t>(group->GetPatternCount());
      for (int i = 0; i < group->GetPatternCount(); ++i) {
        m_ar << static_cast<std::int64_t>(group->GetPattern(i)->GetId());
      }
    }
  }

 private:
  void Body(GObject* o) {
    m_ar << CString(o->GetClassName()) << static_cast<std::int64_t>(o->GetId());
    o->Serialize(m_fx);
  }

  CArchive& m_ar;
  GArchiveExchange m_fx;
};

// Collects unfinished work between Layer and Finish: references, annotations, shared members and
// group members may name objects that come later in the stream.
class Reader {
 public:
  explicit Reader(CArchive& ar) : m_ar(ar), m_fx(ar, &m_fixups) {}

  void Layer(GLayer& layer) {
    double x, y, angle;
    m_ar >> x >> y >> angle;
    layer.SetCoordinate(GCoordinate(x, y, angle));
    // Null for a plain layer, which makes the annotation roles below invalid there.
    GPattern* piece = dynamic_cast<GPattern*>(&layer);
    const std::uint32_t count = Count();
    for (std::uint32_t i = 0; i < count; ++i) {
      std::int32_t role = 0;
      m_ar >> role;
      std::unique_ptr<GObject> o = Body();
      const bool record = o->Is<GSource>();
      if (o->Is<GPattern>()) Fail("a piece stands among the objects of a layer");
      switch (static_cast<GEntryRole>(role)) {
        case GEntryRole::Object:
        case GEntryRole::Record:
          if ((static_cast<GEntryRole>(role) == GEntryRole::Record) != record) Fail("entry role does not match its class");
          // The pointer is released only after the layer has accepted the object, so a refused
          // entry is still freed by o.
          if (!layer.AddObject(o.get())) Fail("entry refused by its layer");
          o.release();
          break;
        case GEntryRole::Annotation:
          if (!piece || record) Fail("misplaced piece annotation");
          // The piece has only an unresolved slot for the annotation at this point, so m_pending
          // owns it until Finish.
          m_annotations.emplace_back(piece, o.get());
          m_pending.push_back(std::move(o));
          break;
        case GEntryRole::AnnotationRecord:
          if (!piece || !record) Fail("misplaced annotation record");
          piece->AdoptAnnotationRecord(static_cast<GSource*>(o.release()));
          break;
        default:
          Fail("unknown entry role");
      }
    }
    const std::uint32_t shared = Count();
    for (std::uint32_t i = 0; i < shared; ++i) {
      std::int64_t id = 0;
      m_ar >> id;
      m_shared.emplace_back(&layer, static_cast<long>(id));
    }
    const std::uint32_t pieces = Count();
    for (std::uint32_t i = 0; i < pieces; ++i) {
      std::unique_ptr<GObject> o = Body();
      if (!o->Is<GPattern>()) Fail("a piece entry holds another class");
      GPattern* p = static_cast<GPattern*>(o.release());
      // The layer takes ownership before the contents are read, so a failure deeper inside the
      // piece leaves it to be freed with its layer.
      layer.AddPattern(p);
      Layer(*p);
    }
    const std::uint32_t groups = Count();
    for (std::uint32_t g = 0; g < groups; ++g) {
      CString name;
      m_ar >> name;
      auto* group = new GPatternGroup(name);
      layer.AddGroup(group);
      const std::uint32_t members = Count();
      for (std::uint32_t i = 0; i < members; ++i) {
        std::int64_t id = 0;
        m_ar >> id;
        m_groupMembers.emplace_back(group, static_cast<long>(id));
      }
    }
  }

  // Resolves references, checks that every annotation is listed by its piece, and finishes
  // every object.
  void Finish(GDocument& document) {
    std::unordered_map<long, GObject*> byId;
    for (GLayer* layer : document.GetAllLayers()) {
      // Annotation lists still hold unresolved (null) slots; the annotations are pending.
      layer->ForEachOwned([&](GObject* o) {
        if (o) Index(byId, o);
      });
    }
    for (auto& o : m_pending) Index(byId, o.get());
    const std::string error = m_fixups.Resolve(byId);
    if (!error.empty()) Fail(error);
    std::unordered_map<GPattern*, std::vector<GObject*>> byPiece;
    for (auto& [piece, o] : m_annotations) byPiece[piece].push_back(o);
    for (GLayer* layer : document.GetAllLayers()) {
      GPattern* piece = dynamic_cast<GPattern*>(layer);
      // Indexing byPiece creates an empty list for a piece without annotations, so such a piece is
      // checked as well.
      if (piece && !piece->ListsExactly(byPiece[piece])) {
        // The lists now point at annotations that m_pending still owns. Every piece lets go of
        // them before the throw, or both owners would delete the same objects.
        for (GLayer* l : document.GetAllLayers()) {
          if (GPattern* p = dynamic_cast<GPattern*>(l)) p->ReleaseAnnotationLists();
        }
        Fail("a piece does not list exactly its own plies, pleats and flags");
      }
    }
    for (auto& o : m_pending) o.release();  // now owned by their pieces
    for (auto& [layer, id] : m_shared) {
      auto it = byId.find(id);
      if (it == byId.end()) Fail("shared member " + std::to_string(id) + " does not exist");
      // The owner is checked first because AddObject would make this layer the owner of an
      // ownerless object. AddObject also refuses a member the layer already has, so an id repeated
      // within one layer fails.
      if (!it->second->GetOwnerLayer() || !layer->AddObject(it->second)) Fail("shared member not owned elsewhere");
    }
    for (auto& [group, id] : m_groupMembers) {
      auto it = byId.find(id);
      if (it == byId.end() || !it->second->Is<GPattern>()) Fail("group member is not a piece");
      group->AddPattern(static_cast<GPattern*>(it->second));
    }
    // AfterLoad comes last, when references, shared members and groups are in place.
    for (GLayer* layer : document.GetAllLayers()) layer->ForEachOwned([](GObject* o) { o->AfterLoad(); });
    m_byId = std::move(byId);
  }

  GObject* Find(long id) const {
    auto it = m_byId.find(id);
    return it == m_byId.end() ? nullptr : it->second;
  }

  // Each counted item takes at least one byte, so a count above the bytes left cannot be right:
  // with 10 bytes left, 10 passes and 11 fails. This bounds the loops before they start.
  std::uint32_t Count() {
    std::uint32_t n = 0;
    m_ar >> n;
    const size_t remaining = m_ar.GetFile()->GetLength() - m_ar.GetFile()->GetPosition();
    if (n > remaining) Fail("count larger than the data");
    return n;
  }

  [[noreturn]] static void Fail(const std::string& what) { throw CArchiveException("document: " + what); }

 private:
  // Creates the object from its class name and sets its id before reading its fields. A class that
  // is known but has no factory is refused like an unknown one. An id must be positive, as Store
  // writes 0 for "no current piece".
  std::unique_ptr<GObject> Body() {
    CString className;
    std::int64_t id = 0;
    m_ar >> className >> id;
    const GRuntimeClass* cls = GRuntimeClass::FromName(className.GetString());
    if (!cls || !cls->m_pfnCreateObject) Fail("unknown class " + className.str());
    std::unique_ptr<GObject> o(cls->CreateObject());
    if (id <= 0) Fail("object id must be positive");
    o->SetId(static_cast<long>(id));
    o->Serialize(m_fx);
    return o;
  }

  // The emplace fails on an id already present; accepting it would leave references to that id
  // ambiguous.
  void Index(std::unordered_map<long, GObject*>& byId, GObject* o) {
    if (!byId.emplace(o->GetId(), o).second) Fail("duplicate object id " + std::to_string(o->GetId()));
  }

  CArchive& m_ar;
  // Declared ahead of m_fx, whose initialiser takes its address, because members are constructed
  // in declaration order.
  GReferenceFixups m_fixups;
  GArchiveExchange m_fx;
  std::vector<std::pair<GPattern*, GObject*>> m_annotations;
  std::vector<std::unique_ptr<GObject>> m_pending;
  std::vector<std::pair<GPatternGroup*, long>> m_groupMembers;
  std::vector<std::pair<GLayer*, long>> m_shared;
  std::unordered_map<long, GObject*> m_byId;
};
}  // namespace

// The current layer is stored as an index and the current piece as an id. A current layer that is
// not one of the document's direct layers, such as a piece, is stored as index 0.
void GDocumentArchive::Store(const GDocument& document, CArchive& ar) {
  ar << kMagic << kVersion << static_cast<std::uint32_t>(document.GetLayerCount());
  Writer writer(ar);
  int currentLayer = 0;
  for (int i = 0; i < document.GetLayerCount(); ++i) {
    writer.Layer(*document.GetLayer(i));
    if (document.GetLayer(i) == document.GetCurrLayer()) currentLayer = i;
  }
  const GPattern* current = document.GetCurrPattern();
  ar << static_cast<std::int32_t>(currentLayer) << static_cast<std::int64_t>(current ? current->GetId() : 0);
}

void GDocumentArchive::Load(GDocument& document, CArchive& ar) {
  std::uint32_t magic = 0, version = 0, layers = 0;
  ar >> magic >> version;
  if (magic != kMagic) Reader::Fail("not a document snapshot");
  if (version != kVersion) Reader::Fail("unsupported snapshot version " + std::to_string(version));
  Reader reader(ar);
  layers = reader.Count();
  if (layers == 0) Reader::Fail("a document has at least one layer");
  for (std::uint32_t i = 0; i < layers; ++i) {
    // An empty document already has its top layer, so the first stored layer fills that one: three
    // stored layers need two AddLayer calls.
    GLayer* layer = i == 0 ? document.GetTopLayer() : document.AddLayer();
    reader.Layer(*layer);
  }
  reader.Finish(document);
  std::int32_t currentLayer = 0;
  std::int64_t currentPattern = 0;
  ar >> currentLayer >> currentPattern;
  // An index out of range falls back to the top layer, and an id that names no piece leaves no
  // piece current.
  document.SetCurrLayer(document.GetLayer(currentLayer) ? document.GetLayer(currentLayer) : document.GetTopLayer());
  GObject* current = currentPattern ? reader.Find(static_cast<long>(currentPattern)) : nullptr;
  document.SetCurrPattern(current && current->Is<GPattern>() ? static_cast<GPattern*>(current) : nullptr, 0);
  document.GetEngine().MarkStructureChanged();
}
