/*
 * Copies the coordinates of two points into a line on each evaluation, and checks in Validate that
 * the record has this form. The constructor only links the objects and does not call Update
 * itself, so the caller has to run it to place the line.
 */
#include "host/sources/GLineSource.h"

#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_CLASS(GLineSource, GSource)

GLineSource::GLineSource(GLine* line, GPoint* head, GPoint* tail) : GSource(line) {
  AddSrc(head);
  AddSrc(tail);
}

void GLineSource::Compute() {
  GLine* line = ResultAs<GLine>();
  const GPoint* head = GetHeadPoint();
  const GPoint* tail = GetTailPoint();
  // A parent or result of another class also arrives here as null, through the typed getters.
  if (!line || !head || !tail) {
    SetStatus(GSourceStatus::Degenerate, "line record needs a line and two points");
    return;
  }
  line->x1 = head->x;
  line->y1 = head->y;
  line->x2 = tail->x;
  line->y2 = tail->y;
}

CString GLineSource::Validate() const {
  // The base check must pass first, because the steps below use the parents and the result without
  // testing them for null.
  CString fault = GSource::Validate();
  if (!fault.IsEmpty()) return fault;
  if (GetSrcCount() != 2) return Fault("parents", "a line record has two points");
  fault = ValidateParents([](const GObject* p) { return p->Is<GPoint>(); }, "not a point");
  if (!fault.IsEmpty()) return fault;
  return GetObject()->Is<GLine>() ? CString() : Fault("result", "not a line");
}
