// Base of every derivation record: the object it computes (its result), its ordered parents,
// its list of values, and Update(), which recomputes the result from them. A record whose
// parent is gone or whose inputs are degenerate leaves its result where it was and says so
// in its status.
#pragma once
#include <unordered_set>
#include <vector>

#include "host/objects/GObject.h"

class GData;
class GPoint;

enum class GSourceStatus { Ok, MissingParent, Degenerate };

class GSource : public GObject {
  VEXA_DECLARE_CLASS(GSource)
 public:
  GSource() = default;
  explicit GSource(GObject* result);
  ~GSource() override;
  GSource(const GSource&) = delete;
  GSource& operator=(const GSource&) = delete;

  GObject* GetObject() const { return m_pObject; }
  // Makes `result` the object this record computes (and this record its source).
  void SetObject(GObject* result);

  int GetSrcCount() const { return static_cast<int>(m_parents.size()); }
  GObject* GetAtSrc(int i) const;
  void AddSrc(GObject* parent);
  void SetAtSrc(int i, GObject* parent);
  void InsertSrcAt(int i, GObject* parent);
  void RemoveSrcAt(int i);
  void RemoveAllSrc();
  // Index of the parent, or -1.
  int FindSrc(const GObject* parent) const;

  int GetDataCount() const { return static_cast<int>(m_data.size()); }
  GData* GetAtData(int i) const;
  void AddData(GData* value);

  BOOL IsSource(const GRuntimeClass* cls) const { return IsObject(cls); }

  // Recomputes the result from the parents; a missing parent or a result of the wrong class
  // marks the status instead.
  virtual void Update();
  // A kind code per record class (documented with each class).
  virtual int GetKind() const { return 0; }
  // Every object this record reads: its parents, its values and any links of its own.
  virtual void CollectInputs(std::vector<GObject*>& inputs) const;
  void CollectReferences(std::vector<GObject*>& references) const override { CollectInputs(references); }

  // Dart and ply records answer these with their openings; others have none.
  virtual int GetPleatPoints(GPoint** d, GPoint** e, GPoint** f, GPoint** g) const;
  virtual int GetPleatCount() const { return 0; }
  virtual int GetPleatPointsAt(GPoint** d, GPoint** e, GPoint** f, GPoint** g, int i) const;
  // When inputs are deleted: true when the record can live on without all of `gone` (an
  // outline or curve that keeps enough members); DropInputs then removes them. A record
  // that cannot is deleted with them.
  virtual bool CanDropInputs(const std::unordered_set<const GObject*>& gone) const;
  virtual void DropInputs(const std::unordered_set<const GObject*>& gone);
  // After an editor moved the result directly: records that keep a position relative to
  // their parents (free points, slip points) adopt the new one; others ignore it.
  virtual void TakeOverPosition() {}
  // Moves the result point by (dx, dy), as a drag of that point does: records that keep a
  // position relative to their parents (free points, slip points) take the moved place over
  // and evaluate; records that compute their point refuse (FALSE) and change nothing.
  virtual BOOL MoveBy(double /*dx*/, double /*dy*/) { return FALSE; }

  // The record's place in the evaluation engine's arrays during one graph build (scratch
  // state of the engine, not stored).
  int GetEngineSlot() const { return m_engineSlot; }
  void SetEngineSlot(int slot) { m_engineSlot = slot; }
  // The engine's walks over every record of a document ask for a record's memory ahead of
  // reading it: first the line of its slot and inputs (no read), then, once that line is in,
  // the block of its inputs.
  void PrefetchSlot() const { __builtin_prefetch(&m_engineSlot); }
  void PrefetchInputs() const { __builtin_prefetch(m_parents.data()); }
  // Before an evaluation, once the block of inputs is in: the parents and the result.
  void PrefetchParentsAndResult() const {
    for (const GObject* parent : m_parents) __builtin_prefetch(parent);
    __builtin_prefetch(m_pObject);
  }

  GSourceStatus GetStatus() const { return m_status; }
  const CString& GetStatusText() const { return m_statusText; }

  void Serialize(GFieldExchange& fx) override;
  void AfterLoad() override;
  // A record needs a result that is not a record, parents that exist and values that are
  // values; subclasses add the kinds their parents and result must have.
  CString Validate() const override;

 protected:
  // Evaluation hook of the subclasses; called by Update once every input is present.
  virtual void Compute() {}
  void SetStatus(GSourceStatus status, const CString& text = CString());
  // Validation messages: "key[index]: problem" and "key: problem".
  static CString Fault(const char* key, int index, const char* problem);
  static CString Fault(const char* key, const char* problem);
  // The fault of the first parent that `accepted` refuses, or empty.
  CString ValidateParents(bool (*accepted)(const GObject*), const char* problem) const;
  // The parent at i as a T, or null when it is missing or of another class.
  template <class T>
  T* ParentAs(int i) const {
    GObject* p = GetAtSrc(i);
    return (p && p->template Is<T>()) ? static_cast<T*>(p) : nullptr;
  }
  template <class T>
  T* ResultAs() const {
    return (m_pObject && m_pObject->template Is<T>()) ? static_cast<T*>(m_pObject) : nullptr;
  }

 private:
  // The slot next to the inputs, on one cache line: the engine reads both for every record.
  int m_engineSlot = -1;
  GSourceStatus m_status = GSourceStatus::Ok;

 protected:
  std::vector<GObject*> m_parents;
  std::vector<GObject*> m_data;  // GData values

 private:
  GObject* m_pObject = nullptr;
  CString m_statusText;
};
