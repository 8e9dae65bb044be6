// Seam measurement: two clicks on the current piece's cut line (its seam-allowance outline)
// and a message gives the length of the cut line between them, the shorter way round. Clicks
// within 10 device pixels of each other measure nothing; a piece without a seam structure
// takes no clicks.
#pragma once
#include <vector>

#include "framework/GPickTool.h"

class GOutline;

class GToolMeasureCorase : public GPickTool {
 public:
  GToolMeasureCorase(GDocument* pDoc, GDesignView* pView) : GPickTool(pDoc, pView) {}
  ~GToolMeasureCorase() override;

  int IsUsable() override { return IsPieceViewToolUsable(); }
  void OnDraw(GDC* gdc) override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;

  // The picks after the first click: its position and the cursor point.
  static constexpr int kFirstPosition = 2;
  // Clicks closer than this (device pixels, in x and in y) measure nothing.
  static constexpr double kMinDistance = 10.0;
  // The message and its caption.
  static const char* const kMessage;
  static const char* const kCaption;

  // The stretch of the cut line between a and b the shorter way round (on a tie the one
  // walking the contour backwards), as samples.
  static void ShorterArc(const GOutline& cutLine, const GPoint& a, const GPoint& b, std::vector<double>& xs,
                         std::vector<double>& ys);

 private:
  void Measure(const GOutline& cutLine, const GPoint& second);
};
