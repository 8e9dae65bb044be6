// A layer: it owns the objects, values, derivation records and pieces added to it, maps its
// coordinates to global ones through its frame, finds objects under the pointer, keeps a
// selection and its fabric groups, and resolves value names for formulas.
#pragma once
#include <functional>
#include <unordered_set>
#include <vector>

#include "host/objects/GCoordinate.h"
#include "host/objects/GDataResolver.h"
#include "platform/CPtrArray.h"
#include "platform/CTypedPtrArray.h"
#include "platform/Types.h"

class GCurve;
class GData;
class GDC;
class GDocument;
class GLine;
class GObject;
class GPattern;
class GPatternGroup;
class GPoint;
class GSource;

class GLayer : public GDataResolver {
 public:
  GLayer() = default;
  ~GLayer() override;
  GLayer(const GLayer&) = delete;
  GLayer& operator=(const GLayer&) = delete;

  GDocument* GetDocument() const { return m_pDocument; }
  void SetDocument(GDocument* document);

  // Each Add takes ownership of an object that no layer owns yet; an object owned by another
  // layer becomes a shared member of this one (listed, found and drawn here, deleted by its
  // owner). Adding an object the layer already holds does nothing. A record that would close
  // a cycle of derivations is refused (FALSE, not taken).
  virtual BOOL AddPoint(GPoint* point);
  virtual BOOL AddLine(GLine* line);
  virtual BOOL AddCurve(GCurve* curve);
  virtual BOOL AddFreePoint(GPoint* point);
  virtual BOOL AddObject(GObject* object);
  virtual BOOL AddData(GData* data);
  virtual BOOL AddSource(GSource* source);
  virtual BOOL AddPattern(GPattern* pattern);
  // Nonzero when the layer itself holds the object (object, value, record or piece).
  virtual BOOL HasObject(const GObject* object) const;
  BOOL HasPoint(const GPoint* point) const;
  // Gives up ownership of an object without deleting it; true when it was held.
  bool RemoveObject(GObject* object);

  const std::vector<GObject*>& GetObjects() const { return m_objects; }
  const std::vector<GSource*>& GetSources() const { return m_sources; }
  const std::vector<GPattern*>& GetPatterns() const { return m_patterns; }

  // The object of the masked kinds under the global point (x, y), or null. Candidates within
  // the hit tolerance win by kind (point, line, curve, polyline, formula, value, piece), then
  // by distance, then the one added last. `part`, when given, receives the winner's kind bit.
  virtual GObject* FindObject(GDC* gdc, double x, double y, long kinds, long* part, GObject* exclude);
  // The layer's point under the global point, or null.
  virtual GPoint* FindLayerPoint(GDC* gdc, double x, double y);

  // Global to layer coordinates and back, in place.
  void GToL(GDC* gdc, double& x, double& y) const;
  void LToG(GDC* gdc, double& x, double& y) const;
  GCoordinate GetCoordinate() const { return m_coordinate; }
  void SetCoordinate(const GCoordinate& coordinate) { m_coordinate = coordinate; }

  GObject* GetSelectObject() const { return m_pSelect; }
  void SetSelectObject(GObject* object, int messageType);
  GPattern* GetSelPattern() const { return m_pSelPattern; }
  void SetSelPattern(GPattern* pattern, int messageType);

  // Deletes the object and everything derived from it, transitively, from the document of
  // `layer` (records that can drop the object keep living without it).
  static void DeleteObject(GLayer* layer, GObject* object);
  // Lists in `victims` what DeleteObject would remove: the object first, then what goes with it.
  int SearchViewDelObject(CTypedPtrArray<CPtrArray, GObject*>& victims, GObject* object);

  // Fabric groups (owned).
  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  GPatternGroup* GetGroup(int i) const;
  void AddGroup(GPatternGroup* group);
  GPatternGroup* GetSelPatternGroup() const { return m_pSelGroup; }
  void SetSelPatternGroup(GPatternGroup* group) { m_pSelGroup = group; }

  static void MsgObjectAdd();
  static void MsgObjectChanged();
  static void MsgObjectDel();
  static void MsgObjectSelected();
  static void MsgPatternAdd();
  static void MsgPatternChanged();
  static void MsgPatternDel();
  static void MsgPatternSelected();

  // A value of this layer (or of the layers above it) by name.
  GData* FindData(const CString& name) const;
  bool FindValue(const CString& name, double& value) const override;
  void SetParentLayer(GLayer* parent) { m_pParentLayer = parent; }
  GLayer* GetParentLayer() const { return m_pParentLayer; }

  // Calls `visit` for everything the layer owns directly: objects, records, pieces (a piece
  // adds its plies, pleats and flags and their records).
  virtual void ForEachOwned(const std::function<void(GObject*)>& visit) const;
  // Appends the records and values the layer owns directly, in the order ForEachOwned visits
  // them, without visiting its other objects (a piece adds its annotations' records).
  virtual void CollectOwnedRecordsAndValues(std::vector<GSource*>& records, std::vector<GData*>& values) const;
  // Calls `visit` for the shared members (owned by other layers), in the layer's order.
  void ForEachShared(const std::function<void(GObject*)>& visit) const;
  // Nonzero for what the layer deletes: what was added to it first (a piece also owns its
  // plies, pleats and flags with their records).
  virtual bool Owns(const GObject* object) const { return m_owned.count(object) > 0; }

  // Removes the object from this layer's lists without deleting it (used by deletion).
  virtual void Detach(GObject* object);
  // Deletes everything the layer holds.
  virtual void DeleteContents();
  // This layer and, recursively, the layers of its pieces.
  void CollectLayers(std::vector<GLayer*>& layers);
  // Forgets selection and group membership of objects that are about to be deleted.
  virtual void ForgetDeleted(const std::unordered_set<const GObject*>& gone);

 protected:
  bool Take(GObject* object);
  // Tells the document's engine: the structure changed (a removal; the graph is built again),
  // or an object joined the document.
  void Touch();
  void ReportAdded(GObject* object);

 private:
  GDocument* m_pDocument = nullptr;
  GLayer* m_pParentLayer = nullptr;
  GCoordinate m_coordinate;
  std::vector<GObject*> m_objects;
  std::vector<GData*> m_values;  // the values among m_objects, in their order
  std::vector<GSource*> m_sources;
  std::vector<GPattern*> m_patterns;
  std::unordered_set<const GObject*> m_index;
  std::unordered_set<const GObject*> m_owned;
  std::vector<GPatternGroup*> m_groups;
  GPatternGroup* m_pSelGroup = nullptr;
  GObject* m_pSelect = nullptr;
  GPattern* m_pSelPattern = nullptr;
};
