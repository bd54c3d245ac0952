#pragma once

// Shared by the tests of the small level graphs: the inventory's game scene (camera, HUD,
// inventory, the "Desk" face) with the skeleton of one graph built in it, every puzzle item of
// the skeleton on the desk face so that taps reach it, and the graph's component on an object
// of its own. An area's fixture registers its own types on top.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/vscript/ScriptGraph.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/Face.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/LevelSkeleton.h"
#include "game/core/TouchInterface.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/playeraids/HintManager.h"
#include "game/playeraids/HudRoot.h"
#include "game/playeraids/InventoryTestSupport.h"
#include "game/puzzles/framework/PuzzleItemButton.h"

namespace cindral::levels::testing {

// Where a final item's pickup stands (FinalItemSkeleton), so that a tap finds it.
inline const engine::Vector3 kFinalItemPickupAt = LevelSkeleton::ItemPosition(2);

// The HUD panel's clips that GiveHudPanel makes.
inline constexpr const char* kHudShowClip = "HudShow";
inline constexpr const char* kHudHideClip = "HudHide";

class LevelGraphTest : public cindral::testing::InventoryTest {
 protected:
  void SetUp() override {
    InventoryTest::SetUp();
    engine::ScriptMaster::ClearCache();
  }
  void TearDown() override {
    engine::ScriptMaster::ClearCache();
    InventoryTest::TearDown();
  }

  // The game, the skeleton of C's graph (adjusted by the test first), the hint and cross-scene
  // managers, and C on "Graphs", started; `before_start` runs on that object first.
  template <class C, class G>
  C* BuildGraph(LevelSkeleton& skeleton,
                const std::function<void(engine::GameObject& holder)>& before_start = nullptr) {
    // A restarted world forgets the inventory's layers.
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    MakeGame();
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    events_ = engine::GameObject::CreateIn(game_scene_, "CrossScene")
                  ->AddComponent<CrossSceneEventManager>();
    G shape;
    skeleton.Build(game_scene_, shape);
    skeleton_ = &skeleton;
    for (const std::string& name : skeleton.Made()) {
      engine::GameObject* object = skeleton.Find(name);
      if (object->GetComponent<PuzzleItem>() != nullptr)
        desk_->PuzzleObjects().emplace_back(object->GetTransform());
    }
    engine::GameObject* holder = engine::GameObject::CreateIn(game_scene_, "Graphs");
    C* component = holder->AddComponent<C>();
    if (before_start) before_start(*holder);
    Step();
    return component;
  }

  // A legacy animation on the object with one clip of that length that moves it a little.
  engine::Animation* GiveClip(engine::GameObject* object, const std::string& clip, float seconds) {
    auto* animation = object->GetComponent<engine::Animation>();
    if (animation == nullptr) animation = object->AddComponent<engine::Animation>();
    animation->SetPlayAutomatically(false);
    clips_.push_back(std::make_unique<engine::AnimationClip>(clip, seconds));
    clips_.back()->SetCurve("", "Transform", "localPosition.y",
                            engine::AnimationCurve::Linear(0, 0, seconds, 0.1f));
    animation->AddClip(clips_.back().get());
    return animation;
  }

  // A face in front of the camera, seen from the camera's own place, unlocked, holding every
  // item, so that the camera can be moved to it and taps still reach the items.
  static Face* MakeFaceOn(engine::GameObject& object) {
    object.GetTransform()->SetPosition({0, 0, 6});
    object.AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
    engine::GameObject* view =
        engine::GameObject::Create(object.Name() + "View", object.GetTransform());
    view->GetTransform()->SetPosition({0, 0, 0});
    view->AddComponent<engine::Camera>()->SetEnabled(false);
    view->AddComponent<CameraLimitsPitch>();
    Face* face = object.AddComponent<Face>();
    face->SetContainsAll(true);
    face->Unlock();
    return face;
  }

  // The skeleton's tap-solved items in rows of eight in front of the camera, small enough that
  // each tap finds its own.
  static void ArrangeButtons(const LevelSkeleton& skeleton) {
    int k = 0;
    for (const std::string& name : skeleton.Made()) {
      engine::GameObject* object = skeleton.Find(name);
      if (object == nullptr || object->GetComponent<PuzzleItemButton>() == nullptr) continue;
      object->GetTransform()->SetPosition(
          {-2.8f + 0.8f * static_cast<float>(k % 8), -1.2f + 0.8f * static_cast<float>(k / 8), 5});
      object->GetComponent<engine::BoxCollider>()->SetSize({0.4f, 0.4f, 0.4f});
      ++k;
    }
  }

  // An area's final item's skeleton: its puzzle items read their states from the game scene's
  // definitions, the inventory's object is the game's own, and the pickup stands where a tap
  // finds it and hands out `item`.
  static std::unique_ptr<LevelSkeleton> FinalItemSkeleton(const std::string& item) {
    auto skeleton = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton->LeaveOut(kInventoryHost);
    skeleton->Kind("InventoryItemPickup", [item](engine::GameObject& object) {
      object.GetTransform()->SetPosition(kFinalItemPickupAt);
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(item);
    });
    return skeleton;
  }

  // The HUD panel's show and hide clips, so that graphs can hide and show the HUD; the group
  // whose raycasts the panel switches is returned (it blocks them while the HUD is hidden).
  engine::CanvasGroup* GiveHudPanel(float seconds = 0.1f) {
    auto* panel = hud_->GetGameObject()->AddComponent<engine::Animation>();
    std::vector<engine::Ref<engine::AnimationClip>> panel_clips;
    for (const char* name : {kHudShowClip, kHudHideClip}) {
      clips_.push_back(std::make_unique<engine::AnimationClip>(name, seconds));
      panel->AddClip(clips_.back().get(), name);
      panel_clips.emplace_back(clips_.back().get());
    }
    hud_->SetPanelAnimation(panel, std::move(panel_clips));
    engine::GameObject* buttons = engine::GameObject::Create("Buttons", hud_->GetTransform());
    auto* group = buttons->AddComponent<engine::CanvasGroup>();
    hud_->SetRaycastGroups({engine::Ref<engine::CanvasGroup>(group)});
    return group;
  }

  template <class T>
  T* Item(const std::string& name) const {
    engine::GameObject* object = skeleton_->Find(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  // Moves an item to a point a tap can reach.
  void PlaceAt(const std::string& name, const engine::Vector3& at) {
    skeleton_->Find(name)->GetTransform()->SetPosition(at);
  }

  int Blocks() const { return controller_->InputBlockCount(); }
  bool Checkpointed(const std::string& name) const {
    const std::vector<int>& reached = slots_->CurrentSlot()->checkpoints;
    return std::find(reached.begin(), reached.end(), SaveSlotInfo::CheckpointHash(name)) !=
           reached.end();
  }
  // Frames stepped until the predicate holds (at most max), with the most blocks seen meanwhile.
  template <class P>
  int FramesUntil(P predicate, int* most_blocks = nullptr, int max = 600) {
    int frames = 0;
    if (most_blocks != nullptr) *most_blocks = Blocks();
    while (!predicate() && frames < max) {
      Step();
      ++frames;
      if (most_blocks != nullptr) *most_blocks = std::max(*most_blocks, Blocks());
    }
    return frames;
  }

  // A fresh World for a restore or the next case of a table, with the items defined again.
  void Again(const std::vector<std::string>& items = {}) {
    RestartGame(items);
    Logged().Clear();
  }

  // The structure dump of a declared graph, resolved as its Awake does.
  static std::string Structure(engine::ScriptGraph& graph) {
    graph.OnAwake();
    std::string dump = graph.DescribeStructure();
    graph.OnDestroy();
    return dump;
  }
  static void ExpectLines(const std::string& dump, const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
      EXPECT_NE(dump.find(line), std::string::npos) << "missing: " << line << "\n" << dump;
  }

  // Times the checkpoint was reached since the log was last cleared (the slot keeps each once).
  int CheckpointCount(const std::string& name) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message == "Checkpoint reached: " + name) ++n;
    return n;
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }
  // The found-item message closed by a tap once it may be (after a second).
  void DismissPrompt() {
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }

  HintManager* hints_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  LevelSkeleton* skeleton_ = nullptr;
  std::vector<std::unique_ptr<engine::AnimationClip>> clips_;
};

}  // namespace cindral::levels::testing
