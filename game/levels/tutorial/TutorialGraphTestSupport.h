// The tutorial graph on the skeleton of its own bindings, under the script master with the state
// saver the level places beside it, and the ways the tests drive it: faces, taps, messages,
// milestones and the eyepiece.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/cutscene/Cutscene.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/ErrorLines.h"
#include "engine/vscript/CustomEvent.h"
#include "engine/vscript/GraphTable.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/SceneLoader.h"
#include "game/core/TouchInterface.h"
#include "game/levels/tutorial/TUT_Eyepiece.h"
#include "game/levels/tutorial/Tutorial.h"
#include "game/levels/tutorial/TutorialTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/mechanisms/nodes/ReceiveCrossSceneEventNode.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/GameLoadedEvent.h"
#include "game/nodes/SubLevelLoadedEvent.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/rendering/GraphicsQualitySettings.h"
#include "game/rendering/QMPostFXStack.h"
#include "game/scenefx/levelprops/Journal.h"
#include "game/scenefx/levelprops/RotationAnimator.h"
#include "game/scenefx/screen/FadeAnimationEventSource.h"
#include "game/scenefx/textures/MaterialTextureSwapper.h"

namespace cindral::levels {

inline std::string Obj(int k) { return Tutorial::ObjectName(k); }
inline std::string Lit(int k) { return Tutorial::Literal(k); }

// The items the tutorial makes usable start disabled; the others are the level's.
inline const std::set<int> kWokenByTheTutorial = {19, 21, 28, 30, 31, 32, 37, 42, 44, 45, 53, 63};
inline const std::vector<int> kItems = {18, 19, 21, 28, 30, 31, 32, 37, 39, 40, 42,
                                        43, 44, 45, 52, 53, 63, 84, 85, 90, 96};

class TutorialGraphTest : public cindral::testing::TutorialTest {
 protected:
  // The game, the skeleton and the tutorial on an object under the script master, with the
  // state saver the level places beside it; a saved game scene is applied before the first
  // frame, as a load does.
  void BuildTutorial(const std::string& saved = std::string(),
                     const std::function<void(LevelSkeleton&)>& prepare = nullptr,
                     const std::function<void()>& before_start = nullptr) {
    for (int o : kItems) Define(Obj(o), kWokenByTheTutorial.count(o) != 0 ? 0 : 2);
    for (int item : {12, 28}) DefineItem(Lit(item));
    MakeTutorialGame();
    engine::GameObject::CreateIn(game_scene_, "CrossSceneEvents")
        ->AddComponent<CrossSceneEventManager>();
    Tutorial shape;
    LevelSkeleton skeleton = MakeSkeleton();
    skeleton.LeaveOut(LevelSkeleton::kControllerObject);
    if (prepare) prepare(skeleton);
    skeleton.Build(game_scene_, shape);
    ArrangeButtons(skeleton);
    for (int o : {49, 59, 81, 94, 99})
      if (engine::GameObject* cutscene = skeleton.Find(Obj(o)))
        if (auto* c = cutscene->GetComponent<engine::Cutscene>()) c->SetLength(0.5f);
    for (auto [o, clip] : std::vector<std::pair<int, int>>{
             {41, 1}, {24, 13}, {41, 19}, {36, 24}, {51, 36}, {3, 37}, {88, 43}})
      if (engine::GameObject* object = skeleton.Find(Obj(o))) AddClip(object, Lit(clip), 0.25f);
    skeleton_made_ = skeleton.Made();
    engine::GameObject* master = engine::ScriptMaster::Find();
    ASSERT_NE(master, nullptr);
    holder_ = engine::GameObject::Create("TutorialGraph", master->GetTransform());
    component_ = holder_->AddComponent<TutorialComponent>();
    saver_ = holder_->AddComponent<UScriptStateSaver>();
    if (before_start) before_start();
    if (!saved.empty()) LoadGameScene(saved);
    Step();
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    first_outputs_ = 0;
    second_outputs_ = 0;
    graph_->ExternalOutput1().Add(
        nullptr, [this](engine::Object*, const engine::EventArgs&) { ++first_outputs_; });
    graph_->ExternalOutput2().Add(
        nullptr, [this](engine::Object*, const engine::EventArgs&) { ++second_outputs_; });
  }

  engine::GameObject* Find(int o) const { return engine::GameObject::Find(Obj(o)); }
  Face* FaceOf(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<Face>() : nullptr;
  }
  PuzzleItem* ItemOf(int o) const {
    engine::GameObject* object = Find(o);
    return object != nullptr ? object->GetComponent<PuzzleItem>() : nullptr;
  }
  bool Spinning(int marker) const {
    return Find(marker)->GetComponent<RotationAnimator>()->IsRunning();
  }
  bool Flag(const char* name) const { return component_->GetFlag(name); }
  const std::string& Line() const { return hint_text_->Text(); }
  // The message box's text, or empty while none shows.
  std::string Message() const { return box_->IsPending() ? box_->MessageKey() : std::string(); }
  // Closes the message box by a touch once its dismiss delay allows it.
  void Dismiss() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 300)) << "no message to close";
    StepSeconds(2.1f);  // the dismiss delay
    Touches().TouchDown(0, engine::Vector2{50, 50});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // Raises the face's events as the camera does when it arrives.
  void Arrive(int o) {
    Face* face = FaceOf(o);
    ASSERT_NE(face, nullptr);
    FocusFace(face->GetGameObject());
  }
  void Solve(int o) {
    PuzzleItem* item = ItemOf(o);
    ASSERT_NE(item, nullptr) << Obj(o);
    item->ItemSolved();
  }
  void SendCustom(const std::string& name) {
    auto* custom = engine::ScriptMaster::Find()->GetComponent<engine::CustomEvent>();
    ASSERT_NE(custom, nullptr);
    custom->OnCustomEvent.Invoke(custom, {name, nullptr});
  }
  // A tap on a tap-solved item where the skeleton placed it.
  void TapItem(int o) {
    engine::GameObject* item = Find(o);
    ASSERT_NE(item, nullptr) << Obj(o);
    Tap(item->GetTransform()->Position());
  }
  void StartDirectly() {
    SceneLoader::Instance()->SetDirectStart(true);
    graph_->ExternalInput();
  }
  void DismissPickup(int o) {
    auto* pickup = Find(o)->GetComponent<InventoryItemPickup>();
    ASSERT_NE(pickup, nullptr);
    pickup->OnMessageDismissed.Invoke(pickup, {});
  }
  bool Locked(int o) const { return FaceOf(o)->IsLocked(); }
  bool Active(int o) const { return ItemOf(o)->IsActive(); }
  void RaiseGameLoaded() {
    auto* loaded = Find(1)->GetComponent<GameLoadedEvent>();
    ASSERT_NE(loaded, nullptr) << "added by the graph to the controller's object";
    loaded->GameLoaded.Invoke(loaded, {});
  }
  // A milestone as the cross-scene manager delivers it to the receivers on the controller.
  // Not fired: the receiver hears a name the manager never fired.
  void Milestone(const std::string& name, bool fired = true) {
    auto* receiver = Find(1)->GetComponent<ReceiveCrossSceneEventNode>();
    ASSERT_NE(receiver, nullptr) << "added by the graph to the controller's object";
    if (fired) {
      CrossSceneEventManager::Instance()->SendEvent(name);
    } else {
      receiver->EventReceived.Invoke(receiver, {name});
    }
  }
  GogglesController* Goggles() const { return Find(2)->GetComponent<GogglesController>(); }
  void GogglesOn() { Goggles()->Activated.Invoke(Goggles(), {""}); }
  void GogglesOff() { Goggles()->Deactivated.Invoke(Goggles(), {""}); }
  engine::LightRenderMode ModeOf(int light) const {
    return Find(light)->GetComponent<engine::Light>()->RenderMode();
  }
  // A fresh World for the next case of a table.
  void Again() {
    RestartGame({});
    engine::LayerMask::SetLayerName(kShownLayer, InventoryItemInstance::kShownLayerName);
    engine::LayerMask::SetLayerName(kHiddenLayer, InventoryItemInstance::kHiddenLayerName);
    Logged().Clear();
  }
  void StepSeconds(float seconds) { Step(static_cast<int>(seconds * 60.0f + 0.5f)); }
  // The errors, but the milestones' catch-up setting the angles of the items this game makes
  // tap-solved buttons: those steps say that they find no rotatable, and go on.
  int Errors() {
    return ErrorsButUnfoundAtStart() - engine::testing::ErrorLinesFindingNoRotatable(Logged());
  }
  // The errors (as Errors() counts them) that do not name the object: a test that takes a
  // component from an object hears the steps that act on it say so.
  int ErrorsBesides(const std::string& object_name) {
    return Errors() - engine::testing::ErrorLinesNaming(Logged(), object_name);
  }

  TutorialComponent* component_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  Tutorial* graph_ = nullptr;
  engine::GameObject* holder_ = nullptr;
  std::vector<std::string> skeleton_made_;
  int first_outputs_ = 0;
  int second_outputs_ = 0;
};

}  // namespace cindral::levels
