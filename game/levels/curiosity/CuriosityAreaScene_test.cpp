// The curiosity area graph in a loaded area scene of its own, entered through the controller:
// leaving the area from the graph's own chain ends that chain, records the cross-scene event
// before the area is unloaded, and takes the three graphs down at the end of the frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameEventArgs.h"
#include "game/core/SubLevelEntry.h"
#include "game/core/SubLevelManager.h"
#include "game/levels/AreaSceneTestSupport.h"
#include "game/levels/curiosity/CuriosityRunTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/playeraids/InventoryItemPickup.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using namespace curiosity;

class CuriosityAreaSceneTest : public testing::CuriosityRunTest {
 protected:
  // The graph, its saver and every object of its skeleton in the area's scene, the area listed
  // (locked) with the controller, and the area entered.
  void BuildInArea() {
    Build({}, [this] {
      area_scene_ = MakeAreaScene(kCuriosityScene);
      areas_ = GameObject::CreateIn(game_scene_, "SubLevels")->AddComponent<SubLevelManager>();
      SubLevelEntry entry;
      entry.scene_name = kCuriosityScene;
      entry.state = SubLevelEntry::kLocked;
      areas_->SubLevels().push_back(entry);
      GameObject* caption = GameObject::Create("AreaCaption", hud_->GetTransform());
      caption->SetActive(false);
      SetField(hud_, "captionFirstVisit", engine::Variant(static_cast<engine::Object*>(caption)));
      // Hints are keyed by their object's scene.
      for (const char* hinted : {kEntryHints[0], kEntryHints[1], kWatched[0], kReceivers[2]})
        hints_->AddHint(CrossSceneReference::MakeKey(kCuriosityScene, hinted), false);
      // As the area's scene holds them when it streams in.
      engine::SceneManager::MoveGameObjectToScene(saver_->GetGameObject(), area_scene_);
      for (const std::string& name : skeleton_->Made()) {
        GameObject* object = skeleton_->Find(name);
        if (object != nullptr && object->Parent() == nullptr && object->GetScene() == game_scene_)
          engine::SceneManager::MoveGameObjectToScene(object, area_scene_);
      }
    });
    ASSERT_EQ(component_->GetGameObject()->GetScene(), area_scene_);
    controller_->EnterSubLevelBlack(kCuriosityScene, 0.0f);
    ASSERT_TRUE(StepUntil([this] { return controller_->IsInSubLevel(); }, 300));
    StepUntil([this] { return !controller_->IsInputBlocked(); }, 300);
    ASSERT_EQ(controller_->CurrentAreaSceneName(), kCuriosityScene);
  }

  // An already loaded area scene with its marker and first face; its asset lists (nothing to
  // stream) beside it, so that it may be entered.
  engine::Scene* MakeAreaScene(const std::string& name) {
    levels::testing::WriteEmptyAreaAssetLists(DataFolder(), name);
    return LoadSceneText(name, levels::testing::AreaSceneText(name));
  }

  bool AreaHintOn(const char* name) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kCuriosityScene, name));
  }
  int LogLines(const std::string& text) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message.find(text) != std::string::npos) ++n;
    return n;
  }

  engine::Scene* area_scene_ = nullptr;
  SubLevelManager* areas_ = nullptr;
};

TEST_F(CuriosityAreaSceneTest, LeavingTheAreaFromItsOwnChainEndsTheChainAndTheGraphsAtFrameEnd) {
  BuildInArea();
  EXPECT_TRUE(AreaHintOn(kEntryHints[0])) << "the area's own entry was heard";
  engine::Ref<CuriosityComponent> host(component_);
  engine::Ref<GameObject> pickup(Find(kPickups[0]));
  const int entered = controller_->SubLevelLoaded.Count();
  // Within the exit call: the event already recorded, the graph still whole.
  bool sent_first = false, alive_in_call = false;
  controller_->SubLevelUnloaded.Add(nullptr, [&](engine::Object*, const SubLevelEventArgs& e) {
    EXPECT_EQ(e.Name, kCuriosityScene);
    sent_first = events_->HasFired(kLeftEvent);
    alive_in_call = host.Get() != nullptr && host->Graph() != nullptr;
  });
  Logged().Clear();

  GogglesOn();
  Dismissed(kPickups[0]);
  EXPECT_EQ(HudClip(), kHudHide);
  EXPECT_EQ(areas_->GetState(areas_->IndexOf(kCuriosityScene)), SubLevelEntry::kUnlocked);
  EXPECT_FALSE(goggles_->IsActive());
  ASSERT_TRUE(Cutting());
  ASSERT_TRUE(StepUntil([&] { return events_->HasFired(kLeftEvent); }, 300));
  EXPECT_TRUE(sent_first) << "recorded before the area is unloaded";
  EXPECT_TRUE(alive_in_call) << "the chain ends with its graph whole";
  EXPECT_FALSE(controller_->IsInSubLevel()) << "left as the cutscene ends";
  // The frame of the exit has ended.
  EXPECT_EQ(host.Get(), nullptr) << "the graphs are gone at its end";
  EXPECT_EQ(pickup.Get(), nullptr) << "and the area's scene";
  EXPECT_LE(controller_->SubLevelLoaded.Count(), entered - 2)
      << "the host's subscriptions on the controller went with it";
  Step(30);
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(LogLines(std::string("Cross-scene event sent: ") + kLeftEvent), 1);
  // The scene was made here, not streamed from a bundle, so the bundle system has nothing of
  // it to unload.
  EXPECT_EQ(Errors(), LogLines("[Bundles]")) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
