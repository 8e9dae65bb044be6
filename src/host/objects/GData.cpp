/*
 * Stores a number or a formula together with the last good result and an error text. Every new
 * value passes RangeFault before it reaches m_value; a refused one only sets the error, so readers
 * of the value go on with the old number. SetData sorts typed text into number or formula, and
 * Evaluate recomputes a formula once names can be resolved. The optional table is owned by the
 * value and travels through Serialize as a flat list of pairs.
 */
#include "host/objects/GData.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include "host/objects/GFieldExchange.h"
#include "host/objects/GFormulaEvaluator.h"
#include "host/objects/GUnitSettings.h"

VEXA_IMPLEMENT_CLASS(GData, GObject)

namespace {
// A whole text that is one finite number.
bool ParseNumber(const std::string& text, double& value) {
  size_t begin = text.find_first_not_of(" \t");
  size_t end = text.find_last_not_of(" \t");
  if (begin == std::string::npos) return false;
  const char* first = text.data() + begin;
  const char* last = text.data() + end + 1;
  auto [ptr, ec] = std::from_chars(first, last, value);
  // The number must use up the whole trimmed text: "12cm" stops at the c and is left to be read as
  // a formula. The finite test is needed because from_chars also accepts "inf" and "nan".
  return ec == std::errc() && ptr == last && std::isfinite(value);
}

bool InRange(double value) { return std::isfinite(value) && std::abs(value) <= GData::kMaxMagnitude; }

// "not a finite number" or "beyond ±1e+09" for a value out of range, else empty.
CString RangeFault(double value) {
  if (!std::isfinite(value)) return "not a finite number";
  if (InRange(value)) return CString();
  char text[48];
  std::snprintf(text, sizeof text, "beyond \u00b1%g", GData::kMaxMagnitude);
  return CString(text);
}
}  // namespace

GData::GData(const CString& name, int type) : m_type(type) { SetName(name); }

GData::GData(const GData& other)
    : GObject(other),
      m_type(other.m_type),
      m_value(other.m_value),
      m_formula(other.m_formula),
      m_error(other.m_error),
      m_table(other.m_table ? std::make_unique<GData2Array>(*other.m_table) : nullptr) {}

GData& GData::operator=(const GData& other) {
  if (this == &other) return *this;
  GObject::operator=(other);
  m_type = other.m_type;
  m_value = other.m_value;
  m_formula = other.m_formula;
  m_error = other.m_error;
  m_table = other.m_table ? std::make_unique<GData2Array>(*other.m_table) : nullptr;
  return *this;
}

void GData::SetValue(double value) {
  // A refused number such as 2e9 also leaves an existing formula in place; only an accepted one
  // clears it.
  if (const CString fault = RangeFault(value); !fault.IsEmpty()) {
    m_error = fault;
    return;
  }
  m_value = value;
  m_formula.Empty();
  m_error.Empty();
}

void GData::SetUserValue(double value) {
  // Only lengths depend on the user's unit, and the range check applies to the converted number.
  SetValue(m_type == DATA_LENGTH ? value * GUnitSettings::CurrentLengthFactor() : value);
}

BOOL GData::SetData(const CString& text) {
  double number = 0.0;
  if (ParseNumber(text.str(), number)) {
    // TRUE says that the text was taken, not that it gave a value: a number out of range still
    // returns TRUE, so callers look at HasError.
    SetValue(number);
    return TRUE;
  }
  if (text.str().find_first_not_of(" \t") == std::string::npos) {
    m_error = "empty value";
    return FALSE;
  }
  m_formula = text;
  Evaluate(nullptr);
  return TRUE;
}

CString GData::GetData() const {
  if (IsFormula()) return m_formula;
  char buffer[64];
  // Seventeen significant digits let a double be read back exactly, at the price of 0.1 showing as
  // 0.10000000000000001.
  std::snprintf(buffer, sizeof buffer, "%.17g", m_value);
  return CString(buffer);
}

bool GData::Evaluate(const GDataResolver* resolver) {
  // A plain number has nothing to recompute, but an earlier refusal still counts as a failure
  // until a good value is set.
  if (!IsFormula()) return !HasError();
  const GFormulaResult result = GFormulaEvaluator::Evaluate(m_formula, resolver);
  if (!result.ok) {
    m_error = result.error;
    return false;
  }
  if (const CString fault = RangeFault(result.value); !fault.IsEmpty()) {
    m_error = fault;
    return false;
  }
  m_value = result.value;
  m_error.Empty();
  return true;
}

GData2Array* GData::CreateRelData(int entries) {
  // Replaces any existing table, so pointers obtained earlier from GetRelData become invalid.
  m_table = std::make_unique<GData2Array>();
  m_table->SetSize(entries);
  return m_table.get();
}

bool GData::IsFinite() const {
  if (!std::isfinite(m_value)) return false;
  if (m_table) {
    for (const GData2& e : *m_table) {
      if (!std::isfinite(e.GetValue(0)) || !std::isfinite(e.GetValue(1))) return false;
    }
  }
  return true;
}

CString GData::Validate() const {
  if (const CString fault = RangeFault(m_value); !fault.IsEmpty()) return "value: " + fault.str();
  if (m_table) {
    for (const GData2& e : *m_table) {
      for (int i = 0; i < 2; ++i) {
        if (const CString fault = RangeFault(e.GetValue(i)); !fault.IsEmpty()) return "table: " + fault.str();
      }
    }
  }
  return CString();
}

void GData::Serialize(GFieldExchange& fx) {
  GObject::Serialize(fx);
  fx.Integer("type", m_type);
  fx.Number("value", m_value);
  fx.Text("formula", m_formula);
  // Three entries are written as six numbers, value 0 and value 1 of each in turn. The list is
  // also exchanged without a table, as an empty one, so the field order stays fixed.
  std::vector<double> table;
  if (!fx.IsLoading() && m_table) {
    for (const GData2& e : *m_table) {
      table.push_back(e.GetValue(0));
      table.push_back(e.GetValue(1));
    }
  }
  fx.Numbers("table", table);
  if (fx.IsLoading()) {
    // Loading discards the old table first, and an empty list leaves none. Halving the size
    // ignores an unpaired last number: seven numbers make three entries.
    m_table.reset();
    if (!table.empty()) {
      GData2Array* t = CreateRelData(static_cast<int>(table.size() / 2));
      for (int i = 0; i < t->GetSize(); ++i) {
        GData2 entry(static_cast<int>(m_type));
        entry.SetValue(0, table[2 * i]);
        entry.SetValue(1, table[2 * i + 1]);
        t->SetAt(i, entry);
      }
    }
  }
}
