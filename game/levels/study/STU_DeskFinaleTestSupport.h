#pragma once

// The study's skeleton with the machines of the desk's last stages made real: S132's slider,
// the crank S127 and the slider S279 with its translation driven by the crank, the rotor in the
// miniature over a two-point route, the zoom view (in cutscene mode, zoomed by the test), the
// combo over two buttons, a follower on a short path, the clips the stages play and the hints
// they offer. Objects are named by the desk's variable labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/camera/FaceZoomView.h"
#include "game/camera/ShowSuperZoomEffect.h"
#include "game/camera/SuperZoomEffectTransition.h"
#include "game/core/FadeManager.h"
#include "game/core/TouchInterface.h"
#include "game/core/TouchRecord.h"
#include "game/levels/study/STU_DeskFinaleData.h"
#include "game/levels/study/StudyTestSupport.h"
#include "game/mechanisms/driven/RotationDrivenTranslation.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/FocusOnFaceNode.h"
#include "game/playeraids/GogglesController.h"
#include "game/playeraids/HintLink.h"
#include "game/playeraids/HintTextManager.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/puzzles/framework/PuzzleItemCombo.h"
#include "game/puzzles/machines/PuzzleItemAnimatedPathRotor.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::levels::testing {

class DeskFinaleTest : public StudyAreaTest {
 protected:
  static constexpr const char* kRotorMain = "STU_DeskRotorMain";
  static constexpr const char* kComboFirst = "STU_DeskComboFirst";
  static constexpr const char* kComboSecond = "STU_DeskComboSecond";
  static constexpr float kClipSeconds = 0.5f;

  void SetUp() override {
    StudyAreaTest::SetUp();
    prepare_ = [this](LevelSkeleton& skeleton) { Shape(skeleton); };
    before_start_ = [this] { Dress(); };
  }

  // State definitions and makers for what the skeleton builds.
  void Shape(LevelSkeleton& skeleton) {
    for (int s : {132, 127, 279}) Define(Obj(s), PuzzleItem::kActive);
    for (int s : {172, 265, 231}) Define(Obj(s), PuzzleItem::kDisabled);
    // The pickup the rotor's cutscene wakes, and the inner puzzle the zoom-in wakes (locked:
    // a disabled rotor switches itself off for good).
    Define(Obj(155), PuzzleItem::kDisabled);
    Define(Obj(137), PuzzleItem::kLocked);
    for (const char* name : {kRotorMain, kComboFirst, kComboSecond})
      Define(name, PuzzleItem::kActive);
    skeleton.Kind("PuzzleItemAnimatedPathRotor",
                  [this](engine::GameObject& object) { MakeRotor(object); });
    skeleton.Kind("PathFollower", [](engine::GameObject& object) {
      auto [from, to] = Route(object, "Path");
      object.AddComponent<engine::BoxCollider>();
      object.AddComponent<TouchInterface>();
      object.AddComponent<PathFollower>()->SetStartPoints(from, to);
    });
  }

  // Two joined points under the object, the body resting on the second.
  static std::pair<PathSliderPoint*, PathSliderPoint*> Route(engine::GameObject& object,
                                                             const std::string& prefix) {
    engine::Transform* parent = object.GetTransform()->Parent();
    auto point = [&](int k, float y) {
      engine::GameObject* p =
          engine::GameObject::Create(object.Name() + prefix + std::to_string(k), parent);
      p->GetTransform()->SetPosition(object.GetTransform()->Position() + engine::Vector3(0, y, 0));
      return p->AddComponent<PathSliderPoint>();
    };
    PathSliderPoint* first = point(0, -1.0f);
    PathSliderPoint* last = point(1, 0.0f);
    first->Neighbours().emplace_back(last);
    last->Neighbours().emplace_back(first);
    return {last, first};
  }

  // The rotor over a two-point route with the body on its last point: turning the main rotor
  // past 360 degrees either way solves it.
  void MakeRotor(engine::GameObject& object) {
    object.GetTransform()->SetPosition({0, 20, 20});
    engine::GameObject* main = engine::GameObject::Create(kRotorMain, object.GetTransform());
    main->AddComponent<engine::BoxCollider>();
    main->AddComponent<TouchInterface>();
    auto* rotor_main = main->AddComponent<PuzzleItemFreeRotateWithSolution>();
    rotor_main->SetStateDefinition(Definition(kGameScene, kRotorMain));
    rotor_main->SetSnapDistance(0.0f);
    engine::GameObject* body = engine::GameObject::Create(Obj(137) + "Body", object.GetTransform());
    body->SetActive(false);
    auto [last, first] = Route(*body, "Route");
    body->GetTransform()->SetPosition(last->GetTransform()->Position());
    body->AddComponent<engine::BoxCollider>();
    body->AddComponent<TouchInterface>();
    auto* follower = body->AddComponent<PathFollower>();
    follower->SetStartPoints(last, first);
    body->SetActive(true);
    auto* rotor = object.AddComponent<PuzzleItemAnimatedPathRotor>();
    rotor->SetStateDefinition(Definition(kGameScene, object.Name()));
    rotor->SetParts(follower, rotor_main, nullptr, nullptr);
    rotor->SetRoute({engine::Ref<PathSliderPoint>(first), engine::Ref<PathSliderPoint>(last)});
  }

  // The machines the study fixture leaves bare, the clips, the hints, what starts hidden or
  // locked, the eyepiece obtained with its HUD button, and the hint text.
  void Dress() {
    auto item = [this](int s) {
      engine::GameObject* object = Find(s);
      object->AddComponent<engine::BoxCollider>();
      object->AddComponent<TouchInterface>();
      return object;
    };
    auto* slider = item(132)->AddComponent<PuzzleItemSlider>();
    slider->SetStateDefinition(Definition(kGameScene, Obj(132)));
    slider->SetSlideAxis(engine::Vector3::Right());
    slider->SetLength(0.06f);
    auto* crank = item(127)->AddComponent<PuzzleItemRotateBetweenPoints>();
    crank->SetStateDefinition(Definition(kGameScene, Obj(127)));
    crank->SetMaxAngle(90.0f);
    engine::GameObject* second = item(279);
    auto* second_slider = second->AddComponent<PuzzleItemSlider>();
    second_slider->SetStateDefinition(Definition(kGameScene, Obj(279)));
    second_slider->SetSlideAxis(engine::Vector3::Up());
    second_slider->SetLength(0.2f);
    auto* translation = second->AddComponent<RotationDrivenTranslation>();
    translation->SetDriver(crank);
    translation->SetRange(0.0f, 90.0f);
    translation->SetDistance(0.2f);
    translation->SetAutoMoveSpeed(0.1f);

    engine::GameObject* combo = Find(231);
    for (const char* name : {kComboFirst, kComboSecond}) {
      engine::GameObject* part = engine::GameObject::Create(name, combo->GetTransform());
      part->AddComponent<engine::BoxCollider>();
      part->AddComponent<TouchInterface>();
      part->AddComponent<PuzzleItemButton>()->SetStateDefinition(Definition(kGameScene, name));
    }
    combo->AddComponent<HintLink>();
    combo->AddComponent<PuzzleItemCombo>()->SetStateDefinition(Definition(kGameScene, Obj(231)));

    if (engine::GameObject* zoom = Find(237)) {
      zoom->SetActive(false);
      zoom->AddComponent<FaceZoomView>()->SetZoomMode(FaceZoomView::kCutsceneMode);
      zoom->SetActive(true);
    }

    for (int s : {273, 274}) GiveClip(Find(s), desk::kClipK, 1.0f);
    GiveClip(Find(169), "STU_DeskClip145", kClipSeconds);  // N145's own clip
    engine::GameObject* effect = Find(267);
    GiveClip(effect, ShowSuperZoomEffect::kClipName, kClipSeconds);
    GiveClip(effect, SuperZoomEffectTransition::kClipName, kClipSeconds);
    effect->AddComponent<AnimationSaver>();

    for (int s : {169, 173, 285, 267, 236})
      Of<VisibilityController>(s)->SetInitialHiddenReasons(
          static_cast<int>(VisibilityReason::kScript));
    for (int s : {203, 207, 212, 262, 260, 271})
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, Obj(s)), false);
    hints_->AddHint(CrossSceneReference::MakeKey(desk::kHintSceneA, desk::kHintTargetA), false);
    hints_->AddHint(CrossSceneReference::MakeKey(desk::kHintSceneB, desk::kHintTargetB), false);
    for (int s : {142, 156, 305, 168})
      if (Face* face = Of<Face>(s)) face->Lock();

    FadeManager::EnsureInstance();
    Goggles()->AddGoggles();
    button_ = engine::GameObject::Create("GogglesButton", hud_->GetTransform());
    hud_->SetGogglesButtonObject(button_);
    if (HintTextManager::Instance() == nullptr)
      engine::GameObject::CreateIn(game_scene_, "HintText")->AddComponent<HintTextManager>();
  }

  void BuildClean(const std::string& saved = std::string()) {
    Build(saved);
    Logged().Clear();
  }

  GogglesController* Goggles() const { return Of<GogglesController>(144); }
  PuzzleItemSlider* Slider() const { return Of<PuzzleItemSlider>(132); }
  PuzzleItemRotateBetweenPoints* Crank() const { return Of<PuzzleItemRotateBetweenPoints>(127); }
  PuzzleItemSlider* SecondSlider() const { return Of<PuzzleItemSlider>(279); }
  RotationDrivenTranslation* Translation() const { return Of<RotationDrivenTranslation>(122); }
  PuzzleItemAnimatedPathRotor* Rotor() const { return Of<PuzzleItemAnimatedPathRotor>(137); }
  FaceZoomView* Zoom() const { return Of<FaceZoomView>(237); }
  PuzzleItemCombo* Combo() const { return Of<PuzzleItemCombo>(231); }
  PuzzleItemFreeRotateWithSolution* RotorMain() const {
    engine::GameObject* main = engine::GameObject::Find(kRotorMain);
    return main != nullptr ? main->GetComponent<PuzzleItemFreeRotateWithSolution>() : nullptr;
  }
  PuzzleItem* ComboPart(const char* name) const {
    engine::GameObject* part = engine::GameObject::Find(name);
    return part != nullptr ? part->GetComponent<PuzzleItem>() : nullptr;
  }

  bool Saved(int n) { return Checkpointed(STU_Desk::CheckpointName(n)); }
  bool UntilSaved(int n, int max = 900) {
    return FramesUntil([&] { return Saved(n); }, nullptr, max) < max;
  }
  bool HudShown() const { return hud_buttons_->BlocksRaycasts(); }
  // Shown again once its panel's clip has played.
  bool HudComesBack() {
    return FramesUntil([&] { return HudShown(); }, nullptr, 30) < 30;
  }
  bool ButtonShown() const { return hud_->IsGogglesButtonVisible(); }
  std::string HintText() const { return HintTextManager::Instance()->Text(); }
  bool Variable(int v) const { return Desk().VariableValue(STU_Desk::VariableLabel(v))->AsBool(); }
  bool Playing(int s, const char* clip) const {
    auto* animation = Of<engine::Animation>(s);
    return animation != nullptr && animation->IsPlaying(clip);
  }
  // The speed of a clip on the object (0 when it has not been played).
  float ClipSpeed(int s, const char* clip) const {
    auto* animation = Of<engine::Animation>(s);
    engine::AnimationState* state = animation != nullptr ? animation->GetState(clip) : nullptr;
    return state != nullptr ? state->Speed() : 0.0f;
  }

  // The player's moves on the machines, by script.
  void Raise(engine::Event<engine::EventArgs>& event, engine::Object* sender) {
    event.Invoke(sender, engine::EventArgs{});
    Step();
  }
  // A finger put on an item's receiver; it stays until the receiver cancels it.
  std::shared_ptr<TouchRecord> Touch(int s) {
    auto touch = std::make_shared<TouchRecord>();
    touch->SetCamera(engine::Camera::Main());
    Of<TouchInterface>(s)->TouchStart(touch);
    Step();
    return touch;
  }
  void ZoomIn() {
    engine::Transform* end = nullptr;
    Zoom()->BeginZoomIn(end);
    Step();
    Zoom()->TeleportWithoutFlash();
    Step();
  }
  void ZoomOut() {
    engine::Transform* end = nullptr;
    if (!Zoom()->IsZoomingOut()) Zoom()->BeginZoomOut(end, false);
    Step();
    Zoom()->TeleportWithoutFlash();
    Step();
  }
  // The main rotor turned to a total angle: -400 solves it forward, +400 backward.
  void TurnRotor(float total) {
    RotorMain()->SetAngle(total);
    Step();
  }
  void Command(const std::string& text) {
    engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>()->Fire(text);
    Step();
  }
  // The focus through S293 over: the first zoom effect begins.
  void FocusArrived() {
    Raise(Desk().NodeAs<FocusOnFaceNode>(STU_Desk::NodeLabel(253))->Finished, nullptr);
  }
  // A message box of the desk closed.
  void CloseMessage() {
    ASSERT_LT(FramesUntil([&] { return box_->IsShown(); }, nullptr, 120), 120);
    StepSeconds(1.1f);
    Touches().TouchDown(0, engine::Vector2{50, 1400});
    Step();
    Touches().TouchUp(0);
    Step();
  }

  engine::GameObject* button_ = nullptr;
};

}  // namespace cindral::levels::testing
