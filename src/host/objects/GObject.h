// Base of every object of a document: run-time class, id, name, visibility, the derivation
// record that computes it, and the virtual geometry, drawing and storage operations.
#pragma once
#include <limits>
#include <vector>

#include "host/objects/GRuntimeClass.h"
#include "platform/CString.h"
#include "platform/Types.h"

class GDC;
class GLayer;
class GSource;
class GFieldExchange;

class GObject {
 public:
  static const GRuntimeClass classGObject;
  static const GRuntimeClass* StaticClass() { return &classGObject; }
  virtual const GRuntimeClass* GetRuntimeClass() const;

  GObject();
  // A copy has the geometry and name of the original but a new id and no record.
  GObject(const GObject& other);
  GObject& operator=(const GObject& other);
  virtual ~GObject();

  BOOL IsObject(const GRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls) ? TRUE : FALSE; }
  template <class T>
  bool Is() const {
    return GetRuntimeClass()->IsDerivedFrom(T::StaticClass());
  }
  const char* GetClassName() const { return GetRuntimeClass()->m_lpszClassName; }

  long GetId() const { return m_nId; }
  // Used by loaders to restore stored ids; later new objects get larger ids.
  void SetId(long id);
  const CString& GetName() const { return m_strName; }
  void SetName(const CString& name) { m_strName = name; }
  BOOL GetVisible() const { return m_bVisible; }
  void SetVisible(BOOL visible) { m_bVisible = visible; }

  // The layer that owns the object (deletes it), or null. Other layers may list it too.
  GLayer* GetOwnerLayer() const { return m_pOwnerLayer; }
  void SetOwnerLayer(GLayer* layer) { m_pOwnerLayer = layer; }

  // The derivation record whose result this object is, or null for a free object.
  GSource* GetSource() const { return m_pSource; }
  void SetSource(GSource* source) { m_pSource = source; }
  // Where the evaluation engine keeps what it watches of this object (scratch state of the
  // engine, not stored or copied).
  int GetEngineWatch() const { return m_engineWatch; }
  void SetEngineWatch(int watch) { m_engineWatch = watch; }

  // Reports to the document holding the object that its stored state changed where the
  // document's evaluation does not look: a record's parents or parameters, a record's result
  // moved by hand. Nothing happens for an object no layer owns.
  void Changed();
  using ChangeHook = void (*)(GObject* object);
  // The document library's receiver of Changed (objects know no document).
  static void SetChangeHook(ChangeHook hook);

  virtual void Move(double dx, double dy);
  // Turns the object about (cx, cy) by angle (radians).
  virtual void Rotate(double cx, double cy, double angle);
  virtual void Draw(GDC* gdc);
  virtual void DrawSelect(GDC* gdc);
  virtual void DrawUnActive(GDC* gdc);
  virtual void DrawDelete(GDC* gdc);
  // Nonzero when the object lies wholly inside the box (layer coordinates, any corner order).
  virtual BOOL PtInRect(double x1, double y1, double x2, double y2) const;
  // Distance from (x, y) in layer coordinates to the object, for hit tests; infinite for
  // objects that cannot be hit.
  virtual double HitDistance(double x, double y) const;
  // False when a stored coordinate or value is NaN or infinite.
  virtual bool IsFinite() const { return true; }

  // Other objects of the document this one refers to (a record's inputs, a formula's value).
  virtual void CollectReferences(std::vector<GObject*>& references) const { (void)references; }

  // Lists the stored fields (name and visibility here; subclasses add theirs).
  virtual void Serialize(GFieldExchange& fx);
  // Called by loaders once every reference of the document is resolved.
  virtual void AfterLoad() {}
  // Loaders, once references are resolved and before AfterLoad: what is wrong with the stored
  // fields, starting with the key of the field at fault ("parents[2]: not a point"), or empty.
  virtual CString Validate() const { return CString(); }

  static constexpr double kNoHit = std::numeric_limits<double>::infinity();

 private:
  // Record, owner and watch first, on the cache line of the class pointer: the engine's walks
  // over a whole document read only these.
  GSource* m_pSource = nullptr;
  GLayer* m_pOwnerLayer = nullptr;
  int m_engineWatch = -1;
  BOOL m_bVisible = TRUE;
  long m_nId;
  CString m_strName;
};
