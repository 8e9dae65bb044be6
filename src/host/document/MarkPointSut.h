// The grading rule of one point of a piece: the point, the direction of the rule's X axis and
// the X and Y increments per size step along the rule's axes (the Y axis is the X axis turned
// a quarter turn counter-clockwise). Rules live in the piece's GMarkData; see docs/grading.md.
#pragma once
#include "host/objects/GData.h"

class GDataResolver;
class GFieldExchange;
class GObject;
class GPoint;

class MarkPointSut {
 public:
  // Length of the axis handles the grading tools draw and grab, in centimetres.
  static constexpr double kAxisHandleLength = 4.0;
  // What Paste does with one increment. The option word holds the mode of the X increment
  // in its low 16 bits and that of the Y increment in its high 16 bits; unknown modes keep.
  enum PasteMode { PASTE_KEEP = 0, PASTE_TAKE = 1, PASTE_MIRROR = 2, PASTE_SCALE = 3 };
  // Both increments taken unchanged (65537).
  static constexpr unsigned long kPasteBoth = (PASTE_TAKE << 16) | PASTE_TAKE;

  // No point, axis angle 0, both increments 0 (lengths named "dx" and "dy").
  MarkPointSut();
  MarkPointSut(const MarkPointSut& other) = default;
  MarkPointSut& operator=(const MarkPointSut& other) = default;

  GPoint* GetPoint() const;
  void SetPoint(GPoint* point);
  // Direction of the X axis, radians counter-clockwise (the unit of GMath). The record keeps
  // it in degrees, the unit of the file, so that saving and loading (and undo) give back the
  // very angle set, to the last bit.
  double GetAngle() const;
  void SetAngle(double angle);
  GData* GetDataX() { return &m_dataX; }
  GData* GetDataY() { return &m_dataY; }
  const GData* GetDataX() const { return &m_dataX; }
  const GData* GetDataY() const { return &m_dataY; }

  // Ends of the X and Y axis handles, kAxisHandleLength from the point along each axis.
  void GetAxisHandles(double& xx, double& xy, double& yx, double& yy) const;
  // The same with the X axis turned to `angle` (a rotation under way).
  void GetAxisHandlesAt(double angle, double& xx, double& xy, double& yx, double& yy) const;
  // How far the point moves from the base size (index `base`) to size index `size`: the
  // increments of every size step in between, along the rule's axes. A per-size table on the
  // X increment gives the step from size k to size k + 1 in entry k; steps it lacks take the
  // single increments.
  void GetShift(int size, int base, double& dx, double& dy) const;
  // The step from size k to size k + 1 along the rule's axes: entry k of the per-size table,
  // or the single increments where the table has no entry k.
  void GetStep(int k, double& ax, double& ay) const;
  // Takes the grading of `source` over under the option word (PasteMode per increment) and
  // `factor` (the multiplier of PASTE_SCALE). Any taken increment also takes the axis angle.
  void Paste(const MarkPointSut* source, unsigned long options, double factor);

  // Recomputes formula increments with names bound through the resolver.
  void Evaluate(const GDataResolver* resolver);
  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored angle or increments ("angle: not finite"), or empty.
  CString Validate() const;

 private:
  // The per-size table a paste leaves (false when neither record has one).
  bool PastedTable(const MarkPointSut& source, int modeX, int modeY, double factor, GData2Array& table) const;

  GObject* m_pPoint = nullptr;  // a GPoint; a GObject slot so that loaders can fill it
  double m_degrees = 0.0;
  GData m_dataX;
  GData m_dataY;
};
