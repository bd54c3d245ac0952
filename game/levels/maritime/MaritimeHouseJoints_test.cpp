// The maritime area graph against the doll's house graph it meets at the hub: the house's flash
// event, sent by the house itself after the cog's receiver, reaches the area when it is entered;
// the finale's flash and animation land on the game scene's camera effects and facade, which the
// house animates too.
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/camera/Face.h"
#include "game/core/TouchInterface.h"
#include "game/levels/CrossAreaData.h"
#include "game/levels/StructureDump.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/DollsHouseRunTestSupport.h"
#include "game/levels/maritime/Maritime.h"
#include "game/levels/maritime/MaritimeData.h"
#include "game/levels/maritime/MaritimeTestSupport.h"
#include "game/levels/maritime/RegisterMaritimeTypes.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/machines/PuzzleItemPullSlider.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using M = Maritime;

class MaritimeHouseJointsTest : public testing::DollsHouseRunTest {
 protected:
  void SetUp() override {
    DollsHouseRunTest::SetUp();
    RegisterMaritimeTypes(engine::TypeRegistry::Global());
  }

  // The house at the hub, with the area's items defined beside its own.
  void BuildHub() {
    for (const char* item : {M::kReceiver, M::kFinalMechanism, M::kPullHandle})
      Define(item, PuzzleItem::kActive, maritime::kMaritimeScene);
    Define(M::kActivatedItem, PuzzleItem::kDisabled, maritime::kMaritimeScene);
    Build();
    AddHints();
  }

  // The area streamed in beside the hub, as the game has it: its own scene with the graph's
  // objects, less those the game scene holds (found there) and the machines' (their own tests').
  void LoadMaritime() {
    area_ = engine::SceneManager::CreateScene(maritime::kMaritimeScene);
    ASSERT_NE(area_, nullptr);
    LevelSkeleton skeleton = MakeSkeleton(maritime::kMaritimeScene);
    skeleton.WithoutController();
    skeleton.Kind("PuzzleItemPullSlider", [](GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<TouchInterface>();
      auto* handle = object.AddComponent<PuzzleItemPullSlider>();
      handle->SetStateDefinition(Definition(maritime::kMaritimeScene, object.Name()));
      handle->SetSlideAxis({0, -1, 0});
      handle->SetLength(1.0f);
    });
    std::vector<std::string> hub_names;
    CollectNames(*game_scene_, hub_names);
    for (const std::string& name : hub_names) skeleton.LeaveOut(name);
    for (const std::string& name : MachineNames()) skeleton.LeaveOut(name);
    M shape;
    skeleton.Build(area_, shape);
    made_here_ = skeleton.Made();
    GameObject* holder = GameObject::CreateIn(area_, "Graphs");
    maritime_ = holder->AddComponent<MaritimeComponent>();
    holder->AddComponent<UScriptStateSaver>();
    Step();
    ASSERT_NE(maritime_->Graph(), nullptr);
  }
  // Entering makes the area the active scene, and the controller then hands it the events fired
  // before it was there.
  void EnterMaritime() {
    ASSERT_TRUE(engine::SceneManager::SetActiveScene(area_));
    events_->DeliverPending();
    Step();
  }

  static void CollectNames(const engine::Scene& scene, std::vector<std::string>& names) {
    std::vector<GameObject*> open;
    for (const auto& root : scene.Roots()) open.push_back(root.get());
    while (!open.empty()) {
      GameObject* object = open.back();
      open.pop_back();
      names.push_back(object->Name());
      for (const auto& child : object->Children()) open.push_back(child.get());
    }
  }
  static std::vector<std::string> MachineNames() { return testing::MachineBindingNames(); }

  template <class C>
  C* InArea(const char* name) const {
    GameObject* object = GameObject::Find(name);
    if (object == nullptr || object->GetScene() != area_) return nullptr;
    return object->GetComponent<C>();
  }
  bool MadeHere(const char* name) const {
    return std::find(made_here_.begin(), made_here_.end(), name) != made_here_.end();
  }
  int MaritimeErrors() { return testing::MaritimeGraphErrors(Logged()); }

  engine::Scene* area_ = nullptr;
  MaritimeComponent* maritime_ = nullptr;
  std::vector<std::string> made_here_;
};

// The cog placed on the house's receiver #67 plays its cutscene, after which the house sends its
// flash event while the player is at the hub. Entering the maritime area later delivers it: the
// tarpaulin goes and the hatch's face locks. Before the cog, entering changes nothing there.
TEST_F(MaritimeHouseJointsTest, TheHousesFlashEventHidesTheTarpaulinAndLocksTheHatchOnEntry) {
  BuildHub();
  LoadMaritime();
  auto* tarpaulin = InArea<VisibilityController>(M::kEventHidden);
  auto* hatch = InArea<Face>(M::kEventLockedFace);
  ASSERT_NE(tarpaulin, nullptr);
  ASSERT_NE(hatch, nullptr);
  engine::Scene* hub = engine::SceneManager::GetActiveScene();
  EnterMaritime();
  EXPECT_TRUE(tarpaulin->IsVisible()) << "nothing sent yet";
  EXPECT_FALSE(hatch->IsLocked());

  // Back at the hub, the house's thread of the cog.
  ASSERT_TRUE(engine::SceneManager::SetActiveScene(hub));
  const size_t sent = events_->Records().size();
  Place(9);
  ASSERT_TRUE(CutscenePlays(137));
  ASSERT_EQ(events_->Records().size(), sent + 1);
  EXPECT_EQ(events_->Records()[sent].event_name, kHouseFlashEvent);

  EnterMaritime();
  EXPECT_FALSE(tarpaulin->IsVisible());
  EXPECT_TRUE(hatch->IsLocked());
  EXPECT_EQ(MaritimeErrors(), 0) << Logged().Dump();
}

// The area has no camera effects or facade of its own: the finale writes its clip into the game
// scene's camera effects, which the controller flashes, and plays its clip on the house's facade.
TEST_F(MaritimeHouseJointsTest, TheFinaleFlashesThroughTheHubsCameraEffectsAndAnimatesTheFacade) {
  BuildHub();
  GameObject* facade = GameObject::Find(kHouseFacade);
  ASSERT_NE(facade, nullptr);
  ASSERT_EQ(facade->GetScene(), game_scene_);
  AddClip(facade, M::kFinaleClip, kClipSeconds);
  GameObject* effects = Object(3);
  ASSERT_NE(effects, nullptr);
  ASSERT_EQ(effects->Name(), kCameraEffects);
  AddClip(effects, M::kFadeClip, kClipSeconds);
  LoadMaritime();
  EXPECT_FALSE(MadeHere(M::kFadeObject));
  EXPECT_FALSE(MadeHere(M::kSharedAnimated));
  EnterMaritime();
  HintManager::Instance()->AddHint(
      CrossSceneReference::MakeKey(maritime::kMaritimeScene, M::kFinalMechanism), false);

  maritime_->SetPulled(true);
  auto* wheel = InArea<PuzzleItem>(M::kFinalMechanism);
  ASSERT_NE(wheel, nullptr);
  wheel->SetState(PuzzleItem::kActive);
  wheel->ItemSolved();
  Step();
  EXPECT_FALSE(maritime_->GetPulled()) << "the finale ran";
  auto* source = effects->GetComponent<FadeAnimationEventSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->ClipName(), M::kFadeClip);
  EXPECT_TRUE(effects->GetComponent<engine::Animation>()->IsPlaying(M::kFadeClip));
  EXPECT_TRUE(facade->GetComponent<engine::Animation>()->IsPlaying(M::kFinaleClip));
  EXPECT_EQ(MaritimeErrors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
