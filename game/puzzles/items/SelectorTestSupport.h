#pragma once

// Shared by the selector tests: a selector lever with two slots and its Animators, made on the
// family tests' game scene.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemDrag2D.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/items/PuzzleItemSelector.h"

namespace cindral::testing {

class SelectorRigTest : public FamilyTest {
 protected:
  // A lever "Lever" over x 0..2, y 0..1 at z 5; slot 0 at x 1.4 (fraction 0.7), slot 1 at x 1.6
  // (0.8), both at half height, the first `slot_items` of "Slot0" and "Slot1" given to the
  // selector; enabled by "Enabler". The definitions must be there.
  void MakeSelectorRig(int slot_items) {
    if (controller_.Parameters().empty()) {
      for (const char* name : {"Horizontal", "Vertical"}) {
        engine::AnimatorControllerParameter parameter;
        parameter.name = name;
        controller_.AddParameter(parameter);
      }
    }
    lever_ = MakeItem<PuzzleItemDrag2D>("Lever", {0, 0, 5});
    lever_->SetMaxHorizontal(2.0f);
    lever_->SetMaxVertical(1.0f);
    lever_->SetFollowSpeed(1000.0f);
    enabler_ = MakeItem<PuzzleItemEmpty>("Enabler", {5, 5, 20});
    std::vector<engine::Ref<engine::Transform>> points;
    std::vector<engine::Ref<PuzzleItem>> items;
    for (int i = 0; i < 2; ++i) {
      auto* point = engine::GameObject::CreateIn(game_scene_, "Point" + std::to_string(i));
      point->GetTransform()->SetPosition({1.4f + 0.2f * i, 0.5f, 5});
      points.emplace_back(point->GetTransform());
      slots_[i] = MakeItem<PuzzleItemEmpty>("Slot" + std::to_string(i), {-5, 5 + 2.0f * i, 20});
      if (i < slot_items) items.emplace_back(slots_[i]);
    }
    auto* rig = engine::GameObject::CreateIn(game_scene_, "Rig");
    animator_ = rig->AddComponent<engine::Animator>();
    second_ = engine::GameObject::CreateIn(game_scene_, "Rig2")->AddComponent<engine::Animator>();
    animator_->SetRuntimeAnimatorController(&controller_);
    second_->SetRuntimeAnimatorController(&controller_);
    selector_ = rig->AddComponent<PuzzleItemSelector>();
    selector_->SetDragItem(lever_);
    selector_->SetAnimators(animator_, second_, nullptr);
    selector_->SetSlotPoints(points);
    selector_->SetSlotItems(items);
    selector_->SetEnablingItem(enabler_);
  }

  // A finger carries the lever from its corner to the fraction in so many frames and lets go.
  void ReleaseAt(float fx, float fy, int frames = 20) {
    engine::Vector3 from = lever_->GetTransform()->Position() + engine::Vector3(0.1f, 0.1f, 0);
    DragLine(from, engine::Vector3(2.0f * fx, fy, 5) + engine::Vector3(0.1f, 0.1f, 0), frames);
    Up();
  }

  engine::AnimatorController controller_;
  PuzzleItemDrag2D* lever_ = nullptr;
  PuzzleItem* enabler_ = nullptr;
  PuzzleItem* slots_[2] = {};
  engine::Animator* animator_ = nullptr;
  engine::Animator* second_ = nullptr;
  PuzzleItemSelector* selector_ = nullptr;
};

}  // namespace cindral::testing
