#include "host/document/GDerivationEngine.h"

#include <algorithm>
#include <deque>

#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GSource.h"

namespace {
// Resolves names for one formula pass, evaluating a named formula before it is read and
// reporting a formula that reads itself, directly or not, as an error.
class FormulaPass {
 public:
  void EvaluateLayer(GLayer* layer) {
    layer->ForEachOwned([&](GObject* o) {
      if (o->Is<GData>()) Evaluate(static_cast<GData*>(o), layer);
    });
  }

 private:
  enum class State { Running, Done };

  class Resolver : public GDataResolver {
   public:
    Resolver(FormulaPass& pass, GLayer* layer) : m_pass(pass), m_layer(layer) {}
    bool FindValue(const CString& name, double& value) const override {
      GData* data = m_layer->FindData(name);
      if (!data) return false;
      if (!m_pass.Evaluate(data, m_layer)) return false;
      value = data->GetValue();
      return true;
    }

   private:
    FormulaPass& m_pass;
    GLayer* m_layer;
  };

  // True when the value is usable.
  bool Evaluate(GData* data, GLayer* layer) {
    if (!data->IsFormula()) return !data->HasError();
    auto it = m_state.find(data);
    if (it != m_state.end()) return it->second == State::Done && !data->HasError();
    m_state[data] = State::Running;
    Resolver resolver(*this, layer);
    data->Evaluate(&resolver);
    m_state[data] = State::Done;
    return !data->HasError();
  }

  std::unordered_map<const GData*, State> m_state;
};

std::vector<GSource*> CollectRecords(const std::vector<GLayer*>& layers) {
  std::vector<GSource*> records;
  for (GLayer* layer : layers) {
    layer->ForEachOwned([&records](GObject* o) {
      if (o->Is<GSource>()) records.push_back(static_cast<GSource*>(o));
    });
  }
  return records;
}
}  // namespace

void GDerivationEngine::EvaluateFormulas(const std::vector<GLayer*>& layers) {
  FormulaPass pass;
  for (GLayer* layer : layers) pass.EvaluateLayer(layer);
}

void GDerivationEngine::BuildGraph(const std::vector<GLayer*>& layers, bool withReverseEdges) {
  const std::vector<GSource*> records = CollectRecords(layers);
  const int count = static_cast<int>(records.size());
  for (int i = 0; i < count; ++i) records[static_cast<size_t>(i)]->SetEngineSlot(i);
  // The slot of the record computing an input, when that record is one of this build's.
  auto slotOf = [&records, count](const GObject* input) {
    const GSource* parent = input->GetSource();
    const int slot = parent ? parent->GetEngineSlot() : -1;
    return (slot >= 0 && slot < count && records[static_cast<size_t>(slot)] == parent) ? slot : -1;
  };
  // Edges parent -> child in one array, grouped by parent (counting sort), so that the walk
  // below reads memory in order instead of chasing a vector per record.
  std::vector<std::pair<int, int>> edges;
  edges.reserve(records.size() * 2);
  std::vector<int> indegree(records.size(), 0);
  std::vector<GObject*> inputs;
  if (withReverseEdges) m_readers.clear();
  for (int i = 0; i < count; ++i) {
    inputs.clear();
    records[static_cast<size_t>(i)]->CollectInputs(inputs);
    for (GObject* input : inputs) {
      if (!input) continue;
      if (withReverseEdges) m_readers[input].push_back(records[static_cast<size_t>(i)]);
      const int parent = slotOf(input);
      if (parent < 0 || parent == i) continue;
      edges.emplace_back(parent, i);
      ++indegree[static_cast<size_t>(i)];
    }
  }
  std::vector<int> firstChild(records.size() + 1, 0);
  for (const auto& e : edges) ++firstChild[static_cast<size_t>(e.first) + 1];
  for (int i = 0; i < count; ++i) firstChild[static_cast<size_t>(i) + 1] += firstChild[static_cast<size_t>(i)];
  std::vector<int> children(edges.size());
  std::vector<int> fill(firstChild.begin(), firstChild.end() - 1);
  for (const auto& e : edges) children[static_cast<size_t>(fill[static_cast<size_t>(e.first)]++)] = e.second;
  // Kahn's algorithm: records left over lie on a cycle and are never evaluated. A stack of
  // ready records keeps the walk inside one chain of derived pieces.
  m_order.clear();
  m_order.reserve(records.size());
  std::vector<int> ready;
  for (int i = count - 1; i >= 0; --i) {
    if (indegree[static_cast<size_t>(i)] == 0) ready.push_back(i);
  }
  while (!ready.empty()) {
    const int r = ready.back();
    ready.pop_back();
    m_order.push_back(records[static_cast<size_t>(r)]);
    for (int k = firstChild[static_cast<size_t>(r)]; k < firstChild[static_cast<size_t>(r) + 1]; ++k) {
      const int c = children[static_cast<size_t>(k)];
      if (--indegree[static_cast<size_t>(c)] == 0) ready.push_back(c);
    }
  }
  m_cyclic.clear();
  for (int i = 0; i < count; ++i) {
    if (indegree[static_cast<size_t>(i)] > 0) m_cyclic.push_back(records[static_cast<size_t>(i)]);
  }
  m_graphValid = withReverseEdges;
  if (!withReverseEdges) return;
  m_position.clear();
  m_position.reserve(m_order.size());
  for (size_t i = 0; i < m_order.size(); ++i) m_position[m_order[i]] = static_cast<int>(i);
}

void GDerivationEngine::Evaluate(GSource* record, Report& report) {
  record->Update();
  ++report.evaluated;
  if (record->GetStatus() != GSourceStatus::Ok) ++report.failed;
}

GDerivationEngine::Report GDerivationEngine::EvaluateAll(const std::vector<GLayer*>& layers) {
  // A full pass needs only the order; the reverse edges are built when a drag starts.
  BuildGraph(layers, false);
  EvaluateFormulas(layers);
  Report report;
  for (GSource* record : m_order) Evaluate(record, report);
  report.cyclic = static_cast<int>(m_cyclic.size());
  m_last = report;
  return report;
}

void GDerivationEngine::Prepare(const std::vector<GLayer*>& layers) { BuildGraph(layers, true); }

GDerivationEngine::Report GDerivationEngine::EvaluateDependents(GObject* changed,
                                                                const std::vector<GLayer*>& layers) {
  if (!m_graphValid) BuildGraph(layers, true);
  if (changed && changed->Is<GData>()) EvaluateFormulas(layers);
  std::vector<GSource*> affected;
  std::unordered_set<const GSource*> seen;
  std::deque<const GObject*> queue{changed};
  while (!queue.empty()) {
    const GObject* o = queue.front();
    queue.pop_front();
    auto it = m_readers.find(o);
    if (it == m_readers.end()) continue;
    for (GSource* reader : it->second) {
      if (!seen.insert(reader).second) continue;
      affected.push_back(reader);
      if (reader->GetObject()) queue.push_back(reader->GetObject());
    }
  }
  // Records on a cycle have no position and stay unevaluated.
  affected.erase(std::remove_if(affected.begin(), affected.end(),
                                [this](const GSource* r) { return m_position.count(r) == 0; }),
                 affected.end());
  std::sort(affected.begin(), affected.end(),
            [this](const GSource* a, const GSource* b) { return m_position.at(a) < m_position.at(b); });
  Report report;
  for (GSource* record : affected) Evaluate(record, report);
  m_last = report;
  return report;
}

bool GDerivationEngine::WouldCloseCycle(const GSource* record) {
  const GObject* result = record->GetObject();
  if (!result) return false;
  std::vector<GObject*> stack;
  record->CollectInputs(stack);
  std::unordered_set<const GObject*> visited;
  while (!stack.empty()) {
    GObject* o = stack.back();
    stack.pop_back();
    if (!o || !visited.insert(o).second) continue;
    if (o == result) return true;
    const GSource* parent = o->GetSource();
    if (parent && parent != record) parent->CollectInputs(stack);
  }
  return false;
}

GDerivationEngine::Closure GDerivationEngine::ComputeClosure(GObject* object, const std::vector<GLayer*>& layers) {
  // Who refers to whom, over every object and record (formulas refer to their values).
  std::unordered_map<const GObject*, std::vector<GObject*>> referrers;
  std::vector<GObject*> refs;
  for (GLayer* layer : layers) {
    layer->ForEachOwned([&](GObject* o) {
      refs.clear();
      o->CollectReferences(refs);
      for (GObject* r : refs) {
        if (r) referrers[r].push_back(o);
      }
    });
  }
  Closure c;
  std::deque<GObject*> queue;
  std::unordered_set<GSource*> dropping;
  auto doom = [&](GObject* o) {
    if (!o || !c.gone.insert(o).second) return;
    if (o->Is<GSource>()) {
      c.records.push_back(static_cast<GSource*>(o));
    } else {
      c.objects.push_back(o);
    }
    queue.push_back(o);
  };
  // What goes with a gone object: the result of a gone record, the record of a gone object,
  // everything a gone piece owns, and every referrer that cannot do without it.
  auto expand = [&](GObject* g) {
    if (g->Is<GSource>()) {
      doom(static_cast<GSource*>(g)->GetObject());
    } else {
      doom(g->GetSource());
    }
    if (g->Is<GPattern>()) {
      std::vector<GLayer*> inner;
      static_cast<GPattern*>(g)->CollectLayers(inner);
      for (GLayer* layer : inner) layer->ForEachOwned(doom);
    }
    auto it = referrers.find(g);
    if (it == referrers.end()) return;
    for (GObject* referrer : it->second) {
      if (c.gone.count(referrer)) continue;
      if (referrer->Is<GSource>() && static_cast<GSource*>(referrer)->CanDropInputs(c.gone)) {
        dropping.insert(static_cast<GSource*>(referrer));
        continue;
      }
      doom(referrer);
    }
  };
  doom(object);
  // Repeat until the records kept by dropping inputs can drop everything that went.
  for (bool progress = true; progress;) {
    while (!queue.empty()) {
      GObject* g = queue.front();
      queue.pop_front();
      expand(g);
    }
    progress = false;
    for (GSource* record : std::vector<GSource*>(dropping.begin(), dropping.end())) {
      if (c.gone.count(record)) {
        dropping.erase(record);
      } else if (!record->CanDropInputs(c.gone)) {
        dropping.erase(record);
        doom(record);
        progress = true;
      }
    }
  }
  c.dropping.assign(dropping.begin(), dropping.end());
  return c;
}

std::vector<GObject*> GDerivationEngine::CollectDeletion(GObject* object, const std::vector<GLayer*>& layers) {
  Closure c = ComputeClosure(object, layers);
  std::vector<GObject*> list = c.objects;
  list.insert(list.end(), c.records.begin(), c.records.end());
  return list;
}

std::unordered_set<const GObject*> GDerivationEngine::DeleteWithDependents(GObject* object,
                                                                        const std::vector<GLayer*>& layers) {
  Closure c = ComputeClosure(object, layers);
  for (GSource* record : c.dropping) record->DropInputs(c.gone);
  // Take every victim out of every layer that lists it, and delete it once, from the layer
  // that owns it; what a gone piece owns goes with the piece's own deletion.
  std::vector<GObject*> toDelete;
  for (GLayer* layer : layers) {
    layer->ForgetDeleted(c.gone);
    const GObject* layerObject = dynamic_cast<const GObject*>(layer);
    const bool layerGoes = layerObject && c.gone.count(layerObject);
    std::vector<GObject*> listed;
    auto collect = [&](GObject* o) {
      if (c.gone.count(o)) listed.push_back(o);
    };
    layer->ForEachOwned(collect);
    layer->ForEachShared(collect);
    for (GObject* o : listed) {
      const bool owned = layer->Owns(o);
      if (layerGoes) continue;
      layer->Detach(o);
      if (owned) toDelete.push_back(o);
    }
  }
  // Records first: their results may be deleted right after.
  std::stable_partition(toDelete.begin(), toDelete.end(), [](const GObject* o) { return o->Is<GSource>(); });
  for (GObject* o : toDelete) delete o;
  MarkStructureChanged();
  return c.gone;
}
