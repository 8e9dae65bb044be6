// Evaluates the derivation records of a document in dependency order and finds what a
// deletion takes along. The graph (which records read which objects) is rebuilt from the
// records themselves whenever the structure changed, in time linear in records plus edges,
// so that it never goes stale when a tool edits a record's parents.
#pragma once
#include <unordered_map>
#include <unordered_set>
#include <vector>

class GLayer;
class GObject;
class GSource;

class GDerivationEngine {
 public:
  struct Report {
    int evaluated = 0;  // records evaluated
    int failed = 0;     // records left with a missing parent or degenerate inputs
    int cyclic = 0;     // records on a cycle, not evaluated
  };

  void MarkStructureChanged() { m_graphValid = false; }

  // Evaluates every formula value, then every record once, parents before children.
  Report EvaluateAll(const std::vector<GLayer*>& layers);
  // Builds the graph for a series of EvaluateDependents calls (a drag).
  void Prepare(const std::vector<GLayer*>& layers);
  // Re-evaluates only the records that depend, transitively, on the changed object.
  Report EvaluateDependents(GObject* changed, const std::vector<GLayer*>& layers);

  // The object, then everything a deletion of it removes, records last.
  std::vector<GObject*> CollectDeletion(GObject* object, const std::vector<GLayer*>& layers);
  // Deletes them; returns the set of objects and records that were deleted.
  std::unordered_set<const GObject*> DeleteWithDependents(GObject* object, const std::vector<GLayer*>& layers);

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

  // The evaluation order (and the records on cycles); with reverse edges also what
  // EvaluateDependents needs: the readers of every object and each record's position.
  void BuildGraph(const std::vector<GLayer*>& layers, bool withReverseEdges);
  void EvaluateFormulas(const std::vector<GLayer*>& layers);
  Closure ComputeClosure(GObject* object, const std::vector<GLayer*>& layers);
  void Evaluate(GSource* record, Report& report);

  bool m_graphValid = false;
  std::vector<GSource*> m_order;  // topological order
  std::unordered_map<const GSource*, int> m_position;
  std::unordered_map<const GObject*, std::vector<GSource*>> m_readers;
  std::vector<GSource*> m_cyclic;
  Report m_last;
};
