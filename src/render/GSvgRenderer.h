// Renders a view scene to an SVG document at a legible scale: a first pass records the
// drawing to find its bounding box, the second draws it into a canvas fitted to that box,
// with a caption and a scale bar.
#pragma once
#include <string>

struct GViewScene;

class GSvgRenderer {
 public:
  static constexpr double kMaxWidth = 1400.0;  // device pixels
  static constexpr double kMaxHeight = 1000.0;
  static constexpr double kMargin = 40.0;
  static constexpr double kCaptionHeight = 24.0;
  static constexpr double kMaxZoom = 40.0;  // pixels per centimetre, for tiny drawings

  static std::string Render(const GViewScene& scene);
};
