// One drawing call kept by GRecordingDC: what was drawn, its points in the attached frame and
// in global coordinates, and the pen, brush, frame and draw mode in force at the call.
#pragma once
#include <string>
#include <vector>

#include "host/objects/GCoordinate.h"
#include "platform/CBrush.h"
#include "platform/CPen.h"

enum class GPrimitiveKind { Line, Polyline, Polygon, FilledPolygon, Circle, Icon, Text, PointMark };

struct GRecordedPrimitive {
  struct Point {
    double x = 0.0;
    double y = 0.0;
  };

  GPrimitiveKind kind = GPrimitiveKind::Line;
  std::vector<Point> local;   // as passed, in the frame attached at the call
  std::vector<Point> global;  // the same points in global coordinates
  CPen pen;
  CBrush brush;
  GCoordinate frame;
  int drawMode = 0;
  int startStyle = 0;   // lines: the style arguments (GDC::LineStyle)
  int style = 0;
  double radius = 0.0;  // circles, logical length
  UINT iconId = 0;      // icons
  std::string text;     // texts
};
