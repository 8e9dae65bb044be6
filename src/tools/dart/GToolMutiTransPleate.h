// Multiple dart transfer: picks a dart's apex A, its leg ends B and C and any number of new
// positions on the current piece's outline, ended by a right click, then asks for the ratio r.
// The new piece ("多省转移") spreads r times the dart angle over the positions in equal shares:
// a dart of one share opens at each position, and every stretch of outline beyond a position
// turns about A by the shares opened before it, so that B turns by r times the angle. The
// openings are straight edges; no pleat, flag or truing is made.
#pragma once
#include <vector>

#include "tools/dart/GDartTransferTool.h"

class GData;
class GDartTransferLayout;
class GDerivedPiece;
class GImageMap;

class GToolMutiTransPleate : public GDartTransferTool {
 public:
  GToolMutiTransPleate(GDocument* pDoc, GDesignView* pView);
  ~GToolMutiTransPleate() override;

  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // The share value each new dart keeps.
  static const char* const kShareName;

 protected:
  // From the fourth pick on: the dart, then a line from A to every position and the cursor.
  void DrawPicks(GDC* gdc) override;

 private:
  // The new darts in walk order from C: each position carried with the stretch before it, its
  // share value and its partner (the carried position turned by one share); the turn of the
  // stretch after each position is returned, the carried positions and partners in `moved`
  // and `partners`.
  static std::vector<GImageMap> OpenDarts(const GDartTransferLayout& layout, GDerivedPiece& made, GPoint* a,
                                          GPoint* b, GPoint* c, double share, std::vector<GObject*>& moved,
                                          std::vector<GPoint*>& partners);
};
