#pragma once

// Shared by the tests of the final items in the form of FinalItemGraph whose trigger is solved by
// a tap (a button, or a pickup that hands out the spent item): the area's graph on the final-item skeleton, the reveal timed under its input block, the
// pickup taken by real taps, a save once the pickup is awake, and the gaps a level may leave.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/FinalItemGraph.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/nodes/WaitNode.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/AnimationSaver.h"

namespace cindral::levels::testing {

// What an area's final item binds, and the items it hands out and takes back.
struct FinalItemNames {
  const char* trigger;
  const char* pickup;
  const char* reveal;
  const char* picked_item;
  const char* spent_item;
  const char* checkpoint;
};

// A gap the level may leave: an object left out of the skeleton, or the game's inventory object
// under another name (and, with `bare_host`, an object of the host's name without a manager).
struct FinalItemGap {
  const char* what;
  const char* left_out;
  bool inventory_elsewhere;
  bool bare_host;
  const char* error;  // what the one error says, or none
  bool pickup_wakes;
};

// Base is the area's level graph test; C and G its final item's component and graph.
template <class Base, class C, class G>
class FinalItemTest : public Base {
 protected:
  static constexpr float kClipSeconds = 0.5f;

  explicit FinalItemTest(const FinalItemNames& names) : names_(names) {}

  // What the area adds to the skeleton, and to the game before the first frame.
  virtual void ShapeArea(LevelSkeleton&) {}
  virtual void PrepareArea() {}

  // `shape` adjusts the skeleton, `before_start` the game once it is made; a saved game scene
  // is applied before the first frame.
  void Build(const std::function<void(LevelSkeleton&)>& shape = nullptr,
             const std::string& saved = std::string(),
             const std::function<void()>& before_start = nullptr) {
    this->Define(names_.trigger, PuzzleItem::kActive);
    this->Define(names_.pickup, PuzzleItem::kDisabled);
    this->DefineItem(names_.picked_item);
    this->DefineItem(names_.spent_item);
    made_ = Base::FinalItemSkeleton(names_.picked_item);
    ShapeArea(*made_);
    if (shape) shape(*made_);
    component_ = this->template BuildGraph<C, G>(*made_, [&](engine::GameObject&) {
      if (engine::GameObject* display = made_->Find(names_.reveal)) {
        reveal_ = this->GiveClip(display, kFinalItemRevealClip, kClipSeconds);
        display->AddComponent<AnimationSaver>();
      }
      PrepareArea();
      if (before_start) before_start();
      if (!saved.empty()) this->LoadGameScene(saved);
    });
    trigger_ = this->template Item<PuzzleItem>(names_.trigger);
    // A pickup as trigger hands out the item the collection takes back, where a button would
    // stand.
    if (auto* given = dynamic_cast<InventoryItemPickup*>(trigger_)) {
      given->SetItemName(names_.spent_item);
      given->GetGameObject()->GetTransform()->SetPosition(LevelSkeleton::ItemPosition(0));
    }
    pickup_ = this->template Item<InventoryItemPickup>(names_.pickup);
    this->Step();
  }

  bool TriggerGivesSpentItem() const {
    return dynamic_cast<InventoryItemPickup*>(trigger_) != nullptr;
  }
  // A pickup as trigger leaves its prompt open; the next touch of the pickup closes it first.
  void TapTheTrigger() {
    this->Tap(LevelSkeleton::ItemPosition(0));
    trigger_prompt_open_ = TriggerGivesSpentItem();
  }
  // The pickup made active and touched, `taken` run while its prompt shows, the prompt
  // dismissed by a tap anywhere.
  void TakeThePickup(const std::function<void()>& taken = nullptr) {
    if (trigger_prompt_open_) {
      this->DismissPrompt();
      trigger_prompt_open_ = false;
    }
    pickup_->SetState(PuzzleItem::kActive);
    this->Tap(kFinalItemPickupAt);
    ASSERT_TRUE(this->inventory_->IsHeld(names_.picked_item));
    if (taken) taken();
    this->DismissPrompt();
  }
  WaitNode* Delay(const char* label) const {
    return component_->Graph()->template NodeAs<WaitNode>(label);
  }
  float DisplayHeight() const {
    return made_->Find(names_.reveal)->GetTransform()->LocalPosition().y;
  }

  // The trigger tapped: the first pause, the camera move with the second pause beside it (that
  // pause advanced once in the frame it starts, so the clip comes a frame sooner than its
  // length), the clip, then the pickup wakes; input stays blocked, one block at a time, from the
  // tap until then.
  void ExpectTheRevealUnderOneUnbrokenBlock() {
    constexpr float kFrame = Base::kFrameTime;
    TapTheTrigger();
    ASSERT_TRUE(trigger_->IsSolved());
    int most = 0, least = this->Blocks();
    auto until = [&](auto predicate) {
      int frames = 0;
      while (!predicate() && frames < 600) {
        this->Step();
        ++frames;
        most = std::max(most, this->Blocks());
        if (!pickup_->IsActive()) least = std::min(least, this->Blocks());
      }
      return frames;
    };
    int frames = until([&] { return !this->driver_->IsIdle(); });
    EXPECT_NEAR(frames * kFrame, FinalItemGraph::kFirstPause, 2 * kFrame);
    EXPECT_FALSE(Delay("N004")->HoldsBlock());
    EXPECT_TRUE(Delay("N006")->HoldsBlock()) << "the second pause starts with the camera move";
    EXPECT_NEAR(Delay("N006")->Remaining(), FinalItemGraph::kSecondPause - kFrame, 1e-4f)
        << "and is advanced once in that same frame";
    frames = until([&] { return reveal_->IsPlaying(); });
    EXPECT_NEAR(frames * kFrame, FinalItemGraph::kSecondPause - kFrame, 1.5f * kFrame);
    EXPECT_FALSE(pickup_->IsActive()) << "not when the clip starts";
    frames = until([&] { return pickup_->IsActive(); });
    EXPECT_NEAR(frames * kFrame, kClipSeconds, 2 * kFrame);
    EXPECT_EQ(most, 1) << "one block at a time";
    EXPECT_EQ(least, 1) << "and never none before the pickup wakes";
    EXPECT_EQ(this->Blocks(), 0);
    EXPECT_EQ(this->Errors(), 0) << this->Logged().Dump();
  }

  // Saved once the pickup is awake, restored in a fresh World: the pickup stays active, the
  // display keeps the clip's end, nothing of the reveal runs again, and taking the pickup still
  // reaches the checkpoint.
  void ExpectTheRevealedStateToComeBackFromASave() {
    Build();
    TapTheTrigger();
    this->FramesUntil([&] { return pickup_->IsActive(); });
    this->Step(2);
    ASSERT_TRUE(pickup_->IsActive());
    ASSERT_NEAR(DisplayHeight(), 0.1f, 1e-4f);
    std::string saved = this->SavedGameScene();

    this->Again();
    Build(nullptr, saved);
    EXPECT_TRUE(pickup_->IsActive());
    EXPECT_NEAR(DisplayHeight(), 0.1f, 1e-4f);
    this->StepSeconds(2.0f);
    EXPECT_EQ(this->Blocks(), 0);
    EXPECT_FALSE(reveal_->IsPlaying());
    EXPECT_TRUE(this->driver_->IsIdle());
    TakeThePickup();
    EXPECT_TRUE(this->Checkpointed(names_.checkpoint));
    EXPECT_EQ(this->Errors(), 0) << this->Logged().Dump();
  }

  // The final item played with the gap: the spent item held, the trigger tapped, the reveal
  // given its time, the pickup taken; `then` checks what the gap left undone, and the gap's one
  // error (or none) is checked. A fresh World follows, for the next gap.
  void PlayWithTheGap(const FinalItemGap& gap, const std::function<void()>& then) {
    SCOPED_TRACE(gap.what);
    Build(
        [&](LevelSkeleton& skeleton) {
          if (gap.left_out != nullptr) skeleton.LeaveOut(gap.left_out);
        },
        std::string(),
        [&] {
          if (gap.inventory_elsewhere)
            this->inventory_->GetGameObject()->SetName("ElsewhereInventory");
          if (gap.bare_host) engine::GameObject::CreateIn(this->game_scene_, kInventoryHost);
        });
    if (!TriggerGivesSpentItem()) this->Collect(names_.spent_item);
    TapTheTrigger();
    this->StepSeconds(2.5f);
    EXPECT_EQ(pickup_->IsActive(), gap.pickup_wakes);
    EXPECT_EQ(this->Blocks(), 0);
    TakeThePickup();
    then();
    if (gap.error != nullptr) {
      EXPECT_EQ(this->Errors(), 1) << this->Logged().Dump();
      EXPECT_TRUE(this->Logged().Contains(engine::LogLevel::kError, gap.error))
          << this->Logged().Dump();
    } else {
      EXPECT_EQ(this->Errors(), 0) << this->Logged().Dump();
    }
    this->Again();
    reveal_ = nullptr;
  }

  const FinalItemNames names_;
  std::unique_ptr<LevelSkeleton> made_;
  C* component_ = nullptr;
  PuzzleItem* trigger_ = nullptr;
  bool trigger_prompt_open_ = false;
  InventoryItemPickup* pickup_ = nullptr;
  engine::Animation* reveal_ = nullptr;
};

}  // namespace cindral::levels::testing
