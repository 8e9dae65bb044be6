// Base of the tools that true an outline at a dart or ply on demand. A double click on a dart
// or ply of the current piece trues it from its own record, after a question. A click
// sequence names the outline object M beyond the first leg end, the leg ends D and F on the
// outline and the legs' inner ends, and the outline object L beyond F: the cap is built from
// the picks and, in the piece view and after a question, spliced into the outline. The tools
// differ only in the inner ends they pick (the apex E alone, or E and G).
#pragma once
#include "framework/GPickList.h"
#include "host/toolbase/GBaseTool.h"

class GPattern;

class DDartCorrectionTool : public GBaseTool {
 public:
  // The questions asked before a rewrite of the outline.
  static const char* const kCorrectPieceQuestion;  // 是否修正纸样?
  static const char* const kCorrectDartQuestion;   // 是否修正省?
  static const char* const kCorrectPleatQuestion;  // 是否修正褶?

  // Pick-list states: idle, then M and the cursor point.
  static constexpr int kIdle = 0;
  static constexpr int kFirstPick = 2;

  DDartCorrectionTool(GDocument* pDoc, GDesignView* pView);
  ~DDartCorrectionTool() override;

  int IsUsable() override;
  void Enter() override;
  void Exit() override;
  // 0 while objects are picked or the layer picked on has a selected object.
  int IsIdeal() override;
  void OnLButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnLButtonDblClk(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnMouseMove(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnRButtonDown(UINT nFlags, CPoint point, GPoint gpt) override;
  void OnDraw(GDC* gdc) override;
  int AddToDocument() override;

  const GPickList& GetPicks() const { return m_picks; }

 protected:
  // The picks, by the names of the cap's corners.
  struct Legs {
    GObject* m = nullptr;
    GPoint *d = nullptr, *e = nullptr, *f = nullptr, *g = nullptr;
    GObject* l = nullptr;
  };
  // The list's size once every point is picked: the next click picks L.
  virtual int PointsPicked() const = 0;
  // The picks read off the full list.
  virtual Legs ReadLegs() const = 0;
  // Outside the piece view, after the cap stage on the current layer: what the command
  // returns (the cap's objects, when built, are recorded by then).
  virtual int FinishOutsidePieceView(bool built) = 0;
  // The annotation a tool draws over its picks' polyline.
  virtual void DrawPickAnnotation(GDC*) {}

  // The document marked modified, the records re-evaluated when asked, an undo step recorded.
  void RecordChange(bool evaluate);
  GDC* ViewGDC() const;

  GPickList m_picks;

 private:
  // A first click on another piece in the piece view makes it current; true when it did.
  bool SelectOtherPattern(const GPoint& gpt, GLayer* layer);
  void CorrectPleat(GPattern* piece, GSource* record);
  void CorrectPly(GPattern* piece, GSource* record);
};
