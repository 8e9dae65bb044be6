/*
 * Fills a flag line's samples from two points or by copying the object it follows. The number of
 * parents selects the form: one constructor adds two parents, the other adds one, and ComputeShape
 * tests the count before it looks at any class.
 */
#include "host/sources/GFlagLineSource.h"

#include "host/objects/GLine.h"
#include "host/objects/GPoint.h"
#include "host/objects/GPolyline.h"

VEXA_IMPLEMENT_CLASS(GFlagLineSource, GFlagSource)

GFlagLineSource::GFlagLineSource(GPolyline* flagLine, GPoint* head, GPoint* tail) : GFlagSource(flagLine) {
  AddSrc(head);
  AddSrc(tail);
  Update();
}

GFlagLineSource::GFlagLineSource(GPolyline* flagLine, GObject* along) : GFlagSource(flagLine) {
  AddSrc(along);
  Update();
}

bool GFlagLineSource::ComputeShape(std::vector<double>& xs, std::vector<double>& ys) {
  if (GetSrcCount() == 2) {
    const GPoint *head = PointAt(0), *tail = PointAt(1);
    if (!head || !tail) return Fail("flag line needs a head and a tail point");
    xs = {head->x, tail->x};
    ys = {head->y, tail->y};
    return true;
  }
  const GObject* along = GetAtSrc(0);
  if (along && along->Is<GPolyline>()) {
    const GPolyline* path = static_cast<const GPolyline*>(along);
    // This also guarantees that front() below has a sample to read.
    if (path->GetSize() < 2) return Fail("the object followed has no length");
    // These are copies, so adding the closing sample below leaves the followed object unchanged.
    xs = path->GetXArray();
    ys = path->GetYArray();
    if (path->IsClosed()) {
      // Repeating the first sample makes the open flag line cover the closing edge too: three
      // corners give four samples.
      xs.push_back(xs.front());
      ys.push_back(ys.front());
    }
    return true;
  }
  if (along && along->Is<GLine>()) {
    const GLine* line = static_cast<const GLine*>(along);
    xs = {line->x1, line->x2};
    ys = {line->y1, line->y2};
    return true;
  }
  return Fail("flag line needs a line, a curve or a polyline to follow");
}
