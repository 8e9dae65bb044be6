// Synthetic pattern documents for the benchmarks: `scale` units of about 1,000 derivation
// records each. A unit holds pieces with curved outlines, each followed by a chain of
// mirrored pieces made by the mirror tool from events (the piece mirrored, then the mirror
// mirrored, and so on), a bodice whose dart the dart-transfer tool moves into the side seam,
// and a panel that the multi-spread tool opens along three cuts. The largest source piece is
// graded in five sizes. A unit is built in a document of its own and its pieces are then moved into the size
// set, so that building the large document does not repeat the tools' full evaluation of a
// growing document some 1,000 times. Each piece lies in a grid cell of its own, so that a
// click on the current piece never lands on another piece.
#pragma once
#include <memory>
#include <vector>

#include "GBenchSession.h"
#include "GToolCommand.h"
#include "platform/CString.h"

class GPattern;
class GPoint;

class GSyntheticPattern {
 public:
  // Outline points of the unit's source pieces (multiples of 4), and mirrors per chain.
  static constexpr int kSourcePoints[] = {32, 40, 48};
  static constexpr int kChainLength = 3;
  static constexpr double kCellSize = 100.0;
  static constexpr int kCellsPerRow = 40;

  // The document of that scale, built on first use and kept for the whole run.
  static GSyntheticPattern& OfScale(int scale);

  explicit GSyntheticPattern(int scale);

  GBenchSession& Session() { return m_session; }
  GDocument& Document() { return m_session.Document(); }
  int Scale() const { return m_scale; }

  // Looked up by name on every call: loading a snapshot or a file replaces every object.
  // The piece with the most objects (the hit tests scan them).
  GPattern* LargestPiece();
  // The point whose move reaches furthest: an axis point of the first chain of unit 0.
  GPoint* DragPoint();
  // The graded piece of unit 0.
  GPattern* GradedPiece();
  // The first mirror command of unit 0, its dart transfer and its spread, to be played again.
  GToolCommand FirstMirror();
  GToolCommand DartTransfer();
  GToolCommand Spread();

  int RecordCount();
  int PieceCount();
  int OutlinePointCount();

  // A piece of the unit's kind on the document's top layer: an ellipse through the outline
  // points (a multiple of 4), every other edge a curve bulging out through a free point.
  static GPattern* BuildEllipsePiece(GDocument& document, const CString& name, int points);
  // The points of the piece's outline record in order, without the closing repeat.
  static std::vector<GPoint*> OutlinePoints(GPattern* piece);
  // Rules on every fourth outline point, pushing the outline outwards size by size, in the
  // default range of five sizes.
  static void Grade(GPattern* piece);

 private:
  void BuildUnit(int unit, GBenchSession& workshop);
  GPattern* BuildSourcePiece(GDocument& document, const CString& name, int points);
  GPattern* BuildDartPiece(GDocument& document, const CString& name);
  GPattern* BuildSpreadPanel(GDocument& document, const CString& name);
  // Moves everything the top layer of `from` holds (pieces and their outline records) to
  // the size set's top layer.
  void MoveIn(GDocument& from);
  // Mirrors the piece across the chord between two of its outline points, half an outline
  // apart (from the first point, or from a quarter of the way round), keeping the half that
  // holds the stretch of outline between them.
  static GToolCommand MirrorCommand(GPattern* piece, bool fromFirstPoint);
  static GToolCommand DartTransferCommand(GPattern* piece);
  static GToolCommand SpreadCommand(GPattern* piece);
  // Plays the command in the unit's document and places the piece it made.
  GPattern* PlayInUnit(GBenchSession& workshop, const GToolCommand& command);
  void PlaceInNextCell(GPattern* piece);
  GPattern* Piece(const CString& name);
  static GPoint* NamedPoint(GPattern* piece, const char* name);

  int m_scale;
  int m_cells = 0;
  GBenchSession m_session;
};
