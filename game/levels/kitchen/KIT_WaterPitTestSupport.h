#pragma once

// The water pit on the skeleton of its own bindings, dressed so that it plays: a flow selector
// that settles where it is asked, the pit's water, surface, streams and sounds, the clips, the
// hidden placed items, the hints it names here and in other areas, and the first other area in
// the area list. Used alone (its own component) and nested in the kitchen's area graph.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/audio/SaveableAudioEventPlayer.h"
#include "game/core/SubLevelEntry.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/kitchen/KIT_WaterPitData.h"
#include "game/levels/kitchen/KitchenAreaTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateSegments.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/items/PuzzleItemBells.h"
#include "game/save/AnimationSaver.h"
#include "game/save/ComponentEnabledSaver.h"
#include "game/save/SaveManager.h"
#include "game/scenefx/liquids/GoopSurface.h"

namespace cindral::levels::testing {

class WaterPitScene : public KitchenAreaTest {
 protected:
  static constexpr float kClipSeconds = 0.5f;
  static constexpr const char* kBucket = "KIT_Bucket";
  static constexpr const char* kPitReward = "KIT_PitReward";
  static constexpr const char* kWrongItem = "KIT_Spoon";

  static constexpr const char* kBellPulls[] = {"KIT_PitBellPull1", "KIT_PitBellPull2",
                                               "KIT_PitBellPull3"};

  // The puzzle items the level has beside the graph's: the bells' pulls.
  void DefinePitExtras() {
    for (const char* pull : kBellPulls) Define(pull, PuzzleItem::kActive);
  }

  static std::vector<std::string> PitItems() {
    using namespace waterpit;
    return {kItem1, kItem2, kItem3, kBucket, kPitReward, kWrongItem};
  }
  // The states the level starts the pit's items in: what its chains wake starts disabled.
  static int PitState(const std::string& name) {
    using namespace waterpit;
    for (const char* woken : {kPuzzle2, kCodePuzzle, kPickup1, kPickup2, kSideA, kSideB, kSideC})
      if (name == woken) return PuzzleItem::kDisabled;
    return PuzzleItem::kActive;
  }

  void PitKinds(LevelSkeleton& skeleton) {
    ItemKind<PuzzleItemBells>(skeleton, "PuzzleItemBells");
    ItemKind<PuzzleItemRotateSegments>(skeleton, "PuzzleItemRotateSegments");
  }

  // What the level gives the pit's objects beyond their kinds; before the scene starts.
  void FurnishPit() {
    using namespace waterpit;
    auto clip = [this](const char* name, std::initializer_list<const char*> clip_names) {
      if (engine::GameObject* object = Object(name)) {
        for (const char* clip_name : clip_names) AddClip(object, clip_name, kClipSeconds);
        object->AddComponent<AnimationSaver>();
      }
    };
    clip(kPickup1, {kLoopClip});
    clip(kPitWater, {kPitWaterClip});
    clip(kFlowAnimated, {kFlowClip});
    clip(kRewardAnimated, {kRewardClip1, kRewardClip2});
    for (const char* name : {kPitWater, kSurface, kPlaced1, kPlaced2, kReceiver3, kRewardCover,
                             kPuzzle3, kPickup1, kPickup2})
      if (engine::GameObject* object = Object(name)) object->AddComponent<VisibilityController>();
    // Hidden until the supply shows them, or until their item is placed.
    auto hide = [this](const char* name, VisibilityReason reason) {
      if (auto* visibility = Get<VisibilityController>(name))
        SetField(visibility, "InitialHiddenReasons", engine::Variant(static_cast<int>(reason)));
    };
    for (const char* name : {kPitWater, kSurface}) hide(name, VisibilityReason::kScript);
    for (const char* name : {kPlaced1, kPlaced2, kReceiver3})
      hide(name, VisibilityReason::kPlacedItem);
    if (auto* saver = Get<ComponentEnabledSaver>(kSurface))
      saver->SetComponentTypeName("GoopSurface");
    if (auto* surface = Get<GoopSurface>(kSurface)) surface->SetEnabled(false);
    for (const char* name : {kSound1, kSound2}) {
      if (auto* player = Get<SaveableAudioEventPlayer>(name)) {
        player->GetGameObject()->AddComponent<AudioEventSource>();
        player->SetTimes(0.0f, 1.0f, 0.0f);
        player->SetLoopUntilStopped(true);
      }
    }
    if (auto* selector = Get<PuzzleItemRotateSegments>(kFlowSelector)) selector->SetSegmentCount(4);
    if (auto* bells = Get<PuzzleItemBells>(kCodePuzzle)) {
      BellStep step;
      step.bell1 = true;
      step.lamp = engine::GameObject::Create("BellLamp", bells->GetTransform())
                      ->AddComponent<engine::MeshRenderer>();
      bells->SetSolution({step});
      PuzzleItemSlider* pulls[3];
      for (int k = 0; k < 3; ++k) {
        pulls[k] = engine::GameObject::Create(kBellPulls[k], bells->GetTransform())
                       ->AddComponent<PuzzleItemSlider>();
        pulls[k]->SetStateDefinition(Definition(kGameScene, kBellPulls[k]));
        pulls[k]->SetSlideAxis({0, 1, 0});
        pulls[k]->SetLength(0.3f);
      }
      bells->SetBellSliders(pulls[0], pulls[1], pulls[2]);
    }
    for (const char* name : {kSideB, kFlowSelector, kPuzzle3, kCodePuzzle, kHintObject, kReceiver2})
      LinkHint(name);
    for (auto [scene, name] :
         {std::pair{kFirstOtherArea, kRemoteHint1}, std::pair{kFirstOtherArea, kRemoteHint2},
          std::pair{kSecondOtherArea, kRemoteHint3}})
      hints_->AddHint(std::string(scene) + "::" + name, false);
    int k = 0;
    for (auto [name, item] : {std::pair{kPickup1, kBucket}, std::pair{kPickup2, kPitReward}}) {
      if (engine::GameObject* object = Object(name)) {
        object->GetComponent<InventoryItemPickup>()->SetItemName(item);
        PlaceAt(name, {-2.0f + 1.0f * static_cast<float>(k), 1.6f, 5});
      }
      ++k;
    }
    k = 0;
    for (auto [name, item] : {std::pair{kReceiver1, kItem1}, std::pair{kReceiver2, kItem2},
                              std::pair{kReceiver3, kItem3}}) {
      if (auto* receiver = Get<PuzzleItemReceiveInventory>(name)) {
        receiver->SetExpectedItems({item, kWrongItem});
        PlaceAt(name, {0.5f + 1.0f * static_cast<float>(k), 1.6f, 5});
      }
      ++k;
    }
    // The first other area is listed and may be entered.
    WriteAssetLists(kFirstOtherArea);
    areas_ =
        engine::GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
    SubLevelEntry entry;
    entry.scene_name = kFirstOtherArea;
    entry.state = area_state_;
    areas_->SubLevels().push_back(entry);
    if (SaveManager* saves = SaveManager::Instance()) saves->SetSavingEnabled(false);
  }

  // Once started: the selector's settlings are counted.
  void WatchSelector() {
    if (auto* selector = Get<PuzzleItemRotateSegments>(waterpit::kFlowSelector))
      settled_ = selector->FinishedMoving.Add(
          [this](engine::Object*, const engine::EventArgs&) { ++settlings_; });
  }

  // The selector asked for a segment, as a held AI touch does; it settles there by itself.
  void Turn(int segment) {
    auto* selector = Get<PuzzleItemRotateSegments>(waterpit::kFlowSelector);
    ASSERT_NE(selector, nullptr);
    int before = settlings_;
    selector->OnAITouchMove(static_cast<float>(segment));
    FramesUntil([&] { return settlings_ > before; }, nullptr, 600);
    ASSERT_EQ(settlings_, before + 1) << "the selector did not settle on " << segment;
    ASSERT_EQ(selector->CurrentSegment(), segment);
  }

  // Saves the manager was asked for and handled since the log was cleared (saving is off in
  // the test game, so each handled request is logged as skipped).
  int Saves() {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message.rfind("Save of ", 0) == 0) ++n;
    return n;
  }

  // A flow sound's player is on only while it plays.
  bool Sounding(const char* name) const {
    auto* player = Get<SaveableAudioEventPlayer>(name);
    return player != nullptr && player->Enabled();
  }
  bool Streaming(int k) const {
    auto* group = Get<ObjectGroupToggle>(waterpit::kGroups[k - 1]);
    return group != nullptr && group->IsPlaying();
  }
  float Waves() const { return Get<GoopSurface>(waterpit::kSurface)->WaveAmplitudeA(); }
  bool SurfaceOn() const { return Get<GoopSurface>(waterpit::kSurface)->Enabled(); }
  bool Record(const char* variable) const {
    ObjectSyncBlackboard* board = ObjectSyncBlackboard::Instance();
    return board != nullptr && board->GetValue<bool>(waterpit::kRecord, variable, false);
  }
  bool RemoteHintOn(const char* scene, const char* name) const {
    return hints_->IsHintAvailableInScene(scene, name);
  }
  bool Playing(const char* name) const {
    auto* animation = Get<engine::Animation>(name);
    return animation != nullptr && animation->IsPlaying();
  }
  bool PlayingClip(const char* name, const char* clip) const {
    auto* animation = Get<engine::Animation>(name);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  // One of the pit's two cutscenes plays.
  // The cutscene's length, with a camera shot over all of it, so that the camera follows it to
  // its end (without one the camera hands over at once and its end comes the next frame).
  void Shoot(const char* name, float seconds) {
    auto* cutscene = Get<engine::Cutscene>(name);
    ASSERT_NE(cutscene, nullptr) << name;
    cutscene->SetLength(seconds);
    engine::Transform* shot =
        engine::GameObject::Create(std::string(name) + "Shot", Object(name)->GetTransform())
            ->GetTransform();
    cutscene->AddCameraTrack()->AddShot(shot, 0.0f, seconds, 50.0f);
  }
  float ClipSpeed(const char* name, const char* clip) const {
    auto* animation = Get<engine::Animation>(name);
    engine::AnimationState* state = animation != nullptr ? animation->GetState(clip) : nullptr;
    return state != nullptr ? state->Speed() : 0.0f;
  }
  bool Cutscene() const {
    for (const char* name : {waterpit::kPitCutscene, waterpit::kDiversionCutscene})
      if (auto* cutscene = Get<engine::Cutscene>(name);
          cutscene != nullptr && cutscene->IsPlaying())
        return true;
    return false;
  }
  void Settle() {
    StepThroughBlocks(1200);
    StepUntilIdleCamera();
  }

  SubLevelManager* areas_ = nullptr;
  int area_state_ = SubLevelEntry::kLocked;
  engine::Subscription settled_;
  int settlings_ = 0;
};

}  // namespace cindral::levels::testing
