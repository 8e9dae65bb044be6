// Evaluates the derivation records of a document in dependency order and finds what a
// deletion takes along. The graph (which records read which objects) is built from the records
// themselves in time linear in records plus edges, and then kept up to date as objects are
// added and deleted, so that a command's evaluation costs what the command made and what
// depends on it: a record is evaluated again when it is new, when it reported a change of its
// own (its parents or parameters), when the value of an input without a record changed
// (compared with the value it had at the last evaluation), or when a record it reads was
// evaluated. A deletion through DeleteWithDependents keeps the graph; another removal or a
// replaced document rebuilds it and evaluates every record.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GData;
class GLayer;
class GObject;
class GPoint;
class GSource;

class GDerivationEngine {
 public:
  struct Report {
    int evaluated = 0;  // records evaluated
    int failed = 0;     // of those, records left with a missing parent or degenerate inputs
    int cyclic = 0;     // records on a cycle, not evaluated
  };

  // The graph is built again and every record evaluated on the next pass.
  void MarkStructureChanged();
  // An object joined a layer of the document (with a piece, everything the piece holds).
  void ObjectAdded(GObject* object);
  // The object's stored state changed where no input comparison sees it: a record's parents
  // or parameters, or a record's result moved by hand.
  void ObjectChanged(GObject* object);

  // Evaluates every formula value, then every record once, parents before children.
  Report EvaluateAll(const std::vector<GLayer*>& layers);
  // The same result, evaluating only the records whose inputs changed since they were last
  // evaluated, and what depends on them.
  Report EvaluateChanged(const std::vector<GLayer*>& layers);
  // Brings the graph up to date for a series of EvaluateDependents calls (a drag).
  void Prepare(const std::vector<GLayer*>& layers);
  // Re-evaluates only the records that depend, transitively, on the changed object.
  Report EvaluateDependents(GObject* changed, const std::vector<GLayer*>& layers);

  // The object, then everything a deletion of it removes, records last.
  std::vector<GObject*> CollectDeletion(GObject* object, const std::vector<GLayer*>& layers);
  // Deletes them; returns the set of objects and records that were deleted. `beforeDeleting`,
  // when given, receives that set first, while everything in it still lives.
  using DeletionListener = std::function<void(const std::unordered_set<const GObject*>&)>;
  std::unordered_set<const GObject*> DeleteWithDependents(GObject* object, const std::vector<GLayer*>& layers,
                                                          const DeletionListener& beforeDeleting = {});

  // True when adding the record would close a cycle: its result is among the ancestors of
  // its own inputs.
  static bool WouldCloseCycle(const GSource* record);

  const Report& GetLastReport() const { return m_last; }
  // The records the last graph build left on a cycle (or depending on one), never evaluated.
  const std::vector<GSource*>& GetCyclicRecords() const { return m_cyclic; }

 private:
  struct Closure {
    std::vector<GObject*> objects;  // in discovery order
    std::vector<GSource*> records;
    std::unordered_set<const GObject*> gone;
    std::vector<GSource*> dropping;  // records that survive by dropping inputs
  };
  // The stored value of an input without a record, to tell whether it changed.
  using Fingerprint = std::array<std::uint64_t, 2>;
  // An input without a record, once however many records read it, with the slots of those
  // records; an entry nobody reads any more keeps no object.
  struct Watched {
    GObject* object;
    // The object as a point, or null: a point's fingerprint is its coordinates, read without
    // asking the object its class on every pass.
    const GPoint* point;
    Fingerprint value;
    std::vector<int> readers;
  };

  // Every record in slots, the evaluation order, the edges between records, the inputs to
  // watch and the formula values; every record is left to be evaluated.
  void BuildGraph(const std::vector<GLayer*>& layers);
  // Takes in the objects added and the records changed since the last pass; false when the
  // order cannot be extended (a changed record now reads a later one, or a new cycle), which
  // leaves the graph to be built again.
  bool ApplyChanges();
  void TakeInAdded(GObject* object, std::vector<int>& fresh);
  // The slot of the record in this graph, or -1.
  int SlotOf(const GSource* record) const;
  // Links the record's inputs: edges from the records computing them, watches on the others.
  // Returns the slots of those records.
  std::vector<int> LinkInputs(int slot);
  bool PlaceFresh(const std::vector<int>& fresh, const std::vector<std::vector<int>>& parents);
  void AddChild(int parent, int child);
  template <class Visit>
  void ForEachChild(int slot, Visit visit) const;
  // Watches an input without a record for the record in slot `reader`.
  void Watch(GObject* input, int reader);
  // The entry watching the object, or null.
  Watched* FindWatched(const GObject* object);
  // The entry watching the input, made (without readers) when there is none.
  Watched* EntryOf(GObject* input);
  // Takes the watched input's value now; true when it changed.
  static bool Refresh(Watched& watched);
  // Asks for the memory Refresh will read.
  static void PrefetchValue(const Watched& watched);
  // Evaluates the seeds and everything that depends on them, in order.
  Report EvaluateFrom(std::vector<int> seeds);
  void EvaluateFormulas();
  Closure ComputeClosure(GObject* object, const std::vector<GLayer*>& layers);
  // Takes the deleted records (their slots in this graph) out of the graph, with their watches
  // and those of the records that dropped inputs; those are linked again on the next pass.
  void ForgetDeleted(const std::vector<int>& goneSlots, const std::vector<std::pair<int, int>>& goneEdges,
                     const Closure& closure);
  void Evaluate(GSource* record, Report& report);
  static Fingerprint FingerprintOf(GObject* object);
  static Fingerprint PointFingerprint(const GPoint& point);

  bool m_graphValid = false;
  std::vector<GSource*> m_records;  // by slot
  std::vector<int> m_position;      // by slot: index in m_order, -1 for a record on a cycle
  std::vector<GSource*> m_order;    // topological order
  // Children by slot: one array from the build, grouped by parent, and edges added since.
  std::vector<int> m_firstChild;
  std::vector<int> m_children;
  std::unordered_map<int, std::vector<int>> m_addedChildren;
  std::vector<Watched> m_watched;  // an object's entry is the one its GetEngineWatch names
  // The objects of m_watched, in its order: a dense array to check an object's entry in.
  std::vector<const GObject*> m_watchedObjects;
  std::vector<std::pair<GData*, GLayer*>> m_data;  // every value with its layer
  std::vector<char> m_pending;  // by slot: to be evaluated on the next pass
  // Changes reported since the last pass.
  std::vector<GObject*> m_added;
  std::vector<GSource*> m_changedRecords;  // their inputs are collected again
  std::vector<GSource*> m_movedResults;    // their results changed by hand
  std::vector<GSource*> m_cyclic;
  // Slots of deleted records since the build; past this many, and more than the live records,
  // the graph is built again.
  static constexpr std::size_t kDroppedSlotsKept = 16384;
  std::size_t m_droppedSlots = 0;
  Report m_last;
  // The graph build's working arrays, kept so that every build after the first reuses their
  // memory instead of asking the system for it again.
  struct BuildScratch {
    std::vector<GObject*> inputs;     // every record's inputs, one after the other
    std::vector<std::size_t> firstInput;  // by slot: where its inputs start
    std::vector<GSource*> sources;    // by input: the record computing it, or null
    std::vector<std::pair<int, int>> edges;
    std::vector<std::pair<int, int>> watchReads;  // (entry, reader)
    std::vector<int> indegree;
    std::vector<int> counts;  // per entry or per record, for the counting sorts
    std::vector<int> ready;
  };
  BuildScratch m_scratch;
};
