#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

// A trigger that counts the objects of one tag inside it and is occupied while any is. Without
// a tag it counts nothing.
class TagTriggerCounter : public engine::Behaviour {
 public:
  void Start() override;
  void OnTriggerEnter(engine::Collider* other);
  void OnTriggerExit(engine::Collider* other);

  bool IsOccupied() const { return occupied_; }
  void SetOccupied(bool occupied) { occupied_ = occupied; }
  int Count() const { return count_; }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  static void RegisterType(engine::TypeBuilder<TagTriggerCounter>& t);

 private:
  bool Counts(const engine::Collider* other) const;

  bool occupied_ = false;
  int count_ = 0;
  std::string tag_;
};

}  // namespace cindral
