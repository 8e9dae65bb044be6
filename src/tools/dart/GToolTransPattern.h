// Dart transfer: picks a dart's apex A, its leg ends B and C and a new position D on the
// current piece's outline, and makes a new piece ("转移省") in which the stretch of outline from
// D to B turns about A by the dart angle (B onto the ray A-C): the old dart closes and a dart
// of the same angle opens at D, with legs D-A and A-D′. The new piece stays derived from the
// picked one.
#pragma once
#include "tools/dart/GDartTransferTool.h"

class GToolTransPattern : public GDartTransferTool {
 public:
  GToolTransPattern(GDocument* pDoc, GDesignView* pView);
  ~GToolTransPattern() override;

  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  int AddToDocument() override;
};
