/*
 * Runs the evaluation shared by records that produce a point: Compute passes the present position
 * to ComputePosition and stores a finite answer. MoveResultBy works the other way round, letting
 * the record take over a position that was moved.
 */
#include "host/sources/GPointSource.h"

#include "host/objects/GData.h"
#include "host/objects/GMath.h"
#include "host/objects/GPoint.h"

VEXA_IMPLEMENT_ABSTRACT_CLASS(GPointSource, GSource)

GPointSource::GPointSource(GPoint* result) : GSource(result) {}

GPoint* GPointSource::GetPoint() const { return ResultAs<GPoint>(); }

void GPointSource::Compute() {
  GPoint* point = GetPoint();
  if (!point) {
    Fail("the result is not a point");
    return;
  }
  // The subclass works on copies, so a failed or non-finite computation leaves the point where it
  // was.
  double x = point->x, y = point->y;
  if (!ComputePosition(x, y)) return;
  if (!GMath::IsFinite(x) || !GMath::IsFinite(y)) {
    Fail("the position is not finite");
    return;
  }
  point->x = x;
  point->y = y;
}

bool GPointSource::Fail(const char* why) {
  SetStatus(GSourceStatus::Degenerate, why);
  return false;
}

BOOL GPointSource::MoveResultBy(double dx, double dy) {
  GPoint* point = GetPoint();
  if (!point || !GMath::IsFinite(point->x + dx) || !GMath::IsFinite(point->y + dy)) return FALSE;
  point->x += dx;
  point->y += dy;
  // Has to come before Update, which would otherwise evaluate the record from values that still
  // describe the old place.
  TakeOverPosition();
  Changed();
  Update();
  return TRUE;
}

bool GPointSource::ValueAt(int i, double& value) const {
  const GData* data = GetAtData(i);
  if (!data) return false;
  value = data->GetValue();
  return true;
}

void GPointSource::AdoptUnsetValue(int i, double value) {
  GData* data = GetAtData(i);
  // A plain 0 is replaced, while 2.5, or a formula that yields 0, is kept.
  if (!data || data->IsFormula() || data->GetValue() != 0.0 || !GMath::IsFinite(value)) return;
  data->SetValue(value);
}
