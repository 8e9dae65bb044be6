#include "support/ToolFixture.h"

#include "host/document/GLayer.h"
#include "host/toolbase/GApplicationState.h"
#include "platform/CArchive.h"
#include "support/CUndoManage.h"

ToolFixture::ToolFixture() {
  GApplicationState::Reset();
  SetDialogService(&dialogs);
  view.SetViewState(2);
}

ToolFixture::~ToolFixture() {
  // Google Test evaluates the streamed message only when the check fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(dialogs.GetUnexpected().empty()) << "a dialog opened that the test did not answer: "
                                               << dialogs.GetUnexpected().front();
  EXPECT_TRUE(dialogs.GetRefused().empty()) << "a dialog refused the answer \"" << dialogs.GetRefused().front().answer
                                            << "\": " << dialogs.GetRefused().front().reason;
  // This runs in the destructor's body, while the document, view and dialogs still exist; members
  // are destroyed only after it.
  GApplicationState::Reset();
}

// The order matters: the geometry is computed and the document attached before the check point, so
// the first snapshot holds the finished starting state, and undoing a test's first command returns
// to it.
void ToolFixture::Start(GPattern* current) {
  doc.SetCurrPattern(current, 2);
  doc.AutoCreateAll();
  GetUndoManage()->AttachDocument(&doc);
  GetUndoManage()->CheckPoint();
}

// A null piece and an unknown name end the same way: a recorded failure and a null result. The
// failure does not stop the test, so callers must check the pointer before using it. With
// duplicate names the first point wins.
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

GPoint ToolFixture::Global(double lx, double ly) const { return events.FromCurrentPiece(lx, ly); }

void ToolFixture::ClickAt(GTool& tool, double gx, double gy, UINT flags) { events.Click(tool, GPoint(gx, gy), flags); }

void ToolFixture::Click(GTool& tool, const std::string& pointName, UINT flags) {
  GPoint* p = Named(pointName);
  // A missing point leaves only this helper: no event is sent, and the test goes on, already
  // marked as failed.
  ASSERT_NE(p, nullptr);
  ClickLocal(tool, p->x, p->y, flags);
}

void ToolFixture::ClickLocal(GTool& tool, double lx, double ly, UINT flags) {
  events.Click(tool, Global(lx, ly), flags);
}

void ToolFixture::MoveAt(GTool& tool, double gx, double gy) { events.Move(tool, GPoint(gx, gy)); }

void ToolFixture::MoveLocal(GTool& tool, double lx, double ly) { events.Move(tool, Global(lx, ly)); }

void ToolFixture::RClickAt(GTool& tool, double gx, double gy) { events.RightClick(tool, GPoint(gx, gy)); }

void ToolFixture::DblClickLocal(GTool& tool, double lx, double ly) { events.DoubleClick(tool, Global(lx, ly)); }

void ToolFixture::PressLocal(GTool& tool, double lx, double ly, UINT flags) {
  events.Press(tool, Global(lx, ly), flags);
}

void ToolFixture::ReleaseLocal(GTool& tool, double lx, double ly, UINT flags) {
  events.Release(tool, Global(lx, ly), flags);
}

// The answers are copied out before the log is cleared. Without the clearing, the destructor would
// report these expected refusals as failures.
std::vector<std::string> ToolFixture::TakeRefusedAnswers() {
  std::vector<std::string> answers;
  for (const GScriptedDialogs::Refusal& refusal : dialogs.GetRefused()) answers.push_back(refusal.answer);
  dialogs.ClearLog();
  return answers;
}

int ToolFixture::PieceCount() const { return static_cast<int>(doc.GetTopLayer()->GetPatterns().size()); }

// An index out of range throws from at() instead of reading past the end; a negative one becomes a
// huge size_t and throws too.
GPattern* ToolFixture::Piece(int i) const { return doc.GetTopLayer()->GetPatterns().at(static_cast<size_t>(i)); }

// Unlike NamedIn, this records no failure for an unknown name, so a test can also use it to check
// that a piece is absent.
GPattern* ToolFixture::PieceNamed(const std::string& name) const {
  for (GPattern* p : doc.GetTopLayer()->GetPatterns()) {
    if (p->GetName().str() == name) return p;
  }
  return nullptr;
}

void ToolFixture::ExpectDerivedPiece(const GPattern* made, const GPattern* source, const char* name) {
  EXPECT_EQ(made->GetName(), CString(name));
  // The 20 pixels are converted by the view's own GDC, so the expected shift follows the view's
  // scale and is not a fixed length.
  const double shift = view.GetGDC(nullptr)->DToLLen(20.0);
  EXPECT_NEAR(made->GetCoordinate().x, source->GetCoordinate().x + shift, 1e-12);
  EXPECT_NEAR(made->GetCoordinate().y, source->GetCoordinate().y + shift, 1e-12);
}

std::vector<unsigned char> ToolFixture::Bytes() {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  doc.Serialize(ar);
  return file.GetBytes();
}

void ToolFixture::ExpectRefusals(GTool& tool, const std::vector<RefusedEvents>& refusals) {
  const std::vector<unsigned char> before = Bytes();
  const int undoCount = GetUndoManage()->GetUndoCount();
  doc.SetModifiedFlag(0);
  for (const RefusedEvents& r : refusals) {
    SCOPED_TRACE(r.what);
    r.events();
    EXPECT_EQ(Bytes(), before);
    EXPECT_EQ(doc.IsModified(), 0);
    EXPECT_EQ(GetUndoManage()->GetUndoCount(), undoCount);
    EXPECT_EQ(tool.IsIdeal(), TRUE);
  }
}

// `before` must be taken ahead of a command that records one check point. The present bytes are
// saved first, as Undo replaces the document's contents; after Redo the document is back in its
// edited state and the test can continue from there.
void ToolFixture::ExpectUndoRedoBytes(const std::vector<unsigned char>& before) {
  const std::vector<unsigned char> after = Bytes();
  GetUndoManage()->Undo();
  EXPECT_EQ(Bytes(), before) << "undo";
  GetUndoManage()->Redo();
  EXPECT_EQ(Bytes(), after) << "redo";
}
