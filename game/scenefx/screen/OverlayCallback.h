#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace cindral {

// A completion callback of the screen overlay, named by its owner and a member name so that a
// chain can hold each one once. A callback whose owner is gone is skipped.
struct OverlayCallback {
  engine::Ref<engine::Object> owner;
  std::string name;
  std::function<void()> run;

  OverlayCallback() = default;
  OverlayCallback(engine::Object* owner_object, std::string member, std::function<void()> f)
      : owner(owner_object), name(std::move(member)), run(std::move(f)) {}

  bool operator==(const OverlayCallback& other) const {
    return owner.Get() == other.owner.Get() && name == other.name;
  }
};

}  // namespace cindral
