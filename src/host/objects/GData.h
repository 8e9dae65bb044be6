// A parametric value: a number, or a formula over other named values of its layer. A value
// that cannot be computed keeps its last good number and carries an error a caller can read;
// no NaN or infinity is ever stored, and no number beyond ±kMaxMagnitude, so that geometry
// built from values (a grading increment summed over every size) cannot overflow.
#pragma once
#include <memory>

#include "host/objects/GData2.h"
#include "host/objects/GDataResolver.h"
#include "host/objects/GObject.h"
#include "platform/CArray.h"

enum GDataTypeEnum { DATA_NUMBER = 1, DATA_RATIO = 3, DATA_LENGTH = 4, DATA_ANGLE = 5 };

using GData2Array = CArray<GData2, const GData2&>;

class GData : public GObject {
  VEXA_DECLARE_CLASS(GData)
 public:
  // The largest magnitude of a value (and of a per-size table entry), far beyond any garment.
  static constexpr double kMaxMagnitude = 1e9;

  GData() = default;
  GData(const CString& name, int type);
  GData(const GData& other);
  GData& operator=(const GData& other);

  int GetType() const { return m_type; }
  void SetType(int type) { m_type = type; }
  double GetValue() const { return m_value; }
  // A plain number: clears any formula. A non-finite number or one beyond kMaxMagnitude is
  // refused as an error.
  void SetValue(double value);
  // The value the editor starts from; same as SetValue.
  void InitValue(double value) { SetValue(value); }
  // A value typed in the user's current length unit (lengths) or as it is (other types).
  void SetUserValue(double value);
  // Number text or formula text. Number text sets the value; formula text is kept and
  // evaluated now without names (Evaluate binds them later). FALSE on an empty text.
  BOOL SetData(const CString& text);
  // The formula text, or the number as text when the value is a plain number.
  CString GetData() const;
  BOOL IsFormula() const { return m_formula.IsEmpty() ? FALSE : TRUE; }
  const CString& GetFormula() const { return m_formula; }
  // Recomputes a formula with names bound through the resolver; true when it has a value.
  bool Evaluate(const GDataResolver* resolver);
  bool HasError() const { return !m_error.IsEmpty(); }
  const CString& GetError() const { return m_error; }

  // The per-size increment table, or null.
  GData2Array* GetRelData() const { return m_table.get(); }
  GData2Array* CreateRelData(int entries);
  void RemoveRelData() { m_table.reset(); }

  bool IsFinite() const override;
  // What is wrong with the stored number or table ("value: beyond ±1e+09"), or empty.
  CString Validate() const override;
  void Serialize(GFieldExchange& fx) override;

 private:
  long m_type = DATA_NUMBER;
  double m_value = 0.0;
  CString m_formula;
  CString m_error;
  std::unique_ptr<GData2Array> m_table;
};
