// Kind masks of FindObject and FindPart, and the part codes they report.
#pragma once

namespace GKind {
// FindObject on a layer.
constexpr long Point = 0x1;
constexpr long Line = 0x2;
constexpr long Polyline = 0x4;
constexpr long Curve = 0x8;
constexpr long Data = 0x10;
constexpr long Formula = 0x20;
constexpr long Pattern = 0x100;     // a piece under the pointer (inside it or on its contour)
constexpr long PatternAny = 0x200;  // the same, also when the pointer is near one of its points
// FindPart on a piece.
constexpr long FlagPoint = 0x100000;
constexpr long FlagLine = 0x200000;
constexpr long Pleat = 0x400000;
constexpr long Ply = 0x800000;
}  // namespace GKind
