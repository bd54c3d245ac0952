#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Coroutine.h"

namespace cindral {

// Streams a prefab into the running scene piece by piece: the prefab loads asynchronously from
// the resources, then its top-level children are copied one per fixed update under a new root.
// All loaders share one queue (per World), worked off by one coroutine on the loader that
// started it, so prefabs stream strictly one after another. A queue whose loader goes away
// gives its unfinished prefab back to the front of the queue and hands the rest to another
// loader, or to the next request.
class AsyncPrefabLoader : public engine::Behaviour {
 public:
  static constexpr const char* kResourceFolder = "StreamedPrefabs/";
  // Taken out of the copies' names.
  static constexpr const char* kCopyMarker = "(Clone)";
  static constexpr const char* kCopyTag = "StreamedPiece";
  static constexpr const char* kLoadedText = " streamed in";

  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void StartLoad();

  const std::string& PrefabName() const { return prefab_name_; }
  void SetPrefabName(std::string name) { prefab_name_ = std::move(name); }
  void SetParentUnderLoader(bool on) { parent_under_loader_ = on; }

  // The shared queue.
  static bool IsBusy();
  static std::vector<std::string> Pending();

  static void RegisterType(engine::TypeBuilder<AsyncPrefabLoader>& t);

 private:
  engine::Coroutine LoadQueue();
  // Called when this loader's queue can no longer run.
  void AbandonQueue();

  std::string prefab_name_;
  bool parent_under_loader_ = true;
};

}  // namespace cindral
