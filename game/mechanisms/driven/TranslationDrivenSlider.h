#pragma once

#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Component.h"

namespace cindral {

class PuzzleItemSlider;
class TouchInterface;

// Keeps a group of sliders in step with the slider last touched: a touch makes this slider the
// leader (relay disabled) and every linked slider a follower (relay enabled) that takes the
// leader's displacement each frame.
class TranslationDrivenSlider : public engine::Behaviour {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void OnTouchStarted(engine::Object* sender, const engine::EventArgs& args);

  // Components on the objects of the other sliders of the group.
  void SetLinked(std::vector<engine::Ref<engine::Component>> linked) {
    linked_ = std::move(linked);
  }
  void SetDriver(PuzzleItemSlider* driver);
  PuzzleItemSlider* Driver() const;

  static void RegisterType(engine::TypeBuilder<TranslationDrivenSlider>& t);

 private:
  std::vector<engine::Ref<engine::Component>> linked_;
  engine::Ref<PuzzleItemSlider> driver_;

  std::vector<engine::Ref<TranslationDrivenSlider>> relays_;
  engine::Ref<PuzzleItemSlider> slider_;
  engine::Ref<TouchInterface> receiver_;
};

}  // namespace cindral
