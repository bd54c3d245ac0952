#pragma once

// Shared by the tests of the art room's and the attic's graphs. The final item runs in the
// small graphs' game (LevelGraphTest); the two area graphs run in the tutorial's game, whose
// faces the camera can reach and whose HUD plays its panel clips, on the skeleton of their own
// bindings, with the hint and cross-scene managers, the eyepiece, and their component on an
// object of its own with the level's state saver beside it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/ErrorLines.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/artroom/RegisterArtRoomTypes.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintManager.h"
#include "game/puzzles/items/PuzzleItemEnterSubLevel.h"

namespace cindral::levels::testing {

// The structure dump of a declared graph, read by the structure tests of the area graphs.
class GraphStructureTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    RegisterArtRoomTypes(engine::TypeRegistry::Global());
  }
  void Describe(engine::ScriptGraph& graph) {
    graph.OnAwake();
    dump_ = graph.DescribeStructure();
  }
  // "  Class xN: ..." lines of the dump, by class.
  std::map<std::string, int> NodesByClass() const {
    std::map<std::string, int> out;
    std::istringstream lines(dump_);
    std::string line;
    bool in_nodes = false;
    while (std::getline(lines, line)) {
      if (line.rfind("nodes ", 0) == 0) {
        in_nodes = true;
        continue;
      }
      if (in_nodes && line.rfind("  ", 0) != 0) break;
      if (!in_nodes) continue;
      std::size_t x = line.find(" x");
      out[line.substr(2, x - 2)] = std::stoi(line.substr(x + 2));
    }
    return out;
  }
  std::string Line(const std::string& starts) const {
    std::size_t at = dump_.find("\n" + starts);
    if (at == std::string::npos) return std::string();
    std::size_t end = dump_.find('\n', at + 1);
    return dump_.substr(at + 1, end - at - 1);
  }
  // The binding lines that hear events, in binding order (shared ones or the others).
  std::vector<std::string> EventBindings(bool shared) const {
    std::vector<std::string> out;
    std::istringstream lines(dump_);
    std::string line;
    while (std::getline(lines, line))
      if (line.rfind("  O", 0) == 0 && line.find(" events ") != std::string::npos &&
          (line.find(" shared") != std::string::npos) == shared)
        out.push_back(line.substr(2, 4) + line.substr(line.find(" events ")));
    return out;
  }
  // The labels of the nodes that raise events, in node order.
  static std::vector<std::string> EventNodes(const engine::ScriptGraph& graph) {
    std::vector<std::string> out;
    for (const engine::GraphTable::Node& node : graph.Table()->Nodes())
      if (!node.adapter->Events().empty()) out.push_back(node.label);
    return out;
  }

  std::string dump_;
};

class ArtRoomGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterArtRoomTypes(engine::TypeRegistry::Global());
  }
};

class AreaGraphTest : public cindral::testing::TutorialTest {
 protected:
  // What a save holds: the game scene's state, and the area's own where the area has a scene
  // of its own. A game scene's state alone converts.
  struct SavedScenes {
    SavedScenes(std::string game_scene = std::string(), std::string area_scene = std::string())
        : game(std::move(game_scene)), area(std::move(area_scene)) {}
    std::string game;
    std::string area;
  };

  void SetUp() override {
    TutorialTest::SetUp();
    RegisterArtRoomTypes(engine::TypeRegistry::Global());
  }

  // The game with G's skeleton and C on "AreaGraph" beside the state saver, started; they are
  // in a scene of their own when the test named one (SetAreaScene), else in the game scene.
  // Every bound name is defined there as a puzzle item in the state `state_of` gives it
  // (active unless it says otherwise); `prepare` adjusts the skeleton before it is built,
  // `before_start` runs once the component is placed, and a save is applied before the first
  // frame, as a load does.
  template <class C, class G>
  C* BuildArea(const std::function<int(const std::string&)>& state_of,
               const std::function<void(LevelSkeleton&)>& prepare = nullptr,
               const SavedScenes& saved = SavedScenes(),
               const std::function<void()>& before_start = nullptr) {
    G shape;
    for (const engine::GraphTable::Binding& binding : shape.Table()->Bindings()) {
      const std::string& name = binding.object->BindingName();
      if (!name.empty())
        Define(name, state_of ? state_of(name) : PuzzleItem::kActive, AreaSceneName());
    }
    MakeTutorialGame();
    area_scene_ = own_scene_.empty() ? game_scene_ : MakeSaveScene(own_scene_);
    desk_->SetContainsAll(true);
    // The caption an environment switch shows.
    engine::GameObject* caption = engine::GameObject::Create("Caption", hud_->GetTransform());
    caption->SetActive(false);
    SetField(hud_, "captionFirstVisit", engine::Variant(static_cast<engine::Object*>(caption)));
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    events_ = engine::GameObject::CreateIn(game_scene_, "CrossSceneEvents")
                  ->AddComponent<CrossSceneEventManager>();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    // Made in place: the skeleton's kinds hold on to the skeleton itself, so it must not move.
    skeleton_.reset(new LevelSkeleton(MakeSkeleton(AreaSceneName())));
    skeleton_->LeaveOut(LevelSkeleton::kControllerObject);
    ItemKind<PuzzleItemEnterSubLevel>(*skeleton_, "PuzzleItemEnterSubLevel", AreaSceneName());
    skeleton_->Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      hints_->AddHint(HintKey(object.Name()), false);
    });
    if (prepare) prepare(*skeleton_);
    skeleton_->Build(area_scene_, shape);
    ArrangeButtons(*skeleton_);
    for (const std::string& name : skeleton_->Made())
      if (auto* cutscene = skeleton_->Find(name)->GetComponent<engine::Cutscene>())
        cutscene->SetLength(kCutsceneSeconds);
    holder_ = engine::GameObject::CreateIn(area_scene_, "AreaGraph");
    C* component = holder_->AddComponent<C>();
    saver_ = holder_->AddComponent<UScriptStateSaver>();
    if (before_start) before_start();
    if (!saved.game.empty()) LoadGameScene(saved.game);
    if (!saved.area.empty()) ApplySceneXml(area_scene_, saved.area);
    Step();
    return component;
  }

  // The area is built in a scene of its own of that name, apart from the game scene.
  void SetAreaScene(const std::string& name) { own_scene_ = name; }
  std::string AreaSceneName() const { return own_scene_.empty() ? kGameScene : own_scene_; }
  // The game scene's state and the area scene's, as a save holds them.
  SavedScenes SaveScenes() {
    return SavedScenes(SavedGameScene(),
                       area_scene_ != game_scene_ ? CaptureSceneXml(area_scene_) : std::string());
  }

  // A fresh World for a restore, with the items defined again.
  void Again(const std::vector<std::string>& items) {
    skeleton_.reset();
    area_scene_ = nullptr;
    RestartGame(items);
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    Logged().Clear();
  }

  // The hint of an object of the area, keyed by the area's scene.
  std::string HintKey(const std::string& name) const {
    return CrossSceneReference::MakeKey(AreaSceneName(), name);
  }
  bool HintOn(const std::string& name) const { return hints_->IsHintAvailableByKey(HintKey(name)); }

  engine::GameObject* Object(const std::string& name) const { return skeleton_->Find(name); }
  template <class T>
  T* Get(const std::string& name) const {
    engine::GameObject* object = Object(name);
    return object != nullptr ? object->GetComponent<T>() : nullptr;
  }
  bool Shown(const std::string& name) const {
    auto* visibility = Get<VisibilityController>(name);
    return visibility != nullptr && visibility->IsVisible();
  }
  // Hidden for the reason the graph shows it by: its scripts, or an item placed.
  void Hide(const std::string& name, VisibilityReason reason = VisibilityReason::kScript) {
    Get<VisibilityController>(name)->SetVisibleForReason(false, reason);
  }
  // Moves an item in front of the camera, where a tap or a drop reaches it.
  void PlaceAt(const std::string& name, const engine::Vector3& at) {
    Object(name)->GetTransform()->SetPosition(at);
  }
  bool HudShown() const { return hud_buttons_->BlocksRaycasts(); }
  bool IsActive(const std::string& name) const {
    auto* item = Get<PuzzleItem>(name);
    return item != nullptr && item->IsActive();
  }
  bool Checkpointed(const std::string& name) const {
    const std::vector<int>& reached = slots_->CurrentSlot()->checkpoints;
    return std::find(reached.begin(), reached.end(), SaveSlotInfo::CheckpointHash(name)) !=
           reached.end();
  }
  // Times the checkpoint was reached since the log was last cleared (the slot keeps each once).
  int CheckpointCount(const std::string& name) {
    int n = 0;
    for (const engine::LogEntry& entry : Logged().Entries())
      if (entry.message == "Checkpoint reached: " + name) ++n;
    return n;
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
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
  int Errors() { return ErrorsButUnfoundAtStart(); }
  // The errors but those naming the object: a test that takes a component away hears the steps
  // that meet it say so.
  int ErrorsBesides(const std::string& name) {
    return Errors() - engine::testing::ErrorLinesNaming(Logged(), name);
  }

  // The inventory bar and drops from it.
  int SlotOf(const std::string& item) const {
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) return static_cast<int>(i) - bar_->FirstIndex();
    return -1;
  }
  void DropOn(const std::string& item, const std::string& receiver) {
    int slot = SlotOf(item);
    ASSERT_GE(slot, 0) << item << " is not on the bar";
    Drag({SlotX(slot), kSlotY}, ScreenOf(Object(receiver)->GetTransform()->Position()));
    Step();
  }
  // Taps a pickup and closes its found-item prompt once it takes a touch.
  void TakePickup(const std::string& name) {
    Tap(Object(name)->GetTransform()->Position());
    ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "no prompt for " << name;
    StepSeconds(1.0f);
    Touches().TouchDown(0, engine::Vector2{1000, 700});
    Step();
    Touches().TouchUp(0);
    Step(2);
  }

  static constexpr float kCutsceneSeconds = 0.5f;

  HintManager* hints_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  GogglesController* goggles_ = nullptr;
  std::unique_ptr<LevelSkeleton> skeleton_;
  engine::Scene* area_scene_ = nullptr;
  std::string own_scene_;  // empty: the area lives in the game scene
  engine::GameObject* holder_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
};

}  // namespace cindral::levels::testing
