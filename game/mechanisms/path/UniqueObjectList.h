#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanisms/path/PathSliderPoint.h"

namespace cindral {

// The objects that have reached one network point, each once. Lists may be linked: a linked
// list in exclusive mode gives the object up when this one takes it (its point is freed once
// it holds nothing), otherwise it takes the object too and its point is given to it.
class UniqueObjectList : public engine::Behaviour {
 public:
  void Awake() override;

  // Adds the object when it is not yet listed, then updates the linked lists.
  void AddUnique(engine::Object* object);
  bool Remove(const engine::Object* object);
  bool Contains(const engine::Object* object) const;
  int Count() const;

  // The point the list belongs to: its own setting, else the point on its object.
  PathSliderPoint* Point() const { return point_.Get(); }
  void SetPoint(PathSliderPoint* point) { point_ = point; }
  void SetLinkedLists(std::vector<engine::Ref<UniqueObjectList>> lists) {
    linked_lists_ = std::move(lists);
  }
  bool Exclusive() const { return exclusive_; }
  void SetExclusive(bool exclusive) { exclusive_ = exclusive; }

  static void RegisterType(engine::TypeBuilder<UniqueObjectList>& t);

 private:
  engine::Ref<PathSliderPoint> point_;
  std::vector<engine::Ref<UniqueObjectList>> linked_lists_;
  bool exclusive_ = false;

  std::vector<engine::Ref<engine::Object>> objects_;
};

}  // namespace cindral
