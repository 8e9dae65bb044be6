/*
 * Holds the layers and current selections of a document and leaves derivation work to its engine,
 * which is handed a freshly collected list of layers on each call. Objects report changes through
 * a process-wide hook that finds the engine by way of the owner layer and its document, so those
 * layer pointers must be right for a change to be recorded. Views are registered as bare pointers:
 * they drop their highlights before contents are replaced, and are detached when the document is
 * destroyed.
 */
#include "host/document/GDocument.h"

#include <algorithm>

#include "host/document/GDesignView.h"
#include "host/document/GDocumentArchive.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"

namespace {
// Changes an object reports reach the engine of the document whose layer owns it.
void ReportChange(GObject* object) {
  GLayer* layer = object->GetOwnerLayer();
  if (GDocument* document = layer ? layer->GetDocument() : nullptr) document->GetEngine().ObjectChanged(object);
}
// The initialiser runs for its side effect: the comma expression installs the hook during static
// initialisation and then yields true.
const bool kChangesReported = (GObject::SetChangeHook(&ReportChange), true);
}  // namespace

GDocument::GDocument() { DeleteContents(); }

GDocument::~GDocument() {
  for (GDesignView* view : m_views) view->DetachDocument();
}

GLayer* GDocument::GetTopLayer() const { return m_layers.empty() ? nullptr : m_layers.front().get(); }

GLayer* GDocument::GetLayer(int i) const {
  if (i < 0 || i >= GetLayerCount()) return nullptr;
  return m_layers[static_cast<size_t>(i)].get();
}

GLayer* GDocument::AddLayer() {
  m_layers.push_back(std::make_unique<GLayer>());
  m_layers.back()->SetDocument(this);
  m_engine.MarkStructureChanged();
  return m_layers.back().get();
}

void GDocument::SetCurrPattern(GPattern* pattern, int) { m_pCurrPattern = pattern; }

void GDocument::DeleteContents() {
  // Highlights go first, since they may refer to objects that clearing the layers frees.
  for (GDesignView* view : m_views) view->m_FlashLineManage.RemoveAll();
  m_pCurrPattern = nullptr;
  m_pCurrLayer = nullptr;
  m_layers.clear();
  AddLayer();
  m_pCurrLayer = GetTopLayer();
  m_engine.MarkStructureChanged();
}

void GDocument::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    GDocumentArchive::Store(*this, ar);
    return;
  }
  GDocument loaded;
  GDocumentArchive::Load(loaded, ar);
  // The swap hands the old contents to the temporary, which frees them when it goes out of scope.
  SwapContents(loaded);
}

void GDocument::AttachLayers() {
  for (auto& layer : m_layers) layer->SetDocument(this);
}

void GDocument::SwapContents(GDocument& other) {
  for (GDesignView* view : m_views) view->m_FlashLineManage.RemoveAll();
  std::swap(m_layers, other.m_layers);
  std::swap(m_pCurrLayer, other.m_pCurrLayer);
  std::swap(m_pCurrPattern, other.m_pCurrPattern);
  // After the swap each layer still names the document it came from. Both sides re-point theirs,
  // or change reports would reach the wrong engine.
  AttachLayers();
  other.AttachLayers();
  // The engines stay with their documents, so each is told that the layers under it are different.
  m_engine.MarkStructureChanged();
  other.m_engine.MarkStructureChanged();
}

std::vector<GLayer*> GDocument::GetAllLayers() const {
  std::vector<GLayer*> layers;
  for (const auto& layer : m_layers) layer->CollectLayers(layers);
  return layers;
}

GDerivationEngine::Report GDocument::AutoCreateAll() { return m_engine.EvaluateChanged(GetAllLayers()); }

GDerivationEngine::Report GDocument::RebuildAll() { return m_engine.EvaluateAll(GetAllLayers()); }

void GDocument::InitProcessCreateAll() { m_engine.Prepare(GetAllLayers()); }

GDerivationEngine::Report GDocument::ProcessCreateAll(GObject* changed) {
  return m_engine.EvaluateDependents(changed, GetAllLayers());
}

std::vector<GObject*> GDocument::CollectDeletion(GObject* object) {
  return m_engine.CollectDeletion(object, GetAllLayers());
}

void GDocument::DeleteWithDependents(GObject* object) {
  // Views and the current piece forget the victims before they are freed.
  m_engine.DeleteWithDependents(object, GetAllLayers(),
                                [this](const std::unordered_set<const GObject*>& gone) { ForgetDeleted(gone); });
}

void GDocument::ForgetDeleted(const std::unordered_set<const GObject*>& gone) {
  if (gone.count(m_pCurrPattern)) m_pCurrPattern = nullptr;
  for (GDesignView* view : m_views) view->ForgetDeleted(gone);
}

void GDocument::AddView(GDesignView* view) {
  if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) m_views.push_back(view);
}

void GDocument::RemoveView(GDesignView* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}
