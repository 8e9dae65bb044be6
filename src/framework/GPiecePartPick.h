// A piece's own parts (flag marks, pleats, plies) under the pointer, for the tools that select
// such a part where a click finds no point and show its cursor on mouse move.
#pragma once

class GDC;
class GPattern;
class GPoint;

// Selects the piece's part of `partKinds` under the local point on the piece's layer and posts
// the selection message; false, and nothing selected, over no such part.
bool SelectPiecePart(GPattern* piece, GDC* gdc, const GPoint& local, long partKinds);
// The part code under the pointer: the kind bit of the piece's object of `objectKinds` at the
// global point, else that of its part of `partKinds` at the local point; 0 over neither.
long PiecePartCode(GPattern* piece, GDC* gdc, const GPoint& gpt, const GPoint& local, long objectKinds,
                   long partKinds);
// The mouse-move cursor of such a tool: the part's own over a part of `partKinds` at the local
// point, else the move cursor for the piece's objects of `objectKinds` at the global point.
void ShowPartCursor(GPattern* piece, GDC* gdc, const GPoint& gpt, const GPoint& local, long partKinds,
                    long objectKinds);
