// A document with a view, scripted dialogs and reset application state, plus helpers that
// send a tool the host's events (GEventDriver) at named points of the current piece or at
// coordinates.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/dialogs/GScriptedDialogs.h"
#include "host/document/GDesignView.h"
#include "host/document/GDocument.h"
#include "host/document/GPattern.h"
#include "host/toolbase/GEventDriver.h"
#include "host/toolbase/GTool.h"

class ToolFixture : public testing::Test {
 protected:
  ToolFixture();
  ~ToolFixture() override;

  // Makes the piece current and takes the document's first undo check point.
  void Start(GPattern* current);

  // A named point of the current piece (fails the test when missing).
  GPoint* Named(const std::string& name) const;
  GPoint* NamedIn(GPattern* piece, const std::string& name) const;
  // Global coordinates of a point given in the current piece's frame.
  GPoint Global(double lx, double ly) const;

  // Global coordinates (At), a named point of the current piece, or its frame (Local).
  void ClickAt(GTool& tool, double gx, double gy, UINT flags = 0);
  void Click(GTool& tool, const std::string& pointName, UINT flags = 0);
  void ClickLocal(GTool& tool, double lx, double ly, UINT flags = 0);
  void MoveAt(GTool& tool, double gx, double gy);
  void MoveLocal(GTool& tool, double lx, double ly);
  void RClickAt(GTool& tool, double gx, double gy);
  void DblClickLocal(GTool& tool, double lx, double ly);
  // The left button alone, for drags: down with MK_LBUTTON, moves carry it until the release.
  void PressLocal(GTool& tool, double lx, double ly, UINT flags = 0);
  void ReleaseLocal(GTool& tool, double lx, double ly, UINT flags = 0);

  // The answers the dialogs refused, in order; the dialog log is emptied (a test that gives bad
  // answers on purpose checks them here, as the fixture fails on refusals left at its end).
  std::vector<std::string> TakeRefusedAnswers();

  // The pieces of the top layer, in order.
  int PieceCount() const;
  GPattern* Piece(int i) const;
  GPattern* PieceNamed(const std::string& name) const;
  // The document's bytes, as an undo snapshot holds them.
  std::vector<unsigned char> Bytes();
  // Undo gives back the bytes `before` the last command, redo the document as it is now.
  void ExpectUndoRedoBytes(const std::vector<unsigned char>& before);
  // Events the tool must refuse: after each case, played in turn, the document bytes, the
  // modified flag (cleared first) and the undo count are what they were before the first, and
  // the tool is idle.
  struct RefusedEvents {
    const char* what;
    std::function<void()> events;
  };
  void ExpectRefusals(GTool& tool, const std::vector<RefusedEvents>& refusals);
  // A derived piece's name and its place, 20 device pixels off its source in x and in y.
  void ExpectDerivedPiece(const GPattern* made, const GPattern* source, const char* name);

  GDocument doc;
  GDesignView view{&doc};
  GScriptedDialogs dialogs;
  GEventDriver events{view};
};
