/*
 * Tests a document for broken links between its objects and for unusable values, and turns a
 * document into bytes for comparison. Check first collects what the layers own, then holds shared
 * members, records and outlines against that set, adding a message for each breach instead of
 * stopping at the first. Evaluation comes last, so the earlier checks see the document as it was
 * passed in. Because of that evaluation, a call to Check may change the document.
 */
#include "DocumentInvariants.h"

#include <unordered_set>

#include "host/document/GDocument.h"
#include "host/document/GLayer.h"
#include "host/document/GPattern.h"
#include "host/objects/GCurve.h"
#include "host/objects/GPoint.h"
#include "host/objects/GSource.h"
#include "host/sources/GOutlineSource.h"
#include "platform/CArchive.h"

namespace {
// Dereferences o, so it must not be null.
std::string Name(const GObject* o) {
  return std::string(o->GetClassName()) + " #" + std::to_string(o->GetId());
}
}  // namespace

std::vector<unsigned char> DocumentInvariants::Snapshot(GDocument& document) {
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  document.Serialize(ar);
  return file.GetBytes();
}

std::vector<std::string> DocumentInvariants::Check(GDocument& document) {
  std::vector<std::string> broken;
  const std::vector<GLayer*> layers = document.GetAllLayers();
  // Membership is by address. The set answers whether an object belongs to the document, while the
  // vector keeps the order for the checks that follow.
  std::unordered_set<const GObject*> alive;
  std::vector<GObject*> all;
  for (GLayer* layer : layers) {
    layer->ForEachOwned([&](GObject* o) {
      if (!o) {
        broken.push_back("a layer owns a null entry");
        return;
      }
      if (!alive.insert(o).second) broken.push_back(Name(o) + " is owned twice");
      all.push_back(o);
    });
  }
  // Needs a loop of its own: a layer may share an object that a later layer owns, so the set has
  // to be complete first.
  for (GLayer* layer : layers) {
    layer->ForEachShared([&](GObject* o) {
      if (!alive.count(o)) broken.push_back("shared member " + Name(o) + " has no owner in the document");
    });
  }
  std::vector<GObject*> inputs;
  for (GObject* o : all) {
    if (!o->IsFinite()) broken.push_back(Name(o) + " holds a NaN or infinite value");
    // An object without a record is fine; one that names a record needs that record to be owned by
    // some layer.
    if (GSource* record = o->GetSource(); record && !alive.count(record)) {
      broken.push_back(Name(o) + " names a record that is not in the document");
    }
    if (!o->Is<GSource>()) continue;
    auto* record = static_cast<GSource*>(o);
    if (record->GetObject() && !alive.count(record->GetObject())) {
      broken.push_back(Name(record) + " computes an object that is not in the document");
    }
    // The vector is reused between records; without clearing, inputs of an earlier record would be
    // blamed on this one.
    inputs.clear();
    record->CollectInputs(inputs);
    for (GObject* input : inputs) {
      // A null input is passed over, not reported.
      if (input && !alive.count(input)) broken.push_back(Name(record) + " reads an object that is not in the document");
    }
  }
  for (GLayer* layer : layers) {
    auto* piece = dynamic_cast<GPattern*>(layer);
    if (!piece) continue;
    GOutlineSource* outline = piece->GetOutlineSource();
    if (!outline) continue;
    int points = 0;
    for (int i = 0; i < outline->GetSrcCount(); ++i) {
      GObject* member = outline->GetAtSrc(i);
      if (!member) {
        broken.push_back("the outline of " + Name(piece) + " has a missing member");
      } else if (member->Is<GPoint>()) {
        // Points are counted because the sampling check below applies just to outlines that have
        // some; curves are accepted but not counted.
        ++points;
      } else if (!member->Is<GCurve>()) {
        broken.push_back("the outline of " + Name(piece) + " holds a " + member->GetClassName());
      }
    }
    // A record whose status is not Ok owes no contour. Otherwise fewer than two samples cannot
    // form one.
    if (points > 0 && outline->GetStatus() == GSourceStatus::Ok && piece->GetSize() < 2) {
      broken.push_back("the contour of " + Name(piece) + " is not sampled");
    }
  }
  // The first pass may still update results, so the snapshot is taken after it. The second must
  // then reproduce the same bytes, which shows that evaluation has settled.
  const auto first = document.AutoCreateAll();
  const std::vector<unsigned char> once = Snapshot(document);
  document.AutoCreateAll();
  if (Snapshot(document) != once) broken.push_back("a second AutoCreateAll changed the document");
  (void)first;
  return broken;
}
