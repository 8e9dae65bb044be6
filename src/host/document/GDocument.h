// The pattern document: its layers (the first, the top layer, holds the pieces), the current
// layer and piece, the modified flag, the derivation engine that keeps derived geometry in
// step, and its serialisation through an archive.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "host/document/GDerivationEngine.h"
#include "platform/CArchive.h"

class GDesignView;
class GLayer;
class GObject;
class GPattern;

class GDocument {
 public:
  GDocument();
  virtual ~GDocument();
  GDocument(const GDocument&) = delete;
  GDocument& operator=(const GDocument&) = delete;

  GLayer* GetTopLayer() const;
  GLayer* GetCurrLayer() const { return m_pCurrLayer; }
  void SetCurrLayer(GLayer* layer) { m_pCurrLayer = layer; }
  int GetLayerCount() const { return static_cast<int>(m_layers.size()); }
  GLayer* GetLayer(int i) const;
  GLayer* AddLayer();

  GPattern* GetCurrPattern() const { return m_pCurrPattern; }
  void SetCurrPattern(GPattern* pattern, int messageType);

  virtual void SetModifiedFlag(int modified = 1) { m_modified = modified; }
  int IsModified() const { return m_modified; }

  // Empties the document: one empty top layer, current, and no current piece.
  virtual void DeleteContents();
  // Stores the whole document, or replaces its contents by what the archive holds. A load
  // that fails raises CArchiveException and leaves the document as it was.
  virtual void Serialize(CArchive& ar);
  // Exchanges the contents of two documents (loaders build into a fresh one, then swap).
  void SwapContents(GDocument& other);

  GDerivationEngine& GetEngine() { return m_engine; }
  // Every layer, with the layers of the pieces, recursively.
  std::vector<GLayer*> GetAllLayers() const;
  // Brings every derived object up to date: evaluates the records whose inputs changed since
  // their last evaluation, and what depends on them (the same result as RebuildAll).
  GDerivationEngine::Report AutoCreateAll();
  // Evaluates every record of the document.
  GDerivationEngine::Report RebuildAll();
  void InitProcessCreateAll();
  GDerivationEngine::Report ProcessCreateAll(GObject* changed);
  std::vector<GObject*> CollectDeletion(GObject* object);
  void DeleteWithDependents(GObject* object);

  void AddView(GDesignView* view);
  void RemoveView(GDesignView* view);

 private:
  void ForgetDeleted(const std::unordered_set<const GObject*>& gone);
  void AttachLayers();

  std::vector<std::unique_ptr<GLayer>> m_layers;
  GLayer* m_pCurrLayer = nullptr;
  GPattern* m_pCurrPattern = nullptr;
  int m_modified = 0;
  GDerivationEngine m_engine;
  std::vector<GDesignView*> m_views;
};
