// Dart transfer by ratio: picks a dart's apex A, its leg ends B and C, a new position D on the
// current piece's outline and, while AutoPly or AutoCorrectPleat is on, the new dart's apex E
// (a right click takes A), then asks for the ratio r. The new piece ("转移省") turns the stretch
// of outline from D to B about A by r times the dart angle: B lands on P, the old dart narrows
// to P-C and a dart of r times the angle opens at D; straight edges bridge both openings.
// With AutoPly the darts are recorded as pleats with flags; with AutoCorrectPleat the outline
// is trued at them.
#pragma once
#include "tools/dart/GDartTransferTool.h"

class GData;
class GPoint;

class GToolTransPleate : public GDartTransferTool {
 public:
  GToolTransPleate(GDocument* pDoc, GDesignView* pView);
  ~GToolTransPleate() override;

  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;

  // After the new position: A, B, C, D, E and the cursor point.
  static constexpr int kNewApex = 6;

  // The ratio dialog's value and the ratio the new piece keeps.
  static const char* const kAskedRatioName;
  static const char* const kRatioName;

 protected:
  // Waiting for the new apex: the old dart and a dotted line from the cursor point to D.
  void DrawPicks(GDC* gdc) override;

 private:
  // The new apex is asked for only when the dart is recorded or trued.
  static bool AsksForNewApex();
  // The ratio kept in the new piece and P, where B lands: B turned about A by its share.
  static GPoint* AddTurnedLegEnd(GPattern* piece, const GData& asked, GPoint* a, GPoint* b, GPoint* c);
};
