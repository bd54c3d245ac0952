// The garden's exit as the hub sees it: the garden's graph runs in an area scene of its own,
// entered through the controller, beside the doll's house's graph at the hub. The reward's
// message plays the exit cutscene, whose end sends the garden's event and leaves the area; the
// house hears the event, and once the player is back it plays its garden cutscene and saves.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/core/SubLevelEntry.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/dollshouse/DollsHouse.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseRunTestSupport.h"
#include "game/levels/garden/Garden.h"
#include "game/levels/garden/GardenData.h"
#include "game/levels/garden/RegisterGardenTypes.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"

namespace cindral::levels {
namespace {

using engine::GameObject;

// What the house does on the garden's event: its cutscene, the checkpoint after it and the
// area's flag.
constexpr int kHouseGardenCutscene = 146;
constexpr int kHouseGardenCheckpoint = 22;
constexpr int kHouseGardenFlag = 3;

class GardenExitAtTheHouseTest : public testing::DollsHouseRunTest {
 protected:
  void SetUp() override {
    DollsHouseRunTest::SetUp();
    RegisterGardenTypes(engine::TypeRegistry::Global());
  }

  // The house at the hub with the game running; the garden's scene loaded beside it with the
  // garden's graph on its skeleton (less what the hub holds), listed locked, and entered.
  void BuildAndEnter() {
    Define(Garden::kReward, PuzzleItem::kDisabled, garden::kGardenScene);
    testing::WriteEmptyAreaAssetLists(DataFolder(), garden::kGardenScene);
    Build(std::string(), nullptr, /*running=*/true);
    area_ = LoadSceneText(garden::kGardenScene, testing::AreaSceneText(garden::kGardenScene));
    ASSERT_NE(area_, nullptr);
    LevelSkeleton skeleton = MakeSkeleton(garden::kGardenScene);
    skeleton.WithoutController();
    skeleton.Kind("Cutscene", [](GameObject& object) { Shoot(object, kCutsceneSeconds); });
    for (const std::string& name : HubNames()) skeleton.LeaveOut(name);
    Garden shape;
    skeleton.Build(area_, shape);
    GameObject* holder = GameObject::CreateIn(area_, "GardenGraphs");
    garden_ = holder->AddComponent<GardenComponent>();
    holder->AddComponent<UScriptStateSaver>();
    Step();
    ASSERT_NE(garden_->Graph(), nullptr);

    GameObject* sub_levels = GameObject::Find("SubLevels");
    ASSERT_NE(sub_levels, nullptr);
    auto* areas = sub_levels->GetComponent<SubLevelManager>();
    ASSERT_NE(areas, nullptr);
    SubLevelEntry entry;
    entry.scene_name = garden::kGardenScene;
    entry.state = SubLevelEntry::kLocked;
    areas->SubLevels().push_back(entry);
    GameObject* caption = GameObject::Create("AreaCaption", hud_->GetTransform());
    caption->SetActive(false);
    SetField(hud_, "captionFirstVisit", engine::Variant(static_cast<engine::Object*>(caption)));
    controller_->EnterSubLevelBlack(garden::kGardenScene, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
    StepUntil([this] { return !controller_->IsInputBlocked(); }, 300);
    ASSERT_EQ(controller_->CurrentAreaSceneName(), garden::kGardenScene);

    // The house listens through the receiver on the controller's object; this hears after it.
    auto* receiver = controller_->GetGameObject()->GetComponent<ReceiveCrossSceneEventNode>();
    ASSERT_NE(receiver, nullptr);
    heard_ = receiver->EventReceived.Add(
        [this](engine::Object*, const ReceiveCrossSceneEventNode::EventArgs& e) {
          heard_names_.push_back(e.event_name);
          heard_in_area_.push_back(controller_->IsInSubLevel());
        });
    started_here_ = engine::Cutscene::AnyStarted().Add(
        [this](engine::Object*, const engine::CutsceneArgs& e) {
          if (e.cutscene != nullptr)
            started_in_area_.push_back({e.cutscene->GetGameObject()->Name(),
                                        controller_->IsInSubLevel()});
        });
    Logged().Clear();
  }

  static void Shoot(GameObject& object, float seconds) {
    auto* cutscene = object.GetComponent<engine::Cutscene>();
    if (cutscene == nullptr) cutscene = object.AddComponent<engine::Cutscene>();
    cutscene->SetLength(seconds);
    GameObject* shot = GameObject::Create(object.Name() + "Shot", object.GetTransform());
    cutscene->AddCameraTrack()->AddShot(shot->GetTransform(), 0.0f, seconds, 50.0f);
  }
  std::vector<std::string> HubNames() const {
    std::vector<std::string> names;
    std::vector<GameObject*> open;
    for (const auto& root : game_scene_->Roots()) open.push_back(root.get());
    while (!open.empty()) {
      GameObject* object = open.back();
      open.pop_back();
      names.push_back(object->Name());
      for (const auto& child : object->Children()) open.push_back(child.get());
    }
    return names;
  }
  template <class C>
  C* InArea(const std::string& name) const {
    GameObject* object = GameObject::Find(name);
    if (object == nullptr || object->GetScene() != area_) return nullptr;
    return object->GetComponent<C>();
  }
  // The reward taken and its message closed, as the bowl's flash leaves it to the player.
  void TakeTheReward() {
    auto* reward = InArea<InventoryItemPickup>(Garden::kReward);
    ASSERT_NE(reward, nullptr);
    reward->SetState(PuzzleItem::kActive);
    reward->RaiseMessageDismissed();
  }
  int LogLines(const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message.find(text) != std::string::npos) ++n;
    return n;
  }

  // The reward's message to the house's checkpoint at the hub; with `behind_another` the exit's
  // cutscene is asked for while a transition cutscene of the area plays.
  void PlayTheExit(bool behind_another) {
    BuildAndEnter();
    auto* exit = InArea<engine::Cutscene>(Garden::kExitCutscene);
    ASSERT_NE(exit, nullptr);
    int other_ended = 0;
    if (behind_another) {
      GameObject* object = GameObject::CreateIn(area_, kOtherCutscene);
      Shoot(*object, 1.5f);
      auto* other = object->GetComponent<engine::Cutscene>();
      controller_->PlayTransitionCutscene(other, InArea<Face>(Garden::kExitFace), nullptr,
                                          [&](engine::Cutscene*) { ++other_ended; });
      ASSERT_TRUE(other->IsPlaying());
    }
    TakeTheReward();
    EXPECT_FALSE(events_->HasFired(kGardenLeftEvent));
    if (behind_another) {
      EXPECT_FALSE(exit->IsPlaying());
      ASSERT_FALSE(controller_->QueuedCutscenes().empty());
      EXPECT_EQ(controller_->QueuedCutscenes().front(), exit) << "queued behind the other one";
      ASSERT_TRUE(StepUntil([&] { return exit->IsPlaying(); }, 300)) << Logged().Dump();
      EXPECT_EQ(other_ended, 1) << "the other one ended first";
    }
    EXPECT_TRUE(exit->IsPlaying());
    EXPECT_TRUE(heard_names_.empty()) << "not before the exit's end";
    ASSERT_TRUE(StepUntil([&] { return events_->HasFired(kGardenLeftEvent); }, 300))
        << Logged().Dump();
    EXPECT_EQ(heard_names_, std::vector<std::string>{kGardenLeftEvent});
    EXPECT_EQ(heard_in_area_, std::vector<bool>{true}) << "sent before the area is left";
    EXPECT_FALSE(controller_->IsInSubLevel()) << "left as the cutscene ends";
    Step(3);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(garden::kGardenScene), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene(), game_scene_);

    ASSERT_TRUE(
        StepUntil([&] { return Checkpointed(Checkpoint(kHouseGardenCheckpoint)); }, 600))
        << Logged().Dump();
    std::vector<std::pair<std::string, bool>> expected;
    if (behind_another) expected.push_back({kOtherCutscene, true});
    expected.push_back({Garden::kExitCutscene, true});
    expected.push_back({DollsHouse::ObjectName(kHouseGardenCutscene), false});
    EXPECT_EQ(started_in_area_, expected) << "the house's at the hub, after the exit";
    EXPECT_TRUE(component_->GetFlag(DollsHouse::kFlags[kHouseGardenFlag]));
    StepThroughBlocks();
    EXPECT_EQ(heard_names_.size(), 1u) << "heard once";
    EXPECT_EQ(LogLines(std::string("Cross-scene event sent: ") + kGardenLeftEvent), 1);
    EXPECT_FALSE(Logged().Contains(engine::LogLevel::kWarning, "is ignored")) << Logged().Dump();
    EXPECT_EQ(Blocks(), 0);
    // The area's scene was made here, not streamed from a bundle: the bundle system has nothing
    // of it to unload.
    EXPECT_EQ(Errors(), LogLines("[Bundles]")) << Logged().Dump();
  }

  static constexpr const char* kOtherCutscene = "GAR_TestTransition";

  engine::Scene* area_ = nullptr;
  GardenComponent* garden_ = nullptr;
  engine::ScopedSubscription heard_;
  std::vector<std::string> heard_names_;
  std::vector<bool> heard_in_area_;
  engine::ScopedSubscription started_here_;
  // Each cutscene started, and whether the player was in the area then.
  std::vector<std::pair<std::string, bool>> started_in_area_;
};

// The exit's cutscene plays at once; its end sends the garden's event, which the house hears
// once while the player is still in the area, and the area is left in the same call. Back at the
// hub the house plays its garden cutscene, sets the area's flag and saves its checkpoint.
TEST_F(GardenExitAtTheHouseTest, TheExitsEventIsHeardByTheHouseAndTheAreaIsLeft) {
  PlayTheExit(false);
}

// Asked for while a transition cutscene of the area plays, the exit's cutscene waits for it and
// plays after it; then all goes as without the other one.
TEST_F(GardenExitAtTheHouseTest, AnExitAskedForDuringAnotherCutsceneStillSendsItsEventAndLeaves) {
  PlayTheExit(true);
}

}  // namespace
}  // namespace cindral::levels
