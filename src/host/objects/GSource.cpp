/*
 * Links a computed result object to the parents and values it is made from. SetObject keeps the
 * two-way link between record and result, and the editing methods call Changed after touching the
 * inputs. Update checks that the result and every collected input exist before it runs Compute,
 * recording a status when they do not. After loading, AfterLoad restores the link from result to
 * record, and Validate describes the first fault it finds as text.
 */
#include "host/objects/GSource.h"

#include <algorithm>
#include <string>

#include "host/objects/GData.h"
#include "host/objects/GFieldExchange.h"

VEXA_IMPLEMENT_CLASS(GSource, GObject)

GSource::GSource(GObject* result) { SetObject(result); }

// The result is not touched: it may already be gone when a layer deletes its contents. Code
// that deletes a record but keeps its result calls SetObject(nullptr) first.
GSource::~GSource() = default;

void GSource::SetObject(GObject* result) {
  // The old result is released only if it still names this record; another record may have taken
  // it over since, and that link must survive.
  if (m_pObject && m_pObject->GetSource() == this) m_pObject->SetSource(nullptr);
  m_pObject = result;
  if (m_pObject) m_pObject->SetSource(this);
  Changed();
}

void GSource::AddSrc(GObject* parent) {
  m_parents.push_back(parent);
  Changed();
}

void GSource::RemoveAllSrc() {
  m_parents.clear();
  Changed();
}

GObject* GSource::GetAtSrc(int i) const {
  if (i < 0 || i >= GetSrcCount()) return nullptr;
  return m_parents[static_cast<size_t>(i)];
}

void GSource::SetAtSrc(int i, GObject* parent) {
  if (i >= 0 && i < GetSrcCount()) m_parents[static_cast<size_t>(i)] = parent;
  Changed();
}

void GSource::InsertSrcAt(int i, GObject* parent) {
  // Out-of-range positions are pulled to the nearest end: with three parents, 99 appends and -1
  // inserts at the front.
  i = std::clamp(i, 0, GetSrcCount());
  m_parents.insert(m_parents.begin() + i, parent);
  Changed();
}

void GSource::RemoveSrcAt(int i) {
  if (i >= 0 && i < GetSrcCount()) m_parents.erase(m_parents.begin() + i);
  Changed();
}

int GSource::FindSrc(const GObject* parent) const {
  auto it = std::find(m_parents.begin(), m_parents.end(), parent);
  return it == m_parents.end() ? -1 : static_cast<int>(it - m_parents.begin());
}

GData* GSource::GetAtData(int i) const {
  if (i < 0 || i >= GetDataCount()) return nullptr;
  GObject* value = m_data[static_cast<size_t>(i)];
  // A null entry and an entry of another class both give null, which Validate relies on to report
  // either one.
  return value && value->Is<GData>() ? static_cast<GData*>(value) : nullptr;
}

void GSource::AddData(GData* value) {
  m_data.push_back(value);
  Changed();
}

void GSource::Update() {
  if (!m_pObject) {
    SetStatus(GSourceStatus::MissingParent, "record has no result object");
    return;
  }
  std::vector<GObject*> inputs;
  CollectInputs(inputs);
  if (std::find(inputs.begin(), inputs.end(), nullptr) != inputs.end()) {
    SetStatus(GSourceStatus::MissingParent, "a parent of the record is gone");
    return;
  }
  // The status is reset before Compute, so a status that Compute sets itself is not overwritten.
  SetStatus(GSourceStatus::Ok);
  Compute();
}

// Parents come first, then values; Update treats a null in either group as a missing parent.
void GSource::CollectInputs(std::vector<GObject*>& inputs) const {
  inputs.insert(inputs.end(), m_parents.begin(), m_parents.end());
  inputs.insert(inputs.end(), m_data.begin(), m_data.end());
}


void GSource::SetStatus(GSourceStatus status, const CString& text) {
  m_status = status;
  m_statusText = text;
}

void GSource::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  fx.Reference("result", m_pObject);
  fx.References("parents", m_parents);
  fx.References("values", m_data);
}

// Serialize fills m_pObject directly instead of through SetObject, so the result's link back is
// made here, which needs the references to be resolved first.
void GSource::AfterLoad() {
  if (m_pObject) m_pObject->SetSource(this);
}

int GSource::GetPleatPoints(GPoint**, GPoint**, GPoint**, GPoint**) const { return 0; }
int GSource::GetPleatPointsAt(GPoint**, GPoint**, GPoint**, GPoint**, int) const { return 0; }
bool GSource::CanDropInputs(const std::unordered_set<const GObject*>&) const { return false; }
void GSource::DropInputs(const std::unordered_set<const GObject*>&) {}

CString GSource::Validate() const {
  if (!m_pObject) return Fault("result", "a record needs a result object");
  // Ruling out records as results keeps records from being chained through their result objects.
  if (m_pObject->Is<GSource>()) return Fault("result", "a record cannot be the result of another");
  CString fault = ValidateParents([](const GObject* p) { return p != nullptr; }, "no object");
  if (!fault.IsEmpty()) return fault;
  for (int i = 0; i < GetDataCount(); ++i) {
    if (!GetAtData(i)) return Fault("values", i, "not a value");
  }
  return CString();
}

// Stops at the first parent the predicate refuses. The predicate is a plain function pointer, so a
// lambda passed here cannot capture anything.
CString GSource::ValidateParents(bool (*accepted)(const GObject*), const char* problem) const {
  for (int i = 0; i < GetSrcCount(); ++i) {
    if (!accepted(m_parents[static_cast<size_t>(i)])) return Fault("parents", i, problem);
  }
  return CString();
}

CString GSource::Fault(const char* key, int index, const char* problem) {
  // Index 2 of "parents" with the problem "no object" reads "parents[2]: no object".
  return CString(std::string(key) + "[" + std::to_string(index) + "]: " + problem);
}

CString GSource::Fault(const char* key, const char* problem) { return CString(std::string(key) + ": " + problem); }
