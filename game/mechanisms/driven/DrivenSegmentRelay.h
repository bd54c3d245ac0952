#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"
#include "engine/base/Event.h"

namespace cindral {

class PuzzleItemRotatable;
class TouchInterface;

// Keeps a group of segment rings in step with the ring last touched: a touch makes this ring
// the leader (relay disabled) and every linked ring a follower (relay enabled) that copies the
// leader's segment and angle each frame.
class DrivenSegmentRelay : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnTouchStarted(engine::Object* sender, const engine::EventArgs& args);

  // Components on the objects of the other rings of the group.
  void SetLinked(std::vector<engine::Ref<engine::Component>> linked) {
    linked_ = std::move(linked);
  }
  void SetDriver(PuzzleItemRotatable* driver);
  PuzzleItemRotatable* Driver() const;
  PuzzleItemRotatable* Item() const;

  static void RegisterType(engine::TypeBuilder<DrivenSegmentRelay>& t);

 protected:
  // The segment item of this relay's kind on the object (null when there is none).
  virtual PuzzleItemRotatable* FindItem() const;
  // The relay of this relay's kind on the object.
  virtual DrivenSegmentRelay* RelayOn(engine::GameObject* object) const;
  // Puts the own item on the driver's segment and angle.
  virtual void Follow(PuzzleItemRotatable& driver, PuzzleItemRotatable& item);

 private:
  std::vector<engine::Ref<engine::Component>> linked_;
  engine::Ref<PuzzleItemRotatable> driver_;

  std::vector<engine::Ref<DrivenSegmentRelay>> relays_;
  engine::Ref<TouchInterface> receiver_;
  engine::Ref<PuzzleItemRotatable> item_;
};

}  // namespace cindral
