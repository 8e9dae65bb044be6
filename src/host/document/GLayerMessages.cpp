/*
 * Keeps one process-wide list of observers and a counter per message; posting counts first, then
 * calls the observers in the order they were added.
 */
#include "host/document/GLayerMessages.h"

#include <algorithm>

GLayerMessages::Registry& GLayerMessages::Get() {
  static Registry registry;
  return registry;
}

int GLayerMessages::AddObserver(Observer observer) {
  Registry& r = Get();
  r.observers.emplace_back(r.nextHandle, std::move(observer));
  return r.nextHandle++;
}

void GLayerMessages::RemoveObserver(int handle) {
  auto& list = Get().observers;
  list.erase(std::remove_if(list.begin(), list.end(), [handle](const auto& e) { return e.first == handle; }),
             list.end());
}

void GLayerMessages::Post(GLayerMessage message) {
  Registry& r = Get();
  ++r.counts[static_cast<size_t>(message)];
  const auto observers = r.observers;  // an observer may unregister while notified
  // An observer removed during delivery still gets this message, and one added then waits for the
  // next.
  for (const auto& entry : observers) entry.second(message);
}

int GLayerMessages::GetCount(GLayerMessage message) { return Get().counts[static_cast<size_t>(message)]; }

void GLayerMessages::ResetCounts() { Get().counts.fill(0); }
