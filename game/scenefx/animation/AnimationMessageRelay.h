#pragma once

#include <string>
#include <vector>

#include "engine/base/FieldInfo.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace cindral {

// A message an animation event may send, by index, to another object.
struct MessageEntry {
  engine::Ref<engine::GameObject> target;
  std::string message;

  static void RegisterStruct(engine::StructBuilder<MessageEntry>& b) {
    b.Field("Target", &MessageEntry::target).Field("Message", &MessageEntry::message);
  }
};

// Passes an animation event on as a message to another object; a message nobody answers is
// reported by the engine.
class AnimationMessageRelay : public engine::Behaviour {
 public:
  void Send(int index);

  void SetMessages(std::vector<MessageEntry> messages) { messages_ = std::move(messages); }

  static void RegisterType(engine::TypeBuilder<AnimationMessageRelay>& t);

 private:
  std::vector<MessageEntry> messages_;
};

}  // namespace cindral
