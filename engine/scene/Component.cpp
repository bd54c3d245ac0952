/*
 * Answers a component's questions through its owning object, and gives the log a way to name
 * components. Without an object the transform is null, the tag is "Untagged" and messages are
 * dropped.
 */
#include "engine/scene/Component.h"

#include "engine/base/LogContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {

// A component is rarely named: a line about one names its object.
std::string ComponentLogName(const Object& object) {
  auto* component = dynamic_cast<const Component*>(&object);
  GameObject* owner = component != nullptr ? component->GetGameObject() : nullptr;
  return owner != nullptr ? owner->Name() : std::string();
}

// The comma expression registers the namer during static initialization; the bool exists only to
// carry that call.
const bool kComponentsNamedInTheLog = (SetLogContextNamer(&ComponentLogName), true);

}  // namespace

Component::Component() = default;
Component::~Component() = default;

Transform* Component::GetTransform() const {
  return game_object_ != nullptr ? game_object_->GetTransform() : nullptr;
}

const std::string& Component::Tag() const {
  // Static, since Tag returns a reference that must outlive the call.
  static const std::string kUntagged = "Untagged";
  return game_object_ != nullptr ? game_object_->Tag() : kUntagged;
}

bool Component::CompareTag(std::string_view tag) const { return Tag() == tag; }

void Component::SendMessage(std::string_view method, const Variant& argument,
                            SendMessageOptions options) const {
  if (game_object_ != nullptr) game_object_->SendMessage(method, argument, options);
}

void Component::RegisterType(TypeBuilder<Component>&) {}

}  // namespace engine
