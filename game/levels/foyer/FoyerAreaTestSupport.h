#pragma once

// Shared by the tests of the foyer's area graph: the graph on the skeleton of its own bindings
// in the tutorial's game (hint text, flashing HUD buttons, faces the camera moves to), with the
// eyepiece, the fade manager, the hint and cross-scene managers, under the script master with
// the state saver the level places beside it. Every clip the graph plays is on its object, the
// receivers stand where an item dragged from the bar lands on them, and each kind of puzzle
// item the graph hears is made so that it starts without set-up errors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/ErrorLines.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/levels/LevelSkeleton.h"
#include "game/levels/foyer/Foyer.h"
#include "game/levels/foyer/FoyerData.h"
#include "game/levels/foyer/RegisterFoyerTypes.h"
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
#include "game/playeraids/InventoryEntry.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSegmentsEmpty.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/families/PuzzleItemSpinningCube.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"

namespace cindral::levels::testing {

// Where the two receivers stand, in front of the camera above the row of buttons.
inline constexpr engine::Vector3 kFirstReceiverAt{-1.5f, 1.5f, 5.0f};
inline constexpr engine::Vector3 kSecondReceiverAt{1.5f, 1.5f, 5.0f};
// Where a pickup is put to be tapped.
inline constexpr engine::Vector3 kPickupAt{0.0f, -1.5f, 5.0f};
// Where a button is put to be pressed, and a rotator to be turned: in front of the rest.
inline constexpr engine::Vector3 kButtonAt{1.0f, 0.0f, 3.0f};
inline constexpr engine::Vector3 kRotatorAt{-1.0f, 0.0f, 3.0f};

class FoyerAreaTest : public cindral::testing::TutorialTest {
 protected:
  static constexpr float kClipSeconds = 0.25f;
  static constexpr float kCutsceneSeconds = 0.5f;

  void SetUp() override {
    TutorialTest::SetUp();
    RegisterFoyerTypes(engine::TypeRegistry::Global());
  }

  static std::string Name(int o) { return Foyer::ObjectName(o); }
  static std::string Text(int t) { return Foyer::Text(t); }

  // The foyer, started; a saved game scene is applied before the first frame, as a load does.
  // `prepare` adjusts the skeleton before it is built, `before_start` runs once the component
  // is placed.
  void BuildFoyer(const std::string& saved = std::string(),
                  const std::function<void(LevelSkeleton&)>& prepare = nullptr,
                  const std::function<void()>& before_start = nullptr) {
    for (int o = Foyer::kFirstObject; o < Foyer::kLastObject; ++o)
      Define(Name(o), StartState(Name(o)));
    for (int r = 0; r < 4; ++r) Define(RingName(r), PuzzleItem::kActive);
    for (const std::string& item : {Text(3), Text(2), Name(105), Name(116), Name(122), Name(46)})
      DefineItem(item);
    MakeTutorialGame();
    desk_->SetContainsAll(true);
    hints_ = engine::GameObject::CreateIn(game_scene_, "Hints")->AddComponent<HintManager>();
    engine::GameObject::CreateIn(game_scene_, "CrossSceneEvents")
        ->AddComponent<CrossSceneEventManager>();
    goggles_ =
        engine::GameObject::CreateIn(game_scene_, "Goggles")->AddComponent<GogglesController>();
    FadeManager::EnsureInstance();

    Foyer shape;
    LevelSkeleton skeleton = MakeSkeleton();
    skeleton.LeaveOut(LevelSkeleton::kControllerObject);
    MakeKinds(skeleton);
    if (prepare) prepare(skeleton);
    skeleton.Build(game_scene_, shape);
    made_ = skeleton.Made();
    // The items' counterparts wait hidden in the receivers; a loaded save brings each one's
    // hiding back itself.
    if (saved.empty())
      for (int o : {106, 107, 109, 110}) PreHide(o, VisibilityReason::kPlacedItem);
    for (int o : {44, 69, 71, 197}) Film(o);
    if (auto* source = Component<FadeAnimationEventSource>(2)) {
      AddClip(Find(2), Text(24), kClipSeconds);
      controller_->SetLightingEffect(source);
    }

    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    holder_ = engine::GameObject::Create("FoyerGraph", master->GetTransform());
    component_ = holder_->AddComponent<FoyerComponent>();
    saver_ = holder_->AddComponent<UScriptStateSaver>();
    GiveEveryClip();
    if (before_start) before_start();
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
  }

  // A fresh World for a restore.
  void Again() {
    RestartGame({});
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    Logged().Clear();
  }

  // Hidden as a new game starts it (a save records hidden keys only, so a restored game gets
  // its hiding from the save instead).
  void PreHide(int o, VisibilityReason reason) {
    if (auto* visibility = Component<VisibilityController>(o))
      visibility->SetVisibleForReason(false, reason);
  }

  // The object of a label (null when the skeleton left it out), and a component of it.
  engine::GameObject* Find(int o) const { return engine::GameObject::Find(Name(o)); }
  template <class C>
  C* Component(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<C>() : nullptr;
  }
  PuzzleItem* ItemOf(int o) const { return Component<PuzzleItem>(o); }
  int StateOf(int o) const {
    PuzzleItem* item = ItemOf(o);
    return item != nullptr ? item->GetState() : -1;
  }
  bool Visible(int o) const {
    auto* visibility = Component<VisibilityController>(o);
    return visibility != nullptr && visibility->IsVisible();
  }
  bool Locked(int o) const {
    Face* face = Component<Face>(o);
    return face != nullptr && face->IsLocked();
  }
  bool Playing(int o, int clip) const {
    auto* animation = Component<engine::Animation>(o);
    return animation != nullptr && animation->IsPlaying(Text(clip));
  }
  bool Flag(const char* variable) const { return component_->GetVariable(variable).AsBool(); }
  std::string Variable(const char* variable) const {
    return component_->GetVariable(variable).AsString();
  }
  bool Checkpointed(const std::string& name) const {
    const std::vector<int>& reached = slots_->CurrentSlot()->checkpoints;
    return std::find(reached.begin(), reached.end(), SaveSlotInfo::CheckpointHash(name)) !=
           reached.end();
  }
  const std::string& Line() const { return hint_text_->Text(); }
  std::string Message() const { return box_->IsPending() ? box_->MessageKey() : std::string(); }

  void TapScreen(engine::Vector2 at) {
    Touches().TouchDown(0, at);
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // The item, in the state given, on the bar.
  void Hold(const std::string& item, const std::string& state) {
    if (!inventory_->IsHeld(item)) {
      Collect(item);
      Step(10);  // the icon comes onto the bar
    }
    inventory_->FindItem(item)->state_string = state;
  }
  // The item dragged from its slot on the bar onto a receiver.
  void DropOn(const std::string& item, const engine::Vector3& receiver) {
    int slot = -1;
    for (size_t i = 0; i < bar_->Items().size(); ++i)
      if (bar_->Items()[i].item_name == item) slot = static_cast<int>(i) - bar_->FirstIndex();
    ASSERT_GE(slot, 0) << item << " is not on the bar";
    Drag({SlotX(slot), kSlotY}, ScreenOf(receiver));
    Step();
  }
  // A tap on the pickup where it is put for it, and its prompt closed by a touch.
  void TakePickup(int o) {
    engine::GameObject* object = Find(o);
    ASSERT_NE(object, nullptr) << Name(o);
    object->GetTransform()->SetPosition(kPickupAt);
    ItemOf(o)->SetState(PuzzleItem::kActive);
    Tap(kPickupAt);
    ASSERT_TRUE(prompt_->GetGameObject()->ActiveSelf()) << "no prompt for " << Name(o);
    StepSeconds(1.0f);
    TapScreen({1000, 700});
    Step(2);
  }
  // Closes the message box by a touch once its dismiss delay allows it.
  void Dismiss() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 300)) << "no message to close";
    StepSeconds(2.1f);
    TapScreen({50, 50});
    Step();
  }
  // Two fingers drawn together: the back gesture.
  void PinchBack() {
    const float w = static_cast<float>(engine::Screen::Width());
    const float h = static_cast<float>(engine::Screen::Height());
    Touches().TouchDown(0, w * 0.3f, h * 0.5f);
    Touches().TouchDown(1, w * 0.7f, h * 0.5f);
    Step();
    Touches().TouchMove(0, w * 0.45f, h * 0.5f);
    Touches().TouchMove(1, w * 0.55f, h * 0.5f);
    Step();
    Touches().TouchUp(0);
    Touches().TouchUp(1);
    Step();
  }
  void Command(const std::string& text) {
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    master->GetComponent<DebugCommandEventNode>()->Fire(text);
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // Steps until the condition holds; the seconds that took (-1 when it never did).
  float SecondsUntil(const std::function<bool()>& condition, float most = 10.0f) {
    for (int frame = 0; frame <= static_cast<int>(most * 60.0f); ++frame) {
      if (condition()) return static_cast<float>(frame) / 60.0f;
      Step();
    }
    return -1.0f;
  }

  // A finger on the button, put where it is pressed, held for a few frames.
  void PressButton(int o) {
    engine::GameObject* object = Find(o);
    ASSERT_NE(object, nullptr) << Name(o);
    object->GetTransform()->SetPosition(kButtonAt);
    Touches().TouchDown(0, ScreenOf(kButtonAt));
    Step(3);
  }
  void LiftFinger() {
    Touches().TouchUp(0);
    Step();
  }
  void PushButton(int o) {
    PressButton(o);
    LiftFinger();
  }
  // The rotator turned by a finger on its face from its angle to `degrees`, held still, let go;
  // it goes back to its place afterwards.
  void TurnRotator(int o, float degrees) {
    auto* rotator = Component<PuzzleItemRotateBetweenPoints>(o);
    ASSERT_NE(rotator, nullptr) << Name(o);
    const engine::Vector3 place = rotator->GetTransform()->Position();
    rotator->GetTransform()->SetPosition(kRotatorAt);
    const engine::Vector3 face = kRotatorAt - engine::Vector3(0, 0, 0.5f);
    auto on_circle = [&](float angle) {
      float a = angle * 3.14159265f / 180.0f;
      return face + engine::Vector3(std::cos(a), std::sin(a), 0.0f) * 0.4f;
    };
    const float from = rotator->TotalAngle();
    Touches().TouchDown(0, ScreenOf(on_circle(from)));
    Step();
    for (int i = 1; i <= 20; ++i) {
      Touches().TouchMove(0, ScreenOf(on_circle(from + (degrees - from) * i / 20.0f)));
      Step();
    }
    Step(10);
    LiftFinger();
    rotator->GetTransform()->SetPosition(place);
  }
  // The object's clip playing backwards, as a negative speed plays it.
  bool PlayingBack(int o, int clip) const {
    auto* animation = Component<engine::Animation>(o);
    engine::AnimationState* state =
        animation != nullptr ? animation->GetState(Text(clip)) : nullptr;
    return state != nullptr && animation->IsPlaying(Text(clip)) && state->Speed() < 0.0f;
  }
  // A cutscene of the test's length that takes the camera while it plays, as a filmed one does.
  void Film(int o) {
    auto* cutscene = Component<engine::Cutscene>(o);
    if (cutscene == nullptr) return;
    cutscene->SetLength(kCutsceneSeconds);
    engine::Transform* shot =
        engine::GameObject::CreateIn(game_scene_, Name(o) + "Shot")->GetTransform();
    cutscene->AddCameraTrack()->AddShot(shot, 0.0f, kCutsceneSeconds, 50.0f);
  }
  int Errors() { return ErrorsButUnfoundAtStart(); }
  // The errors but those naming the object: a test that takes a component away hears the steps
  // that meet it say so.
  int ErrorsBesides(const std::string& name) {
    return Errors() - engine::testing::ErrorLinesNaming(Logged(), name);
  }

  FoyerComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  Foyer* graph_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  HintManager* hints_ = nullptr;

  // The object's hint, linked and registered, with the availability given.
  void LinkHint(int o, bool available) {
    if (Find(o)->GetComponent<HintLink>() == nullptr) Find(o)->AddComponent<HintLink>();
    const std::string key = CrossSceneReference::MakeKey(kGameScene, Name(o));
    if (hints_->HasHint(key)) {
      hints_->SetHintAvailableByKey(key, available);
    } else {
      hints_->AddHint(key, available);
    }
  }
  GogglesController* goggles_ = nullptr;
  std::vector<std::string> made_;

 private:
  // The receivers wait locked for the first pickup, the cube and the medallion sockets
  // disabled for the story; the rest is active.
  static int StartState(const std::string& name) {
    for (int o : {9, 28})
      if (name == Name(o)) return PuzzleItem::kLocked;
    for (int o : {10, 76, 78})
      if (name == Name(o)) return PuzzleItem::kDisabled;
    return PuzzleItem::kActive;
  }

  static std::string RingName(int r) { return Name(10) + "Ring" + std::to_string(r); }

  void MakeKinds(LevelSkeleton& skeleton) {
    // A hint's object links to its hint, registered as the scene's definitions start it: not
    // yet available.
    skeleton.Kind("HintLink", [this](engine::GameObject& object) {
      object.AddComponent<HintLink>();
      const std::string key = CrossSceneReference::MakeKey(kGameScene, object.Name());
      if (!hints_->HasHint(key)) hints_->AddHint(key, false);
    });
    skeleton.Kind("PuzzleItemReceiveInventory", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition(object.Name() == Name(9) ? kFirstReceiverAt
                                                                  : kSecondReceiverAt);
      object.AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
      object.AddComponent<TouchInterface>();
      auto* receiver = object.AddComponent<PuzzleItemReceiveInventory>();
      receiver->SetStateDefinition(Definition(kGameScene, object.Name()));
      receiver->SetExpectedItems({Text(3), Text(2)});
    });
    skeleton.Kind("InventoryItemPickup", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});  // put where it is tapped when it is
      object.AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
      object.AddComponent<TouchInterface>();
      object.AddComponent<VisibilityController>();
      auto* pickup = object.AddComponent<InventoryItemPickup>();
      pickup->SetStateDefinition(Definition(kGameScene, object.Name()));
      pickup->SetItemName(object.Name());
    });
    skeleton.Kind("PuzzleItemRotateBetweenPoints", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      auto* rotator = object.AddComponent<PuzzleItemRotateBetweenPoints>();
      rotator->SetStateDefinition(Definition(kGameScene, object.Name()));
      rotator->SetCancelTouchesOnSolve(false);  // the foyer's rotators go up and down again
    });
    skeleton.Kind("PuzzleItemSlider", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      auto* slider = object.AddComponent<PuzzleItemSlider>();
      slider->SetStateDefinition(Definition(kGameScene, object.Name()));
      slider->SetLength(1.0f);
      slider->SetSlideAxis({1, 0, 0});
    });
    // The cube turns by four rings of its own.
    skeleton.Kind("PuzzleItemSpinningCube", [](engine::GameObject& object) {
      object.GetTransform()->SetPosition({0, 100, 0});
      PuzzleItemSegmentsEmpty* rings[4] = {};
      for (int r = 0; r < 4; ++r) {
        engine::GameObject* ring = engine::GameObject::Create(RingName(r), object.GetTransform());
        ring->AddComponent<engine::BoxCollider>();
        ring->AddComponent<TouchInterface>();
        rings[r] = ring->AddComponent<PuzzleItemSegmentsEmpty>();
        rings[r]->SetStateDefinition(Definition(kGameScene, RingName(r)));
        rings[r]->SetSegmentCount(4);
      }
      auto* cube = object.AddComponent<PuzzleItemSpinningCube>();
      cube->SetStateDefinition(Definition(kGameScene, object.Name()));
      cube->SetRings(rings[0], rings[1], rings[2], rings[3]);
      cube->SetCube(object.GetTransform());
    });
  }

  // Each saved-animation node's clip on each of its targets, and an animation saver there.
  void GiveEveryClip() {
    const engine::GraphTable* table = component_->Graph()->Table();
    ASSERT_NE(table, nullptr);
    std::vector<engine::GameObject*> animated;
    for (const engine::GraphTable::Node& node : table->Nodes()) {
      if (node.label.rfind("Anim", 0) != 0) continue;
      const int target = node.adapter->FindSocket("Target");
      const std::string clip = node.sockets.At(node.adapter->FindSocket("Animation")).AsString();
      for (const engine::GraphTable::Feed& feed : node.feeds) {
        if (feed.socket != target || feed.source.kind != engine::GraphTable::ValueRef::kBinding)
          continue;
        const std::string& label = table->Bindings()[static_cast<size_t>(feed.source.index)].label;
        engine::GameObject* object = Find(std::stoi(label.substr(1)));
        auto* animation = object != nullptr ? object->GetComponent<engine::Animation>() : nullptr;
        if (object != nullptr && (animation == nullptr || animation->GetClip(clip) == nullptr))
          AddClip(object, clip, kClipSeconds);
        if (object != nullptr) animated.push_back(object);
      }
    }
    // Each animated object keeps its played clips for a save, as the level's objects do.
    for (engine::GameObject* object : animated)
      if (object->GetComponent<AnimationSaver>() == nullptr) object->AddComponent<AnimationSaver>();
  }
};

}  // namespace cindral::levels::testing
