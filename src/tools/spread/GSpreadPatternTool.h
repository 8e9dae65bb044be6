// Base of the slash-and-spread tools: the one-cut rebuild, which opens the current piece along
// one cut line into a new piece, and the steps every spread shares: the amounts, the opened
// cut ends, and the ply, flags and truing that record an opening (GCutOpening, which the
// parallel push shares). The new piece itself is a GDerivedPiece whose moving members are
// carried by GImageMap::Like.
#pragma once
#include <functional>

#include "framework/GPickTool.h"
#include "geometry/GCutOpening.h"

class GData;
class GPattern;
class GPoint;
class GSource;

class GSpreadPatternTool : public GPickTool {
 public:
  GSpreadPatternTool(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GSpreadPatternTool() override;

  // Which part of the outline moves, from the cut points' positions in the open outline list:
  // 1 the members strictly between the two positions, 2 the others (the stretch that holds
  // position 0).
  using SideRule = std::function<int(int firstIndex, int secondIndex)>;

  // The amounts' name and the default opening of a spread.
  static const char* const kAmountName;
  static constexpr double kDefaultAmount = 50.0;
  // The name of a piece opened along one cut.
  static const char* const kTranslateName;

 protected:
  // Adds a new piece, named `name`, in which the current piece is opened along the cut a-b by
  // the two amounts the user confirms (offered with the given defaults) and the side the
  // rule chooses is carried with the opened cut. Returns 1 when the piece was added; 0 when a
  // cut point is not on the outline or the amount editor is cancelled (nothing is added).
  int SpreadOneCut(GPoint* a, GPoint* b, const SideRule& sideRule, double firstAmount, double secondAmount,
                   const CString& name);
  // Objects the tool made for the spread under way besides its cuts' own (the cut points a
  // partial spread generates), handed to the new piece's layer: a multi-cut spread calls it
  // once the new piece exists, a one-cut spread once its amounts are confirmed. The new piece
  // owns them from then on, also when it is discarded. Nothing by default.
  virtual void AddMadeObjects(GPattern*) {}

  // How a one-cut rebuild opens its cut: makes the images of a and b (openedA null when a
  // stays, as a swing's pivot), confirms their parameters with the user and registers them
  // with the new piece; false (nothing left behind) when the user cancels.
  using OpenCut = std::function<bool(GPattern* piece, GPattern* spread, GPoint*& openedA, GPoint*& openedB)>;
  // Records the finished opening on the new piece (ply, flags, truing); a's image is a itself
  // when it stays.
  using RecordOpening = std::function<void(GPattern* spread, GPoint* openedA, GPoint* openedB)>;
  // The one-cut rebuild: the side the rule chooses is carried by the movement taking a and b
  // onto their images, the other side keeps the piece's members, and each opened image stands
  // next to its cut point on the moving side. Returns 1 when the piece was added.
  int RebuildOneCut(GPoint* a, GPoint* b, const SideRule& sideRule, const OpenCut& open,
                    const RecordOpening& recordOpening, const CString& name);

  // The first click's selection of the tools that take any object of the current piece: true
  // when it was consumed by making another piece under it current, or by leaving no current
  // piece when it hit nothing at all. Either asks for a full repaint: the current piece is
  // drawn with a heavier outline.
  bool SelectPieceUnder(const GPoint& gpt);

  // A length parameter of a spread, holding the value.
  static GData* NewAmount(double value);
  // Where `end` (a or b) lands when the cut a-b is opened by the two amounts; its record is
  // attached (the point's GetSource) but neither is in a layer yet.
  static GPoint* NewOpenedPoint(GPoint* a, GPoint* b, GPoint* end, GData* firstAmount, GData* secondAmount);
  // A new straight line a-b with its record in the new piece's layer.
  static void AddLine(GPattern* spread, GPoint* a, GPoint* b);
};
