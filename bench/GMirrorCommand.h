// The events of one complete mirror command on a piece: the piece made current, the tool
// started, clicks on the two axis points, a move over the half to keep and a click in it.
#pragma once
#include "host/objects/GPoint.h"

class GBenchSession;
class GPattern;

class GMirrorCommand {
 public:
  GMirrorCommand(GPattern* piece, GPoint* axis1, GPoint* axis2, const GPoint& inside)
      : m_piece(piece), m_axis1(axis1), m_axis2(axis2), m_inside(inside) {}

  // Plays the events through the tool registered as "mirror"; the piece it made, or null.
  GPattern* Play(GBenchSession& session) const;

 private:
  GPattern* m_piece;
  GPoint* m_axis1;
  GPoint* m_axis2;
  GPoint m_inside;  // in the piece's frame
};
