#include "host/document/GDerivationEngine.h"

#include <algorithm>
#include <bit>
#include <deque>

#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GData.h"
#include "host/objects/GFieldExchange.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

namespace {
// Resolves names for one formula pass, evaluating a named formula before it is read and
// reporting a formula that reads itself, directly or not, as an error.
class FormulaPass {
 public:
  void EvaluateValue(GData* data, GLayer* layer) { Evaluate(data, layer); }

 private:
  // A formula with no entry has not been reached in this pass; Running means its Evaluate call is
  // still on the stack.
  enum class State { Running, Done };

  class Resolver : public GDataResolver {
   public:
    Resolver(FormulaPass& pass, GLayer* layer) : m_pass(pass), m_layer(layer) {}
    bool FindValue(const CString& name, double& value) const override {
      GData* data = m_layer->FindData(name);
      if (!data) return false;
      // A value in error is reported just like a missing name, so a reader never receives its
      // stale number.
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
    // This lookup ends recursion. If a reads b and b reads a, evaluating a marks it Running, b
    // then asks for a, finds it Running and gets false. A finished formula is answered from its
    // stored result, so it runs once per pass however many read it.
    if (it != m_state.end()) return it->second == State::Done && !data->HasError();
    m_state[data] = State::Running;
    Resolver resolver(*this, layer);
    data->Evaluate(&resolver);
    // Looked up afresh because nested evaluations may have added entries since `it` was found.
    m_state[data] = State::Done;
    return !data->HasError();
  }

  std::unordered_map<const GData*, State> m_state;
};

// Hashes every stored field of an object, for inputs other than points and values.
class FingerprintExchange : public GFieldExchange {
 public:
  // Serialize is used in its saving direction, so the object hands its fields over and is not
  // changed.
  bool IsLoading() const override { return false; }
  void Number(const char*, double& value) override { Mix(std::bit_cast<std::uint64_t>(value)); }
  void Integer(const char*, long& value) override { Mix(static_cast<std::uint64_t>(value)); }
  void Text(const char*, CString& value) override {
    for (char c : value.str()) Mix(static_cast<unsigned char>(c));
    // The length closes each text, so that moving a character across a boundary changes the
    // sequence: "ab","c" mixes a, b, 2, c, 1 while "a","bc" mixes a, 1, b, c, 2.
    Mix(value.str().size());
  }
  void Numbers(const char* key, std::vector<double>& values) override {
    for (double& v : values) Number(key, v);
    Mix(values.size());
  }
  // Hashes the address alone: pointing to another object counts as a change, a change inside the
  // same object does not.
  void Reference(const char*, GObject*& object) override { Mix(reinterpret_cast<std::uintptr_t>(object)); }
  void References(const char* key, std::vector<GObject*>& objects) override {
    for (GObject*& o : objects) Reference(key, o);
    Mix(objects.size());
  }
  void Texts(const char* key, std::vector<CString>& values) override {
    for (CString& v : values) Text(key, v);
    Mix(values.size());
  }
  void Part(const char*, const Fields& fields) override { fields(*this); }
  bool ListSize(const char*, long& count, long) override {
    Mix(static_cast<std::uint64_t>(count));
    return true;
  }
  void ListItem(const char*, size_t, const Fields& fields) override { fields(*this); }
  void Presence(const char*, int& present) override { Mix(static_cast<std::uint64_t>(present)); }
  void ComputedNumber(const char* key, double& value, bool) override { Number(key, value); }
  void ComputedNumbers(const char* key, std::vector<double>& values, bool) override { Numbers(key, values); }
  bool KeepsDerived() const override { return true; }
  std::uint64_t Hash() const { return m_hash; }

 private:
  void Mix(std::uint64_t v) { m_hash = (m_hash ^ v) * 0x100000001B3ull + (m_hash >> 29); }
  std::uint64_t m_hash = 0xCBF29CE484222325ull;
};

// The walks over a whole document ask for the memory of the objects they will read this many
// entries ahead (twice as far for the first of two dependent reads): the cache misses of
// successive objects then overlap instead of following one another.
constexpr size_t kPrefetchAhead = 16;

}  // namespace

GDerivationEngine::Fingerprint GDerivationEngine::PointFingerprint(const GPoint& point) {
  return {std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)};
}

GDerivationEngine::Fingerprint GDerivationEngine::FingerprintOf(GObject* object) {
  if (object->Is<GPoint>()) return PointFingerprint(*static_cast<const GPoint*>(object));
  if (object->Is<GData>()) {
    const GData* d = static_cast<const GData*>(object);
    return {std::bit_cast<std::uint64_t>(d->GetValue()), d->HasError() ? 1u : 0u};
  }
  FingerprintExchange fx;
  object->Serialize(fx);
  return {fx.Hash(), 2};
}

// Pending notes are dropped with the graph, since the next build collects everything from the
// layers again and the noted pointers may no longer be valid by then.
void GDerivationEngine::MarkStructureChanged() {
  m_graphValid = false;
  m_added.clear();
  m_changedRecords.clear();
  m_movedResults.clear();
}

void GDerivationEngine::ObjectAdded(GObject* object) {
  if (m_graphValid && object) m_added.push_back(object);
}

// A changed record may read other inputs now, so it must be linked again; a changed result only
// needs its record run again. An object with neither is left to the fingerprint comparison in
// EvaluateChanged.
void GDerivationEngine::ObjectChanged(GObject* object) {
  if (!m_graphValid || !object) return;
  if (object->Is<GSource>()) {
    m_changedRecords.push_back(static_cast<GSource*>(object));
  } else if (GSource* record = object->GetSource()) {
    m_movedResults.push_back(record);
  }
}

void GDerivationEngine::EvaluateFormulas() {
  FormulaPass pass;
  for (const auto& [data, layer] : m_data) pass.EvaluateValue(data, layer);
}

// The slot number lives in the record and can be left over from an earlier graph, so it counts
// only if that place in m_records still holds this very record. Gives -1 for null or an unknown
// record.
int GDerivationEngine::SlotOf(const GSource* record) const {
  const int slot = record ? record->GetEngineSlot() : -1;
  return (slot >= 0 && slot < static_cast<int>(m_records.size()) && m_records[static_cast<size_t>(slot)] == record)
             ? slot
             : -1;
}

void GDerivationEngine::BuildGraph(const std::vector<GLayer*>& layers) {
  MarkStructureChanged();
  m_records.clear();
  m_data.clear();
  std::vector<GData*> values;
  for (GLayer* layer : layers) {
    values.clear();
    layer->CollectOwnedRecordsAndValues(m_records, values);
    for (GData* value : values) m_data.emplace_back(value, layer);
  }
  const int count = static_cast<int>(m_records.size());
  // Every record's slot and inputs, then every input's record, each walk reading its objects in
  // sequence with those of the next entries asked for ahead.
  std::vector<GObject*>& inputs = m_scratch.inputs;
  inputs.clear();
  std::vector<size_t>& firstInput = m_scratch.firstInput;
  firstInput.assign(m_records.size() + 1, 0);
  for (size_t i = 0; i < m_records.size(); ++i) {
    if (i + 2 * kPrefetchAhead < m_records.size()) {
      __builtin_prefetch(m_records[i + 2 * kPrefetchAhead]);
      m_records[i + 2 * kPrefetchAhead]->PrefetchSlot();
    }
    if (i + kPrefetchAhead < m_records.size()) m_records[i + kPrefetchAhead]->PrefetchInputs();
    GSource* record = m_records[i];
    record->SetEngineSlot(static_cast<int>(i));
    firstInput[i] = inputs.size();
    record->CollectInputs(inputs);
  }
  firstInput[m_records.size()] = inputs.size();
  std::vector<GSource*>& sources = m_scratch.sources;
  sources.assign(inputs.size(), nullptr);
  auto takeSource = [&](size_t k) {
    GObject* input = inputs[k];
    if (!input) return;
    sources[k] = input->GetSource();
    if (sources[k]) sources[k]->PrefetchSlot();
  };
  for (size_t k = 0; k < std::min(inputs.size(), kPrefetchAhead); ++k) takeSource(k);
  // Edges parent -> child in one array, grouped by parent (counting sort), so that the walk
  // below reads memory in order instead of chasing a vector per record.
  std::vector<std::pair<int, int>>& edges = m_scratch.edges;
  edges.clear();
  std::vector<std::pair<int, int>>& watchReads = m_scratch.watchReads;  // (entry, reader)
  watchReads.clear();
  std::vector<int>& indegree = m_scratch.indegree;
  indegree.assign(m_records.size(), 0);
  m_watched.clear();
  m_watchedObjects.clear();
  for (int i = 0; i < count; ++i) {
    for (size_t k = firstInput[static_cast<size_t>(i)]; k < firstInput[static_cast<size_t>(i) + 1]; ++k) {
      if (k + 2 * kPrefetchAhead < inputs.size()) __builtin_prefetch(inputs[k + 2 * kPrefetchAhead]);
      if (k + kPrefetchAhead < inputs.size()) takeSource(k + kPrefetchAhead);
      if (!inputs[k]) continue;
      const int parent = SlotOf(sources[k]);
      if (parent < 0) {
        watchReads.emplace_back(static_cast<int>(EntryOf(inputs[k]) - m_watched.data()), i);
        continue;
      }
      if (parent == i) continue;
      edges.emplace_back(parent, i);
      ++indegree[static_cast<size_t>(i)];
    }
  }
  // Each entry's readers, in one allocation of its own.
  std::vector<int>& readCount = m_scratch.counts;
  readCount.assign(m_watched.size(), 0);
  for (const auto& [watch, reader] : watchReads) ++readCount[static_cast<size_t>(watch)];
  for (size_t w = 0; w < m_watched.size(); ++w) m_watched[w].readers.reserve(static_cast<size_t>(readCount[w]));
  for (const auto& [watch, reader] : watchReads) m_watched[static_cast<size_t>(watch)].readers.push_back(reader);
  m_firstChild.assign(m_records.size() + 1, 0);
  for (const auto& e : edges) ++m_firstChild[static_cast<size_t>(e.first) + 1];
  for (int i = 0; i < count; ++i) m_firstChild[static_cast<size_t>(i) + 1] += m_firstChild[static_cast<size_t>(i)];
  m_children.assign(edges.size(), 0);
  std::vector<int>& fill = m_scratch.counts;
  fill.assign(m_firstChild.begin(), m_firstChild.end() - 1);
  for (const auto& e : edges) m_children[static_cast<size_t>(fill[static_cast<size_t>(e.first)]++)] = e.second;
  m_addedChildren.clear();
  // Kahn's algorithm: records left over lie on a cycle and are never evaluated. A stack of
  // ready records keeps the walk inside one chain of derived pieces.
  m_order.clear();
  m_order.reserve(m_records.size());
  m_position.assign(m_records.size(), -1);
  std::vector<int>& ready = m_scratch.ready;
  ready.clear();
  for (int i = count - 1; i >= 0; --i) {
    if (indegree[static_cast<size_t>(i)] == 0) ready.push_back(i);
  }
  while (!ready.empty()) {
    const int r = ready.back();
    ready.pop_back();
    m_position[static_cast<size_t>(r)] = static_cast<int>(m_order.size());
    m_order.push_back(m_records[static_cast<size_t>(r)]);
    ForEachChild(r, [&](int c) {
      if (--indegree[static_cast<size_t>(c)] == 0) ready.push_back(c);
    });
  }
  m_cyclic.clear();
  for (int i = 0; i < count; ++i) {
    if (indegree[static_cast<size_t>(i)] > 0) m_cyclic.push_back(m_records[static_cast<size_t>(i)]);
  }
  m_pending.assign(m_records.size(), 1);
  m_droppedSlots = 0;
  m_graphValid = true;
}

// Visits the packed range from the last build, then the edges added since. The packed array cannot
// grow in the middle, which is why later edges live in a map by parent slot. A child may be
// visited more than once.
template <class Visit>
void GDerivationEngine::ForEachChild(int slot, Visit visit) const {
  for (int k = m_firstChild[static_cast<size_t>(slot)]; k < m_firstChild[static_cast<size_t>(slot) + 1]; ++k) {
    visit(m_children[static_cast<size_t>(k)]);
  }
  auto added = m_addedChildren.find(slot);
  if (added == m_addedChildren.end()) return;
  for (int c : added->second) visit(c);
}

void GDerivationEngine::AddChild(int parent, int child) { m_addedChildren[parent].push_back(child); }

// Gives slots to the records that came with an added object: itself, the one that made it, and for
// a piece those of everything its layers own. Linking is left to LinkInputs.
void GDerivationEngine::TakeInAdded(GObject* object, std::vector<int>& fresh) {
  auto takeRecord = [&](GSource* record) {
    // An object and its record are often both reported as added; the second finds the slot already
    // set.
    if (!record || SlotOf(record) >= 0) return;
    record->SetEngineSlot(static_cast<int>(m_records.size()));
    m_records.push_back(record);
    // Repeating the last offset gives the new slot an empty range and keeps the array one longer
    // than m_records.
    m_firstChild.push_back(m_firstChild.back());  // no children in the built array
    m_position.push_back(-1);
    m_pending.push_back(1);
    fresh.push_back(record->GetEngineSlot());
  };
  auto take = [&](GObject* o, GLayer* layer) {
    if (o->Is<GSource>()) {
      takeRecord(static_cast<GSource*>(o));
    } else if (o->Is<GData>()) {
      m_data.emplace_back(static_cast<GData*>(o), layer);
    }
    takeRecord(o->GetSource());
  };
  if (object->Is<GPattern>()) {
    std::vector<GLayer*> inner;
    static_cast<GPattern*>(object)->CollectLayers(inner);
    for (GLayer* layer : inner) layer->ForEachOwned([&](GObject* o) { take(o, layer); });
  }
  take(object, object->GetOwnerLayer());
}

std::vector<int> GDerivationEngine::LinkInputs(int slot) {
  std::vector<GObject*> inputs;
  m_records[static_cast<size_t>(slot)]->CollectInputs(inputs);
  std::vector<int> parents;
  for (GObject* input : inputs) {
    if (!input) continue;
    const int parent = SlotOf(input->GetSource());
    if (parent < 0) {
      Watch(input, slot);
    } else if (parent != slot) {
      AddChild(parent, slot);
      parents.push_back(parent);
    }
  }
  return parents;
}

bool GDerivationEngine::ApplyChanges() {
  std::vector<int> fresh;
  // Every added object gets its slot before any is linked, so new records that read one another
  // are joined by edges whatever order they were reported in.
  for (GObject* object : m_added) TakeInAdded(object, fresh);
  m_added.clear();
  std::vector<std::vector<int>> freshParents;
  for (int slot : fresh) freshParents.push_back(LinkInputs(slot));
  // A changed record keeps its place when everything it now reads comes before it.
  for (GSource* record : m_changedRecords) {
    const int slot = SlotOf(record);
    // A record taken in just above has no position yet, and is already linked and pending.
    if (slot < 0 || m_position[static_cast<size_t>(slot)] < 0) continue;
    m_pending[static_cast<size_t>(slot)] = 1;
    for (int parent : LinkInputs(slot)) {
      const int before = m_position[static_cast<size_t>(parent)];
      // With the record at position 7, a parent at 4 is fine; one at 9, or one not placed, would
      // be evaluated too late. False makes the caller rebuild, which also discards the partial
      // edits made here.
      if (before < 0 || before > m_position[static_cast<size_t>(slot)]) return false;
    }
  }
  m_changedRecords.clear();
  for (GSource* record : m_movedResults) {
    const int slot = SlotOf(record);
    if (slot >= 0) m_pending[static_cast<size_t>(slot)] = 1;
  }
  m_movedResults.clear();
  return PlaceFresh(fresh, freshParents);
}

// New records go after every placed one, in an order of their own (Kahn again, over the
// edges between them).
bool GDerivationEngine::PlaceFresh(const std::vector<int>& fresh, const std::vector<std::vector<int>>& parents) {
  std::unordered_map<int, int> waiting;  // fresh slot -> fresh parents not yet placed
  for (size_t k = 0; k < fresh.size(); ++k) {
    int unplaced = 0;
    // A parent on a cycle has no position either. It is never placed, so the count stays above
    // zero and the function ends with false.
    for (int parent : parents[k]) unplaced += m_position[static_cast<size_t>(parent)] < 0 ? 1 : 0;
    waiting[fresh[k]] = unplaced;
  }
  std::vector<int> ready;
  for (auto it = fresh.rbegin(); it != fresh.rend(); ++it) {
    if (waiting[*it] == 0) ready.push_back(*it);
  }
  size_t placed = 0;
  while (!ready.empty()) {
    const int r = ready.back();
    ready.pop_back();
    m_position[static_cast<size_t>(r)] = static_cast<int>(m_order.size());
    m_order.push_back(m_records[static_cast<size_t>(r)]);
    ++placed;
    ForEachChild(r, [&](int c) {
      // Only new records have an entry; a child that was placed earlier keeps its position.
      auto it = waiting.find(c);
      if (it != waiting.end() && --it->second == 0) ready.push_back(c);
    });
  }
  return placed == fresh.size();
}

void GDerivationEngine::PrefetchValue(const Watched& watched) {
  if (watched.point) {
    __builtin_prefetch(&watched.point->x);
    __builtin_prefetch(&watched.point->y);
  } else if (watched.object) {
    __builtin_prefetch(watched.object);
  }
}

bool GDerivationEngine::Refresh(Watched& watched) {
  const Fingerprint now = watched.point ? PointFingerprint(*watched.point) : FingerprintOf(watched.object);
  if (now == watched.value) return false;
  watched.value = now;
  return true;
}

void GDerivationEngine::Evaluate(GSource* record, Report& report) {
  record->Update();
  ++report.evaluated;
  if (record->GetStatus() != GSourceStatus::Ok) ++report.failed;
}

// Evaluates the seeds and everything downstream of them. The first loop only gathers slots, in no
// useful order; sorting by position then puts each record after those it reads. Duplicate seeds
// are harmless.
GDerivationEngine::Report GDerivationEngine::EvaluateFrom(std::vector<int> seeds) {
  std::vector<char> reached(m_records.size(), 0);
  std::vector<int> affected;
  while (!seeds.empty()) {
    const int r = seeds.back();
    seeds.pop_back();
    if (reached[static_cast<size_t>(r)]) continue;
    reached[static_cast<size_t>(r)] = 1;
    affected.push_back(r);
    ForEachChild(r, [&](int c) { seeds.push_back(c); });
  }
  // Records on a cycle have no position and stay unevaluated.
  std::erase_if(affected, [this](int r) { return m_position[static_cast<size_t>(r)] < 0; });
  std::sort(affected.begin(), affected.end(),
            [this](int a, int b) { return m_position[static_cast<size_t>(a)] < m_position[static_cast<size_t>(b)]; });
  Report report;
  for (int r : affected) {
    m_pending[static_cast<size_t>(r)] = 0;
    Evaluate(m_records[static_cast<size_t>(r)], report);
  }
  report.cyclic = static_cast<int>(m_cyclic.size());
  m_last = report;
  return report;
}

GDerivationEngine::Report GDerivationEngine::EvaluateAll(const std::vector<GLayer*>& layers) {
  BuildGraph(layers);
  EvaluateFormulas();
  Report report;
  for (size_t i = 0; i < m_order.size(); ++i) {
    if (i + 3 < m_order.size()) {
      __builtin_prefetch(m_order[i + 3]);
      m_order[i + 3]->PrefetchSlot();
    }
    if (i + 2 < m_order.size()) m_order[i + 2]->PrefetchInputs();
    if (i + 1 < m_order.size()) m_order[i + 1]->PrefetchParentsAndResult();
    Evaluate(m_order[i], report);
  }
  std::fill(m_pending.begin(), m_pending.end(), 0);
  report.cyclic = static_cast<int>(m_cyclic.size());
  m_last = report;
  return report;
}

GDerivationEngine::Report GDerivationEngine::EvaluateChanged(const std::vector<GLayer*>& layers) {
  if (!m_graphValid || !ApplyChanges()) return EvaluateAll(layers);
  EvaluateFormulas();
  std::vector<int> seeds;
  for (size_t r = 0; r < m_pending.size(); ++r) {
    if (m_pending[r]) seeds.push_back(static_cast<int>(r));
  }
  // Every watched value is compared: those of the next entries are asked for ahead.
  for (size_t k = 0; k < m_watched.size(); ++k) {
    if (k + kPrefetchAhead < m_watched.size()) PrefetchValue(m_watched[k + kPrefetchAhead]);
    Watched& w = m_watched[k];
    if (w.object && Refresh(w)) seeds.insert(seeds.end(), w.readers.begin(), w.readers.end());
  }
  return EvaluateFrom(std::move(seeds));
}

void GDerivationEngine::Prepare(const std::vector<GLayer*>& layers) {
  if (!m_graphValid || !ApplyChanges()) BuildGraph(layers);
}

GDerivationEngine::Report GDerivationEngine::EvaluateDependents(GObject* changed,
                                                                const std::vector<GLayer*>& layers) {
  Prepare(layers);
  std::vector<int> seeds;
  const bool value = changed && changed->Is<GData>();
  if (value) EvaluateFormulas();  // formulas may read the value
  if (const int source = changed ? SlotOf(changed->GetSource()) : -1; source >= 0) {
    ForEachChild(source, [&](int c) { seeds.push_back(c); });
  }
  if (value) {
    for (Watched& w : m_watched) {
      if (!w.object) continue;
      if (w.object == changed) {
        Refresh(w);
        seeds.insert(seeds.end(), w.readers.begin(), w.readers.end());
      } else if (w.object->Is<GData>() && Refresh(w)) {
        seeds.insert(seeds.end(), w.readers.begin(), w.readers.end());
      }
    }
  } else if (Watched* w = changed ? FindWatched(changed) : nullptr) {
    // A dragged point is read by a few records of a large document: its entry is the one the
    // point names.
    Refresh(*w);
    seeds.insert(seeds.end(), w->readers.begin(), w->readers.end());
  }
  return EvaluateFrom(std::move(seeds));
}

GDerivationEngine::Watched* GDerivationEngine::FindWatched(const GObject* object) {
  const int watch = object->GetEngineWatch();
  if (watch < 0 || watch >= static_cast<int>(m_watched.size())) return nullptr;
  return m_watchedObjects[static_cast<size_t>(watch)] == object ? &m_watched[static_cast<size_t>(watch)] : nullptr;
}

GDerivationEngine::Watched* GDerivationEngine::EntryOf(GObject* input) {
  if (Watched* w = FindWatched(input)) return w;
  const GPoint* point = input->Is<GPoint>() ? static_cast<const GPoint*>(input) : nullptr;
  input->SetEngineWatch(static_cast<int>(m_watched.size()));
  m_watched.push_back({input, point, point ? PointFingerprint(*point) : FingerprintOf(input), {}});
  m_watchedObjects.push_back(input);
  return &m_watched.back();
}

void GDerivationEngine::Watch(GObject* input, int reader) { EntryOf(input)->readers.push_back(reader); }

// Walks from the record's inputs up through the records that made them, looking for the record's
// own result. If R makes P and is to read Q, and Q's record reads P, the walk goes Q, P and
// answers true. It needs no graph, and the visited set ends it even when a cycle already exists.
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
    // The insertion is also the guard: an object enters the lists and the queue once, even when
    // objects refer to each other.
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
      // The record can live without what has gone so far, but more may go later, so this is
      // provisional and asked again below.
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
    // Iterates over a copy because the loop erases from the set. If a record can lose either of
    // two inputs but not both, it passes while one is gone; once the second goes it is doomed, and
    // progress sends the outer loop round to expand it.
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

// Lists what DeleteWithDependents would remove, objects before records, and changes nothing.
std::vector<GObject*> GDerivationEngine::CollectDeletion(GObject* object, const std::vector<GLayer*>& layers) {
  Closure c = ComputeClosure(object, layers);
  std::vector<GObject*> list = c.objects;
  list.insert(list.end(), c.records.begin(), c.records.end());
  return list;
}

std::unordered_set<const GObject*> GDerivationEngine::DeleteWithDependents(GObject* object,
                                                                        const std::vector<GLayer*>& layers,
                                                                        const DeletionListener& beforeDeleting) {
  // The graph outlives the deletion when it takes in every change reported before it and holds
  // no cycle (a deletion may break one, which only a new build sees).
  const bool keepGraph = m_graphValid && ApplyChanges() && m_cyclic.empty();
  Closure c = ComputeClosure(object, layers);
  if (beforeDeleting) beforeDeleting(c.gone);
  // The gone records' slots and the added edges that lead to them, read while they live.
  std::vector<int> goneSlots;
  std::vector<std::pair<int, int>> goneEdges;
  std::vector<GObject*> inputs;
  for (GSource* record : c.records) {
    const int slot = keepGraph ? SlotOf(record) : -1;
    if (slot < 0) continue;
    goneSlots.push_back(slot);
    inputs.clear();
    record->CollectInputs(inputs);
    for (GObject* input : inputs) {
      const int parent = input ? SlotOf(input->GetSource()) : -1;
      if (parent >= 0 && parent != slot) goneEdges.emplace_back(parent, slot);
    }
  }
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
  MarkStructureChanged();  // the layers' detaches reported it already
  if (keepGraph) ForgetDeleted(goneSlots, goneEdges, c);
  return c.gone;
}

void GDerivationEngine::ForgetDeleted(const std::vector<int>& goneSlots, const std::vector<std::pair<int, int>>& goneEdges,
                                      const Closure& closure) {
  // A gone record keeps its slot, empty and without a position: edges that still lead to it
  // are passed over like those to a record on a cycle.
  std::vector<char> unlinked(m_records.size(), 0);
  for (int slot : goneSlots) {
    m_records[static_cast<size_t>(slot)] = nullptr;
    m_position[static_cast<size_t>(slot)] = -1;
    m_pending[static_cast<size_t>(slot)] = 0;
    unlinked[static_cast<size_t>(slot)] = 1;
  }
  // Surviving records forget the children they gained since the build and lost now; a dropped
  // slot stays until the next build, which comes once there are more of them than records.
  for (const auto& [parent, child] : goneEdges) {
    auto added = m_addedChildren.find(parent);
    if (added == m_addedChildren.end()) continue;
    std::erase(added->second, child);
    if (added->second.empty()) m_addedChildren.erase(added);
  }
  m_droppedSlots += goneSlots.size();
  // A record that dropped inputs links what it still reads on the next pass, as an edited one.
  for (GSource* record : closure.dropping) {
    if (const int slot = SlotOf(record); slot >= 0) {
      unlinked[static_cast<size_t>(slot)] = 1;
      m_changedRecords.push_back(record);
    }
  }
  // Only gone and dropping records read a gone input, so an entry of a gone object loses every
  // reader here and forgets its object.
  for (size_t k = 0; k < m_watched.size(); ++k) {
    Watched& w = m_watched[k];
    if (!w.object) continue;
    std::erase_if(w.readers, [&](int reader) { return unlinked[static_cast<size_t>(reader)] != 0; });
    if (w.readers.empty()) {
      w.object = nullptr;
      w.point = nullptr;
      m_watchedObjects[k] = nullptr;
    }
  }
  std::erase_if(m_data, [&](const auto& value) { return closure.gone.count(value.first) > 0; });
  m_graphValid = m_droppedSlots <= kDroppedSlotsKept || m_droppedSlots <= m_records.size() - m_droppedSlots;
}
