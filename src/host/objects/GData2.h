// One entry of a per-size increment table: two values (X and Y increments) and a data type.
#pragma once

class GData2 {
 public:
  GData2() = default;
  explicit GData2(int type) : m_type(type) {}
  double GetValue(int i) const { return (i == 0 || i == 1) ? m_values[i] : 0.0; }
  void SetValue(int i, double v) {
    if (i == 0 || i == 1) m_values[i] = v;
  }
  int GetType() const { return m_type; }

 private:
  int m_type = 4;
  double m_values[2] = {0.0, 0.0};
};
