// Builds the cut line of a seam allowance around a piece's outline: each segment offset
// outward by its own width (tapering linearly when its two ends differ), curves offset sample
// by sample, the corners filled as their treatments say (GSeamCorner), and all of it united
// with the piece by polygon clipping, so that the cut line is a simple closed polygon even
// where allowances overlap on concave pieces. See docs/seam-allowance.md.
#pragma once
#include <vector>

#include <polyclipping/clipper.hpp>

#include "host/document/GSeamCorner.h"
#include "host/document/GSeamSegment.h"

class GSeamAllowance {
 public:
  // Widest allowance and farthest coordinate accepted, cm.
  static constexpr double kMaxWidth = 1000.0;
  static constexpr double kMaxCoordinate = 1e7;

  // The cut line around the segments (in outline order, each running from its start to its
  // end where the next one starts), running the same way round as the outline and starting
  // at the vertex nearest to the outline's first sample. False, with xs and ys empty, when the
  // outline encloses no area or a width or coordinate is out of range.
  static bool Build(const std::vector<GSeamSegment>& segments, std::vector<double>& xs, std::vector<double>& ys);

  // Clipper works on integers: steps of 1e-8 cm keep every constructed point within 1e-8 cm.
  static constexpr double kGridStep = 1e-8;
  // The region the cut line bounds, as the closed paths on that grid whose union it is (the
  // piece, the bands and the corner fillings), each counting once: counter-clockwise, or made
  // simple with its holes clockwise. False as Build.
  static bool RegionPaths(const std::vector<GSeamSegment>& segments, ClipperLib::Paths& region);

 private:
  struct Path {
    std::vector<GVector2> points;  // distinct consecutive samples, at least two
    std::vector<double> widths;    // the allowance width at each sample
    const GSeamSegment* segment;
  };

  static bool Prepare(const std::vector<GSeamSegment>& segments, std::vector<Path>& paths);
  // The outline's distinct samples in order, and the region's paths.
  static bool Region(const std::vector<GSeamSegment>& segments, std::vector<GVector2>& outline,
                     ClipperLib::Paths& region);
  static bool InRange(const GSeamSegment& segment);
  static GVector2 Outward(const GVector2& tangent, double outwardSign);
  // The piece, the bands (a polygon per sample step) and the corner fillings.
  static std::vector<GSeamPolygon> Polygons(const std::vector<Path>& paths, const GSeamPolygon& outline,
                                            double outwardSign);
  // The band of allowance along one segment, and the joints its convex inner samples need.
  static void AddBand(const Path& path, double outwardSign, std::vector<GSeamPolygon>& polygons);
  // Where the outline turns convex at an inner sample: the corner both bands share (the
  // crossing of their offset edges), or (when that would stand too far off) the wedge between
  // their offset ends.
  struct SampleJoint {
    enum Kind { None, Corner, Wedge } kind = None;
    GVector2 corner;
    GVector2 before, after;  // Wedge: the offset ends of the steps before and after
  };
  static SampleJoint Joint(const Path& path, size_t i, double outwardSign);
  static void AddStraightBand(const Path& path, double outwardSign, std::vector<GSeamPolygon>& polygons);
  // What the corner at the path's start (end = false) or end needs of it.
  static GSeamSide Side(const Path& path, bool end, double outwardSign);
  // The straight cut line's direction, from the start's offset to the end's.
  static GVector2 ChordDirection(const Path& path, double outwardSign);
  // The outer contour of the region's union (of its largest piece, where pieces touch at
  // points only), or false.
  static bool Unite(const ClipperLib::Paths& region, std::vector<GVector2>& contour);
};
