// Samples a chain of points and curves as records list them: consecutive points are joined
// by straight edges and a curve contributes its stretch between the points next to it.
#pragma once
#include <vector>

class GObject;

class GMemberPath {
 public:
  // Appends the samples of `members` to xs, ys (consecutive repeats dropped). A closed chain
  // takes a curve's neighbours cyclically; an open chain uses the whole curve at its ends,
  // turned so that it meets its one neighbour. Members that are neither are skipped.
  static void Sample(const std::vector<GObject*>& members, bool closed, std::vector<double>& xs,
                     std::vector<double>& ys);
};
