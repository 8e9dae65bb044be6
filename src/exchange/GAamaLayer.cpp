/*
 * Converts between the layer enum and the decimal names that DXF files use for the layers. Writing
 * a name is a plain cast, while reading one accepts only numbers listed in `kLayers`.
 */
#include "exchange/GAamaLayer.h"

#include <array>
#include <charconv>

namespace {

// Must list every value of the enum: a layer missing here would still be written but no longer
// recognised when read.
constexpr std::array kLayers{
    GAamaLayer::Boundary,        GAamaLayer::TurnPoints,     GAamaLayer::CurvePoints,
    GAamaLayer::Notches,         GAamaLayer::GradeReference, GAamaLayer::MirrorLine,
    GAamaLayer::GrainLine,       GAamaLayer::InternalLines,  GAamaLayer::StripeReference,
    GAamaLayer::PlaidReference,  GAamaLayer::InternalCutouts, GAamaLayer::DrillHoles,
    GAamaLayer::SewLines,        GAamaLayer::Annotation,
};

}  // namespace

std::string AamaLayerName(GAamaLayer layer) { return std::to_string(static_cast<int>(layer)); }

std::optional<GAamaLayer> ParseAamaLayer(std::string_view name) {
  int number = 0;
  const char* end = name.data() + name.size();
  auto [last, error] = std::from_chars(name.data(), end, number);
  // The whole name must be the number, so "8A" and " 14" are refused, while "014" is read as 14.
  if (name.empty() || error != std::errc() || last != end) return std::nullopt;
  for (GAamaLayer layer : kLayers) {
    if (static_cast<int>(layer) == number) return layer;
  }
  // A number without a layer ends here, such as 12, which the enum leaves out.
  return std::nullopt;
}
