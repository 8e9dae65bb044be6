// A grading net of a piece: two points of the piece span a line, the net lies on one side of
// it (the side of GMath::Direct's sign) and its lines run parallel and square to that line at
// a spacing, over the part of the piece on that side (docs/grading.md, Grading nets). Create
// builds the lines from the piece as it is then; they stay as built until the next Create.
// Nets live in the piece's GNetDataArray.
#pragma once
#include <utility>
#include <vector>

#include "host/objects/GData.h"

class GDC;
class GFieldExchange;
class GObject;
class GPattern;
class GPoint;

class GNetData {
 public:
  // A net that would need more lines than this (a spacing far below the piece's size) is built
  // empty.
  static constexpr int kMaxLines = 2000;
  static constexpr double kDefaultSpacing = 5.0;

  // No points, the left side, the spacing kDefaultSpacing cm (a length named "spacing").
  GNetData();
  GNetData(const GNetData& other) = default;
  GNetData& operator=(const GNetData& other) = default;
  virtual ~GNetData();

  void SetPoint(GPoint* first, GPoint* second);
  // The two points, or null (a slot not holding a point).
  GPoint* GetFirst() const;
  GPoint* GetSecond() const;
  // The side: GMath::Direct of the first point, the second and a point of that side (+1 left
  // of first -> second, -1 right; 0 is taken as the left).
  void SetDirect(int side) { m_side = side; }
  int GetDirect() const { return static_cast<int>(m_side); }
  GData GetSpaceData() const { return m_spacing; }
  void SetSpaceData(const GData& spacing);
  const GData* GetSpacing() const { return &m_spacing; }
  static bool IsValidSpacing(double spacing) { return spacing > 0.0; }

  // Builds the net's lines over `piece` (its contour in its own coordinates), the spacing
  // evaluated against the piece's values first.
  void Create(GPattern* piece);
  // The lines as built: x1, y1, x2, y2 for each, in the piece's coordinates.
  const std::vector<double>& GetLines() const { return m_lines; }
  int GetLineCount() const { return static_cast<int>(m_lines.size() / 4); }

  // How far (x, y) lies from the nearest line of the net or the segment between its points.
  double HitDistance(double x, double y) const;
  // The segment between the points and the lines, in the pen selected now; DrawDelete draws
  // the net again marked for deletion.
  void Draw(GDC* gdc) const;
  void DrawDelete(GDC* gdc) const;

  void Serialize(GFieldExchange& fx);
  // What is wrong with the stored net ("second: not a point"), or empty.
  CString Validate() const;

 private:
  // The lines at every multiple of the spacing across and along the line first -> second.
  void AddLines(const std::vector<double>& xs, const std::vector<double>& ys, double spacing);
  // The stretches (s_in, s_out) of the line o + s u as lines of the net, from s = `from` on.
  void AddStretches(double ox, double oy, double ux, double uy,
                    const std::vector<std::pair<double, double>>& stretches, double from);

  GObject* m_first = nullptr;  // GPoints; GObject slots so that loaders can fill them
  GObject* m_second = nullptr;
  long m_side = 1;
  GData m_spacing;
  std::vector<double> m_lines;  // derived: undo snapshots keep them, the file rebuilds them
};
