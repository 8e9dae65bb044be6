/*
 * Compute overwrites the result point from parent 0 and counts the run; Serialize stores the
 * offset, not the count.
 */
#include "OffsetRecord.h"

#include "host/objects/GFieldExchange.h"

VEXA_IMPLEMENT_CLASS(OffsetRecord, GSource)

void OffsetRecord::Compute() {
  ++evaluations;
  GPoint* p = ParentAs<GPoint>(0);
  GPoint* r = ResultAs<GPoint>();
  r->x = p->x + m_dx;
  r->y = p->y;
}

void OffsetRecord::Serialize(GFieldExchange& fx) {
  GSource::Serialize(fx);
  fx.Number("dx", m_dx);
}
