// The layer change notifications: static messages delivered to every registered observer
// (the views), and counted so that tests can see what a tool announced.
#pragma once
#include <array>
#include <functional>
#include <vector>

enum class GLayerMessage {
  ObjectAdd,
  ObjectChanged,
  ObjectDel,
  ObjectSelected,
  PatternAdd,
  PatternChanged,
  PatternDel,
  PatternSelected,
  Count
};

class GLayerMessages {
 public:
  using Observer = std::function<void(GLayerMessage)>;
  // Returns a handle for RemoveObserver.
  static int AddObserver(Observer observer);
  static void RemoveObserver(int handle);
  static void Post(GLayerMessage message);
  static int GetCount(GLayerMessage message);
  static void ResetCounts();

 private:
  struct Registry {
    std::vector<std::pair<int, Observer>> observers;
    std::array<int, static_cast<size_t>(GLayerMessage::Count)> counts{};
    int nextHandle = 1;
  };
  static Registry& Get();
};
