#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

// Passes on the game controller's area entered and left events to a level graph, with itself
// as sender and the area name unchanged. Subscribed from its start until it goes.
class SubLevelLoadedEvent : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath = "Cindral/uScript/Events/SubLevelLoadedEvent";
  static constexpr const char* kFriendlyName = "SubLevelLoadedEvent";
  static constexpr const char* kCategory = "Events/Cindral Events";
  static constexpr const char* kDescription =
      "Events fired when sub level is loaded/unloaded. When additive loading, OnLoaded fires "
      "when load is fully complete";

  SubLevelLoadedEvent();
  ~SubLevelLoadedEvent() override;

  engine::Event<SubLevelEventArgs> OnLevelLoaded;    // "On Level Loaded"
  engine::Event<SubLevelEventArgs> OnLevelUnloaded;  // "On Level Unloaded"

  void Start() override;
  void OnDestroy() override;

  // Both events carry the area's name.
  static void DescribeSockets(engine::NodeAdapter<SubLevelLoadedEvent>& a) {
    auto name = [](const SubLevelEventArgs& e) { return engine::Variant(e.Name); };
    a.Raises<SubLevelEventArgs>("On Level Loaded", &SubLevelLoadedEvent::OnLevelLoaded,
                                {{"Level Name", name}})
        .Raises<SubLevelEventArgs>("On Level Unloaded", &SubLevelLoadedEvent::OnLevelUnloaded,
                                   {{"Unloaded Level Name", name}});
  }
  static void RegisterType(engine::TypeBuilder<SubLevelLoadedEvent>& t);

 private:
  void OnSubLevelLoaded(engine::Object* sender, const SubLevelEventArgs& args);
  void OnSubLevelUnloaded(engine::Object* sender, const SubLevelEventArgs& args);

  engine::ScopedSubscription loaded_;
  engine::ScopedSubscription unloaded_;
};

}  // namespace cindral
