#pragma once

#include "engine/base/Event.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphEventNode.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/GameEventArgs.h"

namespace cindral {

// Passes on the game controller's area locked and unlocked events to a level graph, with itself
// as sender and the area name unchanged. Subscribed from its start until it goes.
class SubLevelLockEvent : public engine::GraphEventNode {
 public:
  static constexpr const char* kMenuPath = "Cindral/uScript/Events/SubLevelLockEvent";
  static constexpr const char* kFriendlyName = "SubLevelLockEvent";
  static constexpr const char* kCategory = "Events/Cindral Events";

  SubLevelLockEvent();
  ~SubLevelLockEvent() override;

  engine::Event<SubLevelEventArgs> OnLevelLocked;    // "On Level Locked"
  engine::Event<SubLevelEventArgs> OnLevelUnlocked;  // "On Level Unlocked"

  void Start() override;
  void OnDestroy() override;

  static void DescribeSockets(engine::NodeAdapter<SubLevelLockEvent>& a) {
    auto name = [](const SubLevelEventArgs& e) { return engine::Variant(e.Name); };
    a.Raises<SubLevelEventArgs>("On Level Locked", &SubLevelLockEvent::OnLevelLocked,
                                {{"Locked Level Name", name}})
        .Raises<SubLevelEventArgs>("On Level Unlocked", &SubLevelLockEvent::OnLevelUnlocked,
                                   {{"Unlocked Level Name", name}});
  }

  static void RegisterType(engine::TypeBuilder<SubLevelLockEvent>& t);

 private:
  void OnSubLevelLocked(engine::Object* sender, const SubLevelEventArgs& args);
  void OnSubLevelUnlocked(engine::Object* sender, const SubLevelEventArgs& args);

  engine::ScopedSubscription unlocked_;
  engine::ScopedSubscription locked_;
};

}  // namespace cindral
