// Opening a piece along one cut a-b into a derived piece, shared by the one-cut spreads and the
// parallel push: the side that moves is carried by the movement taking a and b onto their
// opened images, the other side keeps the piece's members, and the opening is recorded on the
// new piece as the settings ask (ply and flag points, truing of its ends).
#pragma once
#include <initializer_list>

class GData;
class GDerivedPiece;
class GOutlineList;
class GPattern;
class GPoint;
struct GOutlinePlace;

// Sets the outline of `made` from the open outline list of the piece, in which a and b stand
// at `placeA` and `placeB` (PlaceInOutline). The members on `side` (1 those strictly between
// the two places, 2 the others) are replaced by their images under the movement taking a and
// b onto openedA and openedB; each opened point stands next to its cut point on the moving
// side (a null openedA: a stays and stands alone). A curve that a cut point split keeps, as
// its key-point copy, the part on the side that stays.
void OpenOutlineAlongCut(GDerivedPiece& made, const GOutlineList& list, const GOutlinePlace& placeA,
                         const GOutlinePlace& placeB, int side, GPoint* a, GPoint* b, GPoint* openedA,
                         GPoint* openedB);

// Updates the records of the opened points (attached as their GetSource) and adds the values,
// the points and their records to the new piece's layer, in that order.
void RegisterOpening(GPattern* made, std::initializer_list<GData*> values, std::initializer_list<GPoint*> openedPoints);
// Deletes the values and opened points (with their records) of an opening the user cancelled;
// they were never added to a layer.
void DiscardOpening(std::initializer_list<GData*> values, std::initializer_list<GPoint*> openedPoints);

// The wedge an opening inserts, as a ply through its corners: a GTwoPlySource when both ends
// open, else a GPlySource.
void AddOpeningPly(GPattern* made, bool twoSided, std::initializer_list<GPoint*> corners);
// Outer flag points at the wedge's corners, in the given order.
void AddOpeningFlags(GPattern* made, std::initializer_list<GPoint*> corners);
// Trues the outline across one end of an opening, as across a dart whose legs run from the
// opened end to the other opened end and from the cut end to the other cut end. An end that
// does not open has no mouth to true and is left alone; so is an end where the truing would
// lose the rest of the outline.
void CorrectOpeningEnd(GPattern* made, GPoint* opened, GPoint* otherOpened, GPoint* end, GPoint* otherEnd);
// An opening of the cut a-b with both ends moved (onto openedA and openedB), recorded as the
// settings ask: with AutoPly a two-sided ply through openedA, openedB, b, a and outer flag
// points at those corners; with AutoCorrectPleat the outline trued at both ends. Neither
// setting: nothing is added.
void RecordTwoSidedOpening(GPattern* made, GPoint* openedA, GPoint* openedB, GPoint* a, GPoint* b);
