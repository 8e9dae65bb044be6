#include "support/ToolFixture.h"

#include "host/document/GLayer.h"
#include "host/toolbase/GApplicationState.h"
#include "support/CUndoManage.h"

ToolFixture::ToolFixture() {
  GApplicationState::Reset();
  SetDialogService(&dialogs);
  view.SetViewState(2);
}

ToolFixture::~ToolFixture() {
  EXPECT_TRUE(dialogs.GetUnexpected().empty()) << "a dialog opened that the test did not answer: "
                                               << dialogs.GetUnexpected().front();
  GApplicationState::Reset();
}

void ToolFixture::Start(GPattern* current) {
  doc.SetCurrPattern(current, 2);
  doc.AutoCreateAll();
  GetUndoManage()->AttachDocument(&doc);
  GetUndoManage()->CheckPoint();
}

GPoint* ToolFixture::NamedIn(GPattern* piece, const std::string& name) const {
  if (piece) {
    for (GObject* o : piece->GetObjects()) {
      if (o->Is<GPoint>() && o->GetName().str() == name) return static_cast<GPoint*>(o);
    }
  }
  ADD_FAILURE() << "no point named " << name;
  return nullptr;
}

GPoint* ToolFixture::Named(const std::string& name) const { return NamedIn(doc.GetCurrPattern(), name); }

GPoint ToolFixture::Global(double lx, double ly) const {
  GPoint g(lx, ly);
  if (GPattern* piece = doc.GetCurrPattern()) piece->LToG(nullptr, g.x, g.y);
  return g;
}

CPoint ToolFixture::Device(double gx, double gy) const {
  double dx = 0, dy = 0;
  const_cast<GDesignView&>(view).GetGDC(nullptr)->GlobalToDevice(gx, gy, dx, dy);
  return CPoint(static_cast<int>(dx), static_cast<int>(dy));
}

void ToolFixture::ClickAt(GTool& tool, double gx, double gy, UINT flags) {
  tool.OnLButtonDown(flags, Device(gx, gy), GPoint(gx, gy));
  tool.OnLButtonUp(flags, Device(gx, gy), GPoint(gx, gy));
}

void ToolFixture::Click(GTool& tool, const std::string& pointName, UINT flags) {
  GPoint* p = Named(pointName);
  ASSERT_NE(p, nullptr);
  ClickLocal(tool, p->x, p->y, flags);
}

void ToolFixture::ClickLocal(GTool& tool, double lx, double ly, UINT flags) {
  const GPoint g = Global(lx, ly);
  ClickAt(tool, g.x, g.y, flags);
}

void ToolFixture::MoveAt(GTool& tool, double gx, double gy) { tool.OnMouseMove(0, Device(gx, gy), GPoint(gx, gy)); }

void ToolFixture::MoveLocal(GTool& tool, double lx, double ly) {
  const GPoint g = Global(lx, ly);
  MoveAt(tool, g.x, g.y);
}

void ToolFixture::RClickAt(GTool& tool, double gx, double gy) {
  tool.OnRButtonDown(0, Device(gx, gy), GPoint(gx, gy));
  tool.OnRButtonUp(0, Device(gx, gy), GPoint(gx, gy));
}

void ToolFixture::DblClickLocal(GTool& tool, double lx, double ly) {
  const GPoint g = Global(lx, ly);
  tool.OnLButtonDblClk(0, Device(g.x, g.y), g);
}

int ToolFixture::PieceCount() const { return static_cast<int>(doc.GetTopLayer()->GetPatterns().size()); }

GPattern* ToolFixture::Piece(int i) const { return doc.GetTopLayer()->GetPatterns().at(static_cast<size_t>(i)); }

GPattern* ToolFixture::PieceNamed(const std::string& name) const {
  for (GPattern* p : doc.GetTopLayer()->GetPatterns()) {
    if (p->GetName().str() == name) return p;
  }
  return nullptr;
}
