// A minimal record for engine tests: its point stands at its parent plus a fixed offset, and
// it counts its evaluations.
#pragma once
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"

class OffsetRecord : public GSource {
  VEXA_DECLARE_CLASS(OffsetRecord)
 public:
  OffsetRecord() = default;
  OffsetRecord(GPoint* result, GPoint* parent, double dx) : GSource(result), m_dx(dx) { AddSrc(parent); }
  int evaluations = 0;
  void Serialize(GFieldExchange& fx) override;

 protected:
  void Compute() override;

 private:
  double m_dx = 0;
};
