// The union of many polygons on Clipper's integer grid, in time near linear in their edges.
// Clipper alone takes time that grows with the number of local minima times the length of the
// output ring it joins them into: thousands of small bands round a long outline cost seconds.
// Here the edges that two polygons share both ways are taken out first (they do not change
// the winding number anywhere), what is left is closed into loops, and those are united slab
// by slab (horizontal bands of a bounded number of vertices, each slab seeing only the edges
// that reach into it). The slabs' pieces are joined again along the slab lines, and the points
// where the slab lines cut an edge are taken out, so that the contour has the vertices one
// union of all the polygons gives. See docs/seam-allowance.md.
#pragma once
#include <cstddef>

#include <polyclipping/clipper.hpp>

class GPolygonUnion {
 public:
  // Vertices per slab: small enough that Clipper's joins within one stay cheap.
  static constexpr size_t kSlabVertices = 1024;

  // The outer contour of the largest piece of the region where the paths' winding number is
  // positive, counter-clockwise (positive area), with the pieces that touch at points taken
  // apart. The paths are closed and each counts once: counter-clockwise, or the holes of a
  // polygon made simple clockwise. False when the region is empty.
  static bool LargestOuterContour(const ClipperLib::Paths& paths, ClipperLib::Path& contour,
                                  size_t slabVertices = kSlabVertices);

  // Whether the closed path (no two consecutive points equal) is simple: it encloses some
  // area, no edge doubles back on the one before it, and no two other edges meet (exact on
  // the grid). Only edges that pass through one cell of a grid are compared.
  static bool IsSimple(const ClipperLib::Path& path);
};
