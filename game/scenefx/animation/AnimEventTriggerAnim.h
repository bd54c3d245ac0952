#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// One animation an event of the own animation may start, under a key.
struct TriggerEntry {
  std::string name;
  engine::Ref<engine::Animation> target;
  std::string clip_name;
  float speed = 1.0f;         // negative plays the clip backwards from its end
  bool reverse_only = false;  // answer only while the own animation runs backwards
  bool stop_all = false;

  static void RegisterStruct(engine::StructBuilder<TriggerEntry>& b) {
    b.Field("Name", &TriggerEntry::name)
        .Field("Target", &TriggerEntry::target)
        .Field("ClipName", &TriggerEntry::clip_name)
        .Field("Speed", &TriggerEntry::speed)
        .Field("ReverseOnly", &TriggerEntry::reverse_only)
        .Field("StopAll", &TriggerEntry::stop_all);
  }
};

// Starts another animation from an animation event, in the direction the entry answers, and
// records the play with the target's animation saver.
class AnimEventTriggerAnim : public engine::Behaviour {
 public:
  void Trigger(std::string name);
  // The first entry of the name, or null.
  const TriggerEntry* Find(const std::string& name) const;

  void SetTriggers(std::vector<TriggerEntry> triggers) { triggers_ = std::move(triggers); }

  static void RegisterType(engine::TypeBuilder<AnimEventTriggerAnim>& t);

 private:
  std::vector<TriggerEntry> triggers_;
};

}  // namespace cindral
