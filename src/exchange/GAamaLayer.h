#pragma once

#include <optional>
#include <string>
#include <string_view>

// The layers of the AAMA/ASTM cutting-room DXF layout. A layer's DXF name is its number
// ("1", "14"); the exporter writes and the importer reads pieces through these layers only.
enum class GAamaLayer : int {
  Boundary = 1,        // the piece's cut line, closed
  TurnPoints = 2,      // corner points of the boundary and internal lines
  CurvePoints = 3,     // points on curved stretches
  Notches = 4,         // V and slit notches on the boundary
  GradeReference = 5,  // the line the grade rules are given against
  MirrorLine = 6,      // the fold of a symmetric piece
  GrainLine = 7,
  InternalLines = 8,
  StripeReference = 9,
  PlaidReference = 10,
  InternalCutouts = 11,
  DrillHoles = 13,
  SewLines = 14,
  Annotation = 15,     // texts that are not piece attributes
};

// The DXF layer name of a layer: its number in decimal.
std::string AamaLayerName(GAamaLayer layer);

// The layer a DXF layer name stands for; nullopt for a name outside the layout.
std::optional<GAamaLayer> ParseAamaLayer(std::string_view name);
