#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace cindral {

class TouchInterface;

// The core of a relay group: items kept in step with the item last touched. A touch makes this
// relay the leader (disabled) and every linked relay a follower (enabled) that follows the
// leader's item each frame. Subclasses say which item they carry and how a follower follows;
// each keeps its own registered field names.
template <class ItemT>
class DrivenRelayGroup : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnTouchStarted(engine::Object* sender, const engine::EventArgs& args);

  // Components on the objects of the other members of the group.
  void SetLinked(std::vector<engine::Ref<engine::Component>> linked) {
    linked_ = std::move(linked);
  }
  void SetDriver(ItemT* driver);
  ItemT* Driver() const;
  ItemT* Item() const;

 protected:
  // The item of this relay's kind on the own object (null when there is none).
  virtual ItemT* FindItem() const = 0;
  // The relay of this relay's group kind on the object (null when there is none).
  virtual DrivenRelayGroup* RelayOn(engine::GameObject* object) const = 0;
  // Puts the own item where the driver is.
  virtual void Follow(ItemT& driver, ItemT& item) = 0;

  std::vector<engine::Ref<engine::Component>> linked_;
  engine::Ref<ItemT> driver_;

 private:
  std::vector<engine::Ref<DrivenRelayGroup>> relays_;
  engine::Ref<TouchInterface> receiver_;
  engine::Ref<ItemT> item_;
};

class PuzzleItemRotatable;
class PuzzleItemSlider;
extern template class DrivenRelayGroup<PuzzleItemRotatable>;
extern template class DrivenRelayGroup<PuzzleItemSlider>;

}  // namespace cindral
