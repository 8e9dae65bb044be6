// A sampled path: x and y arrays in layer coordinates. Curves and outlines are polylines whose
// samples their records compute; a plain polyline is open.
#pragma once
#include <vector>

#include "host/objects/GObject.h"

// A position on a polyline: the segment it lies on, the parameter along that segment and the
// arc length from the first sample.
struct GPolylinePosition {
  int segment = -1;
  double t = 0.0;
  double arc = 0.0;
  double distance = 0.0;  // from the located point to the polyline
};

class GPolyline : public GObject {
  VEXA_DECLARE_CLASS(GPolyline)
 public:
  GPolyline() = default;

  int GetSize() const { return static_cast<int>(m_x.size()); }
  double GetX(int i) const { return m_x.at(static_cast<size_t>(i)); }
  double GetY(int i) const { return m_y.at(static_cast<size_t>(i)); }
  const std::vector<double>& GetXArray() const { return m_x; }
  const std::vector<double>& GetYArray() const { return m_y; }
  void AddPoint(double x, double y);
  void SetPoints(std::vector<double> xs, std::vector<double> ys);
  void RemoveAllPoints();
  // A closed polyline has a segment from its last sample back to its first.
  virtual bool IsClosed() const { return false; }
  int GetSegmentCount() const;

  // Appends to xs, ys the stretch of the polyline between the points nearest to (x1, y1) and
  // to (x2, y2), both included, in that order. On an open polyline the stretch runs backwards
  // when the second lies before the first; on a closed one it runs forwards, wrapping.
  void InterceptPolyline(double x1, double y1, double x2, double y2, std::vector<double>& xs,
                         std::vector<double>& ys) const;
  BOOL PtInPolyline(double x, double y) const;
  // Moves (x, y) onto the nearest point of the polyline; returns the index of its segment.
  int MapPoint(double* x, double* y) const;
  // The point at relative arc length t (0 first sample, 1 end); returns the segment index.
  int MapScalePoint(double* x, double* y, double t, int unused) const;
  // Relative arc length (0..1) of the point of the polyline nearest to (x, y).
  double ScaleOfPoint(double x, double y) const;
  double Length() const;
  void Swap();
  void Rect(double* x1, double* y1, double* x2, double* y2) const;
  // The position nearest to (x, y); segment -1 only on an empty polyline. A point that is not
  // finite (or a polyline with such samples) gives the first sample at an infinite distance.
  GPolylinePosition Locate(double x, double y) const;
  // The nearest point of segment s to (x, y): its parameter t, the segment's length and the
  // distance, as Locate weighs every segment.
  void MeasureSegment(int s, double x, double y, double& t, double& length, double& distance) const;
  // The point at arc length s from the first sample (clamped).
  void PointAtArc(double s, double& x, double& y) const;

  void Move(double dx, double dy) override;
  void Rotate(double cx, double cy, double angle) override;
  void Draw(GDC* gdc) override;
  BOOL PtInRect(double x1, double y1, double x2, double y2) const override;
  double HitDistance(double x, double y) const override;
  bool IsFinite() const override;
  void Serialize(GFieldExchange& fx) override;

 protected:
  void SegmentEnds(int segment, double& ax, double& ay, double& bx, double& by) const;
  // Appends the samples passed when walking from position `from` to position `to`.
  void AppendStretch(const GPolylinePosition& from, const GPolylinePosition& to, bool forward,
                     std::vector<double>& xs, std::vector<double>& ys) const;

  std::vector<double> m_x;
  std::vector<double> m_y;

 private:
  // Drops what is kept about the samples; every change of them goes through the functions
  // above, which call it.
  void SamplesChanged();
  // The arc length from the first sample to the start of each segment, kept until the samples
  // change.
  const std::vector<double>& ArcStarts() const;
  // The arc length from the first sample to parameter t of the segment.
  double ArcAt(int segment, double t) const;
  // Locate's position on a polyline with segments, without its arc length.
  GPolylinePosition Nearest(double x, double y) const;
  // Sets the arc length of a position Nearest found (one of a point that is not finite keeps 0).
  void AddArc(GPolylinePosition& position) const;
  // Whether `to` lies at an arc length no smaller than `from`'s, as Locate's lengths compare;
  // measures the lengths only where the order of the positions does not tell.
  bool ArcNotBefore(GPolylinePosition& from, GPolylinePosition& to) const;
  // Samples below this size have finite segment lengths and finite sums of them.
  static constexpr double kModerate = 1e150;

  // The bounding box of the samples, kept until they change.
  struct Box {
    bool valid = false;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  };
  mutable Box m_box;
  mutable std::vector<double> m_arcStart;
};
