// The anatomical model played on its own component and skeleton scene: items dragged from the
// bar onto the receivers, pickups and buttons tapped, the zoom view's, the movie's and the
// piece's events raised as they come, from the first drop to the finale; and a save between
// the two materials restored in a fresh World.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/base/Log.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/cutscene/CutsceneCameraTrack.h"
#include "engine/math/AnimationCurve.h"
#include "engine/native/Handheld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/camera/Face.h"
#include "game/camera/FaceZoomView.h"
#include "game/core/TouchInterface.h"
#include "game/levels/curiosity/CUR_AnatomicalModel.h"
#include "game/levels/curiosity/CUR_AnatomicalModelComponent.h"
#include "game/levels/curiosity/CUR_AnatomicalModelData.h"
#include "game/levels/curiosity/CuriosityTestSupport.h"
#include "game/mechanisms/machines/AnatomicalModelPiece.h"
#include "game/nodes/CrossSceneReference.h"
#include "game/nodes/DebugCommandEventNode.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/UScriptStateSaver.h"
#include "game/nodes/VisibilityController.h"
#include "game/nodes/VisibilityReason.h"
#include "game/playeraids/FullScreenMoviePlayer.h"
#include "game/playeraids/InventoryDroppedOnReceiverEvent.h"
#include "game/playeraids/InventoryItemPickup.h"
#include "game/puzzles/families/PuzzleItemReceiveInventory.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItemButton.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/setpieces/RenderTextureCapture.h"

namespace cindral::levels {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using namespace anatomy;

// The items the receivers take and the pickups give.
constexpr const char* kHandItem = "CUR_BoneHand";
// The lens and the key come from the two pickups during play, so no test puts them in the bar
// beforehand; the other four items are collected by the tests themselves.
constexpr const char* kLensItem = "CUR_LensItem";
constexpr const char* kKeyItem = "CUR_CompartmentKey";
constexpr float kClipSeconds = 0.25f;
constexpr float kLongCutscene = 2.5f;  // the zoom cutscene outlasts the effect's delay
constexpr float kCutscene = 0.5f;
constexpr float kMovieHold = 0.5f;

// Fixture for the whole model. Build makes the scene and the graph, the small readers look at the
// state, and the stage methods play one step and check what it left behind. The stages share one
// running game, so a test has to call them in play order: ThirdReceiver, for example, needs the
// receiver that FirstReceiver woke.
class AnatomicalModelRunTest : public testing::CuriosityGraphTest {
 protected:
  // The game, the skeleton of the graph's bindings, the graph on its own object with the saver
  // beside it; a saved game scene is applied before the first frame, as a load does.
  // `dress` runs once the scene is made, before anything starts.
  void Build(const std::string& saved = std::string(),
             const std::function<void()>& dress = nullptr) {
    // The skeleton fetches its state definitions by name through the callback below, so they are
    // entered before it is made.
    DefineStates();
    for (const char* item : {kFirstItem, kSecondItem, kThirdItem, kHandItem, kLensItem, kKeyItem})
      DefineItem(item);
    skeleton_ = std::make_unique<LevelSkeleton>(
        [](const std::string& name) { return Definition(kGameScene, name); });
    skeleton_->LeaveOut(kCuriosityController);  // the game's own, renamed below
    MakeFacesReachable(*skeleton_);
    // The builders are registered before BuildGraph, which makes the objects with them.
    MakeKinds(*skeleton_);
    component_ = BuildGraph<CUR_AnatomicalModelComponent, CUR_AnatomicalModel>(
        *skeleton_, [&](GameObject& holder) {
          // The order matters. Dress hides objects, locks faces and adds the savers, then the
          // test's own changes follow, and the saved scene comes last so that its values win over
          // this starting state.
          PrepareGame();
          saver_ = holder.AddComponent<UScriptStateSaver>();
          Dress();
          if (dress) dress();
          if (!saved.empty()) LoadGameScene(saved);
        });
    graph_ = component_->Graph();
    ASSERT_NE(graph_, nullptr);
    // A test may call Build more than once, so the counters start from zero here and not just at
    // construction.
    outputs_ = 0;
    graph_->ExternalOutputEvent(CUR_AnatomicalModel::kExternalOutput)
        ->Add(nullptr, [this](engine::Object*, const engine::EventArgs&) { ++outputs_; });
    // Both effects work on the same scene object, yet each has its own finished events. Counting
    // them separately shows which of the two graphs began the zoom and which ended it. The index
    // is captured by value because the handlers run long after the loop.
    ShowSuperZoomEffect* effects[2] = {&graph_->FirstZoomEffect(), &graph_->SecondZoomEffect()};
    for (int k = 0; k < 2; ++k) {
      begun_[k] = ended_[k] = 0;
      effects[k]->BeginFinished.Add(
          nullptr, [this, k](engine::Object*, const engine::EventArgs&) { ++begun_[k]; });
      effects[k]->EndFinished.Add(
          nullptr, [this, k](engine::Object*, const engine::EventArgs&) { ++ended_[k]; });
    }
  }

  // A fresh World for a restore.
  void Again() {
    // The log is emptied along with the restart, so a test that cares about messages of the first
    // game has to check them before calling this.
    RestartGame({});
    Logged().Clear();
  }

  // States at the start of a new game. The items listed as asleep are the ones the stages later
  // expect to be woken by the graph; if one started active, waiting for it would end at once and
  // prove nothing.
  void DefineStates() {
    for (const char* woken :
         {kFirstReceiver, kSecondReceiver, kFourthReceiver, kViewerRelease, kModelRelease})
      Define(woken, PuzzleItem::kActive);
    for (const char* asleep : {kThirdReceiver, kCheckButton, kModel, kViewerScreen, kMaterialPiece,
                               kFirstPickup, kSecondPickup})
      Define(asleep, PuzzleItem::kDisabled);
    for (int k = 0; k < 6; ++k) Define(kModelParts[k], PuzzleItem::kDisabled);
    for (const char* button : {"ViewerUp", "ViewerDown"}) Define(button, PuzzleItem::kActive);
    // The name must match the knob made by the piece's builder in MakeKinds, which appends the
    // same suffix and looks the definition up under it.
    Define(std::string(kMaterialPiece) + "Knob", PuzzleItem::kDisabled);
  }

  // Registers one builder for each kind of component whose objects need more than a bare
  // component: items to expect, renderers, cameras or a mode.
  void MakeKinds(LevelSkeleton& skeleton) {
    skeleton.Kind("PuzzleItemReceiveInventory", [](GameObject& object) {
      auto* receiver = AddShownItem<PuzzleItemReceiveInventory>(object);
      const std::string name = object.Name();
      // The item is chosen by the receiver's name, and a name that matches none of the three gets
      // the hand. That is how the fourth receiver gets its item, and a further receiver added to
      // the scene would expect the hand as well.
      receiver->SetExpectedItems({name == kFirstReceiver    ? kFirstItem
                                  : name == kSecondReceiver ? kSecondItem
                                  : name == kThirdReceiver  ? kThirdItem
                                                            : kHandItem});
    });
    skeleton.Kind("InventoryItemPickup", [](GameObject& object) {
      AddShownItem<InventoryItemPickup>(object)->SetItemName(
          object.Name() == kFirstPickup ? kLensItem : kKeyItem);
    });
    skeleton.Kind("AnatomicalModelPiece", [this](GameObject& object) {
      // A knob with a range and a renderer, so the piece starts whole; its materials are
      // raised by the test.
      GameObject* knob = GameObject::Create(object.Name() + "Knob", object.GetTransform());
      // The knob needs its touch component, its state definition and its angle range of 0 to 90
      // before the piece below is handed it as a rotatable. The same knob and the same renderer
      // fill both of the piece's slots.
      knob->AddComponent<TouchInterface>();
      auto* rotatable = knob->AddComponent<PuzzleItemRotateBetweenPoints>();
      rotatable->SetStateDefinition(Definition(kGameScene, knob->Name()));
      SetField(rotatable, "MinAngle", engine::Variant(0.0f));
      SetField(rotatable, "MaxAngle", engine::Variant(90.0f));
      auto* renderer = object.AddComponent<engine::MeshRenderer>();
      renderer->SetSharedMaterial(&plain_);
      auto* piece = AddItem<AnatomicalModelPiece>(object);
      piece->SetRotatables(rotatable, rotatable);
      piece->SetRenderers(renderer, renderer);
    });
    skeleton.Kind("FaceZoomView", [](GameObject& object) {
      // Woken in cutscene mode: no miniature to move. Its events are raised by the test.
      object.SetActive(false);
      // The mode is set while the object is still inactive, so the component first wakes with it.
      // On an active object it would wake in its default mode before this call could change it.
      object.AddComponent<FaceZoomView>()->SetZoomMode(FaceZoomView::kMoveMode + 1);
      object.SetActive(true);
    });
    skeleton.Kind("FullScreenMoviePlayer", [](GameObject& object) {
      object.AddComponent<FullScreenMoviePlayer>()->SetPostMovieHold(kMovieHold);
    });
    skeleton.Kind("RenderTextureCapture", [this](GameObject& object) {
      // The material belongs to the fixture and is used again by a second Build in the same test,
      // so both values are set anew for each viewer.
      screen_.SetFloat("_Glow", 1.0f);
      screen_.SetFloat("_Level", 1.0f);
      auto* viewer = object.AddComponent<RenderTextureCapture>();
      std::vector<engine::Renderer*> screens;
      for (const char* name : {"ScreenA", "ScreenB"}) {
        auto* screen = GameObject::Create(object.Name() + name, object.GetTransform())
                           ->AddComponent<engine::MeshRenderer>();
        // The glowing material sits in slots 1 and 3 of both screens, with the plain one between
        // them, so the slots of a screen are not interchangeable.
        screen->SetSharedMaterials({&plain_, &screen_, &plain_, &screen_});
        screens.push_back(screen);
      }
      std::vector<engine::Camera*> cameras;
      for (const char* name : {"CamA", "CamB"}) {
        cameras.push_back(GameObject::Create(object.Name() + name, object.GetTransform())
                              ->AddComponent<engine::Camera>());
        // The cameras start switched off; turning them on is left to the viewer.
        cameras.back()->SetEnabled(false);
      }
      viewer->SetScreens(screens[0], screens[1]);
      viewer->SetCameras(cameras[0], cameras[1]);
      viewer_loop_ = MakeSound("ViewerHum");
      viewer->SetHum(audio_->Spawn(viewer_loop_, nullptr));
    });
  }

  // Clips, cutscene lengths, savers, hints, hidden objects and the viewer's face and buttons.
  void Dress() {
    // Gives an object a clip of the common length and one saver. The mechanism and the compartment
    // come through here three times each, so the check keeps them from getting a saver per clip.
    auto clip = [this](const char* object, const char* name) {
      GameObject* o = skeleton_->Find(object);
      GiveClip(o, name, kClipSeconds);
      if (o->GetComponent<AnimationSaver>() == nullptr) o->AddComponent<AnimationSaver>();
    };
    for (const char* name : {kMechanismFirstClip, kMechanismSecondClip, kMechanismThirdClip})
      clip(kMechanism, name);
    clip(kButtonMechanism, kButtonClip);
    // The viewer's own clip leaves its height to the viewer, which lowers itself at once.
    StillClip(kViewer, kViewerClip, viewer_rise_seconds_);
    for (const char* name : {kCompartmentOpenClip, kCompartmentDetailClip, kCompartmentThirdClip})
      clip(kCompartment, name);
    clip(kZoomEffect, ShowSuperZoomEffect::kClipName);
    for (const char* c : {kCutscene1, kCutscene2, kCutscene3, kCutscene4}) Shoot(c, kCutscene);
    // The effect appears 1.5 s after the clip starts, and this cutscene lasts 2.5 s, so about one
    // second remains in which ThirdReceiver can see both running. With the common 0.5 s the
    // cutscene would be over first and the check would fail.
    Shoot(kCutscene5, kLongCutscene);
    // The hints start unavailable, so a later HintOn that is true shows that the graph switched
    // the hint on. The key pairs a scene with an object, which is why the two hints of other
    // scenes are added with their own scene names.
    for (const char* hinted :
         {kModel, kThirdReceiver, kZoomHint, kFirstPickupHint, kViewerRelease, kMaterialPiece})
      hints_->AddHint(CrossSceneReference::MakeKey(kGameScene, hinted), false);
    hints_->AddHint(CrossSceneReference::MakeKey(kCuriosityHintScene, kHouseHintViewer), false);
    hints_->AddHint(CrossSceneReference::MakeKey(kFinaleHintScene, kFinaleHintTarget), false);
    // Hidden at the start so that finding them visible after a drop proves a change. The reason
    // differs from the one used for the scripted objects below.
    for (const char* placed : {kFirstPlaced, kFourthPlaced})
      Of<VisibilityController>(placed)->SetVisibleForReason(false, VisibilityReason::kPlacedItem);
    for (const char* hidden : {kSwapA, kSwapB, kRevealed, kZoomEffect, kFirstPickup})
      Of<VisibilityController>(hidden)->SetVisibleForReason(false, VisibilityReason::kScript);
    // The zoom face opens only once the zoom cutscene has ended.
    Of<Face>(kZoomFace)->Lock();
    // The viewer's face is another object of the skeleton, so it is looked up here, when the whole
    // scene exists, and not in the viewer's builder.
    auto* viewer = Viewer();
    viewer->SetFace(skeleton_->Find(kViewerFace)->GetComponent<Face>());
    viewer->SetButtons(MakeItem<PuzzleItemButton>("ViewerUp", {-2, -2, 5}),
                       MakeItem<PuzzleItemButton>("ViewerDown", {2, -2, 5}));
    Arrange();
  }

  // A clip of that length that moves nothing the test reads.
  void StillClip(const char* object, const char* name, float seconds) {
    GameObject* o = skeleton_->Find(object);
    auto* animation = o->GetComponent<engine::Animation>();
    if (animation == nullptr) animation = o->AddComponent<engine::Animation>();
    // Without this the clip could start by itself, and the Playing checks would no longer tell
    // that the graph started it.
    animation->SetPlayAutomatically(false);
    // The fixture owns the clip and the animation gets a bare pointer, so the clip is kept in the
    // list for as long as the scene may play it.
    clips_.push_back(std::make_unique<engine::AnimationClip>(name, seconds));
    // The curve runs from 1 to 1, so the scale stays as it is, but its last key gives the clip its
    // length: with 2.0 it plays for two seconds without visible effect.
    clips_.back()->SetCurve("", "Transform", "localScale.z",
                            engine::AnimationCurve::Linear(0, 1, seconds, 1));
    animation->AddClip(clips_.back().get());
    if (o->GetComponent<AnimationSaver>() == nullptr) o->AddComponent<AnimationSaver>();
  }

  // ---- the scene, read and driven ----

  RenderTextureCapture* Viewer() const { return Of<RenderTextureCapture>(kViewer); }
  AnatomicalModelPiece* Piece() const { return Of<AnatomicalModelPiece>(kMaterialPiece); }
  FaceZoomView* Zoom() const { return Of<FaceZoomView>(kZoomView); }
  bool Active(const char* name) const { return Of<PuzzleItem>(name)->IsActive(); }
  // Compares the state itself and is not simply the reverse of Active, so a stage that expects an
  // item to be put to sleep uses this one.
  bool Disabled(const char* name) const {
    return Of<PuzzleItem>(name)->GetState() == PuzzleItem::kDisabled;
  }
  bool Locked(const char* face) const { return Of<Face>(face)->IsLocked(); }
  bool Visible(const char* name) const { return Of<VisibilityController>(name)->IsVisible(); }
  bool Playing(const char* object, const char* clip) const {
    return Of<engine::Animation>(object)->IsPlaying(clip);
  }
  // A clip without a state gives 0, so the checks for a negative speed fail in that case instead
  // of reading through a null pointer.
  float ClipSpeed(const char* object, const char* clip) const {
    engine::AnimationState* state = Of<engine::Animation>(object)->GetState(clip);
    return state != nullptr ? state->Speed() : 0.0f;
  }
  // The scene defaults to the game's own; hints that live in another scene need it named, or the
  // key will not match.
  bool HintOn(const char* object, const char* scene = kGameScene) const {
    return hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(scene, object));
  }
  // Gives an empty name while no face is current, which equals none of the face names compared
  // with it.
  std::string CurrentFace() const {
    GameObject* face = controller_->CurrentFaceObject();
    return face != nullptr ? face->Name() : std::string();
  }
  // The index follows the graph's flag list: 0 is set by the first material, 1 by the second, and
  // 2 at the end of the second pickup's chain.
  bool Flag(int k) const { return component_->GetFlag(CUR_AnatomicalModel::kFlags[k]); }
  bool Plays(const char* cutscene) const { return Of<engine::Cutscene>(cutscene)->IsPlaying(); }

  // ---- the stages, each from where the previous one left the model ----

  void FirstReceiver() {
    DragOnto(kFirstItem, kFirstReceiver);
    EXPECT_FALSE(inventory_->IsHeld(kFirstItem)) << "placed";
    EXPECT_TRUE(Visible(kFirstPlaced));
    EXPECT_EQ(Blocks(), 1) << "the 0.3 s pause";
    int frames = FramesUntil([&] { return Playing(kMechanism, kMechanismFirstClip); });
    // The frame count times the frame length gives the seconds waited. Three frames of slack on
    // either side cover the frames on which the pause and the clip are noticed.
    EXPECT_NEAR(frames * kFrameTime, 0.3f, 3 * kFrameTime);
    EXPECT_FALSE(Active(kThirdReceiver)) << "woken by the clip's end";
    FramesUntil([&] { return Active(kThirdReceiver); });
    EXPECT_TRUE(Disabled(kFirstReceiver));
    EXPECT_EQ(Reached(kCheckpointFirstReceiver), 1);
    Settle();
  }

  // Drops the second item and follows the chain to the key: the receiver sleeps at once, the
  // compartment opens after 0.8 s, and the pickup wakes once the camera is on the key's face.
  void SecondReceiver() {
    DragOnto(kSecondItem, kSecondReceiver);
    EXPECT_TRUE(Disabled(kSecondReceiver)) << "at once";
    int frames = FramesUntil([&] { return Playing(kCompartment, kCompartmentOpenClip); });
    EXPECT_NEAR(frames * kFrameTime, 0.8f, 3 * kFrameTime);
    FramesUntil([&] { return Active(kSecondPickup); });
    EXPECT_EQ(CurrentFace(), kKeyFace) << "the focus came first";
    EXPECT_EQ(Reached(kCheckpointSecondReceiver), 1);
    Settle();
  }

  // Taking the key closes the compartment again by running its opening clip with a negative speed.
  // The stage first checks what happens at once, then waits for the later focus and the flag.
  void SecondPickup() {
    TakePickup(kSecondPickup, kKeyItem);
    EXPECT_TRUE(Locked(kOuterFace));
    EXPECT_FALSE(Locked(kDetailFace));
    EXPECT_LT(ClipSpeed(kCompartment, kCompartmentOpenClip), 0.0f) << "closing backwards";
    EXPECT_NE(CurrentFace(), kDetailFace) << "the focus waits a second";
    FramesUntil([&] { return CurrentFace() == kDetailFace; });
    // The swapped objects, the hint and the checkpoint are read only once this flag is set, since
    // they come later in the chain than the focus.
    FramesUntil([&] { return Flag(2); });
    EXPECT_TRUE(Visible(kSwapA));
    EXPECT_TRUE(Visible(kSwapB));
    EXPECT_TRUE(HintOn(kThirdReceiver));
    EXPECT_EQ(Reached(kCheckpointSecondPickup), 1);
    Settle();
  }

  // Two things run side by side after this drop: the long cutscene and the delayed effect. The
  // stage checks that the effect starts while the cutscene still plays, and that the zoom face
  // opens only when the cutscene is over.
  void ThirdReceiver() {
    DragOnto(kThirdItem, kThirdReceiver);
    FramesUntil([&] { return Playing(kMechanism, kMechanismSecondClip); });
    EXPECT_TRUE(Plays(kCutscene5)) << "the zoom cutscene beside the clip";
    EXPECT_FALSE(Visible(kZoomEffect));
    int frames = FramesUntil([&] { return Visible(kZoomEffect); });
    EXPECT_NEAR(frames * kFrameTime, 1.5f, 3 * kFrameTime);
    EXPECT_TRUE(Playing(kZoomEffect, ShowSuperZoomEffect::kClipName));
    EXPECT_TRUE(Plays(kCutscene5)) << "the effect did not wait for the cutscene";
    EXPECT_TRUE(Locked(kZoomFace));
    FramesUntil([&] { return !Locked(kZoomFace); });
    EXPECT_FALSE(Plays(kCutscene5));
    EXPECT_TRUE(Disabled(kThirdReceiver));
    EXPECT_TRUE(HintOn(kZoomHint));
    EXPECT_EQ(Reached(kCheckpointThirdReceiver), 1);
    Settle();
  }

  // Plays the zoom view's part by raising its events by hand. The start of the zoom hides the HUD;
  // its end starts the movie, after which the swapped objects give way to the first pickup and the
  // HUD returns.
  void ZoomAndMovie() {
    Zoom()->ZoomInStarted.Invoke(Zoom(), {});
    Step(10);
    EXPECT_EQ(HudClip(), kHudHide);
    EXPECT_FALSE(HudTakesTouches());
    // The list of movies is shared by the whole engine, so the stage compares with the count taken
    // just before the zoom and does not expect a fixed number.
    size_t movies = engine::Handheld::Movies().size();
    Zoom()->ZoomedIn.Invoke(Zoom(), {});
    EXPECT_FALSE(HintOn(kZoomHint));
    FramesUntil([&] { return Active(kFirstPickup); });
    ASSERT_EQ(engine::Handheld::Movies().size(), movies + 1);
    EXPECT_NE(engine::Handheld::Movies().back().path.find(kMovie), std::string::npos);
    EXPECT_EQ(engine::Handheld::Movies().back().scaling,
              engine::FullScreenMovieScalingMode::kAspectFit);
    EXPECT_FALSE(Visible(kSwapA));
    EXPECT_FALSE(Visible(kSwapB));
    EXPECT_TRUE(Visible(kFirstPickup));
    EXPECT_TRUE(Visible(kRevealed));
    EXPECT_TRUE(Playing(kCompartment, kCompartmentThirdClip));
    Step(10);
    EXPECT_EQ(HudClip(), kHudShow);
    // The checkpoint is reached later than the pickup's waking, so it needs a wait of its own; by
    // then the camera has moved to the compartment.
    FramesUntil([&] { return Reached(kCheckpointMovie) == 1; });
    EXPECT_EQ(CurrentFace(), kCompartmentFace);
    Settle();
  }

  void FirstPickup() {
    TakePickup(kFirstPickup, kLensItem);
    EXPECT_TRUE(HintOn(kFirstPickupHint));
    EXPECT_LT(ClipSpeed(kMechanism, kMechanismThirdClip), 0.0f) << "the mechanism backwards";
    EXPECT_FALSE(Locked(kZoomFace)) << "until the effect has ended";
    // The lock is the sign that the effect has finished, so the visibility and the four event
    // counts are read after it.
    FramesUntil([&] { return Locked(kZoomFace); });
    EXPECT_FALSE(Visible(kZoomEffect)) << "ended by the second zoom effect";
    // Begun by the first graph, ended by the second, on the one effect object.
    EXPECT_EQ(begun_[0], 1);
    EXPECT_EQ(ended_[0], 0);
    EXPECT_EQ(begun_[1], 0);
    EXPECT_EQ(ended_[1], 1);
    EXPECT_EQ(Reached(kCheckpointFirstPickup), 1);
    Settle();
  }

  // There is nothing to wait for in this stage: the solved state, the placed hand, the hint and
  // the checkpoint are all there when the drag returns.
  void FourthReceiver() {
    DragOnto(kHandItem, kFourthReceiver);
    EXPECT_TRUE(Of<PuzzleItem>(kFourthReceiver)->IsSolved());
    EXPECT_TRUE(Visible(kFourthPlaced));
    EXPECT_TRUE(HintOn(kModel));
    EXPECT_EQ(Reached(kCheckpointFourthReceiver), 1);
    Settle();
  }

  void ViewerStage() {
    TapItem(kViewerRelease);
    // The checkpoint is reached when both the viewer's rise and the camera's focus are done, so
    // waiting for it covers both; the count of exactly 1 is checked separately below.
    FramesUntil([&] { return Reached(kCheckpointViewer) > 0; });
    EXPECT_EQ(CurrentFace(), kViewerFace);
    EXPECT_TRUE(Viewer()->IsPowered());
    EXPECT_TRUE(Active(kViewerScreen));
    EXPECT_EQ(Reached(kCheckpointViewer), 1);
    Settle();
  }

  // Releasing the model wakes its parts and the check button and shuts the viewer down: its power
  // goes, it counts as solved, it stands at its lower position, and its faces are locked.
  void ModelRelease() {
    TapItem(kModelRelease);
    FramesUntil([&] { return Active(kModel); });
    EXPECT_TRUE(Active(kCheckButton));
    for (const char* part : kModelParts) EXPECT_TRUE(Active(part)) << part;
    EXPECT_FALSE(Locked(kModelFace));
    for (const char* face : {kSideFaceA, kViewerFace, kSideFaceB}) EXPECT_TRUE(Locked(face));
    EXPECT_FALSE(Viewer()->IsPowered());
    EXPECT_TRUE(Viewer()->IsSolved());
    EXPECT_EQ(Viewer()->GetTransform()->Position(), Viewer()->LowerPosition());
    // The clip runs backwards at one and a half times its speed, so the usual 0.25 s take about
    // 0.17 s.
    EXPECT_FLOAT_EQ(ClipSpeed(kViewer, kViewerClip), -1.5f);
    EXPECT_TRUE(HintOn(kHouseHintViewer, kCuriosityHintScene));
    EXPECT_FALSE(HintOn(kViewerRelease));
    EXPECT_EQ(Reached(kCheckpointModelRelease), 1);
    Settle();
  }

  // Presses the button while the model is unsolved. The button goes in and comes back out, but the
  // model stays active, the piece stays off and the ending is not reached. CheckSolved can
  // therefore follow in the same game.
  void CheckUnsolved() {
    TapItem(kCheckButton);
    EXPECT_TRUE(Playing(kButtonMechanism, kButtonClip));
    FramesUntil([&] { return ClipSpeed(kButtonMechanism, kButtonClip) < 0.0f; });
    EXPECT_TRUE(Playing(kButtonMechanism, kButtonClip)) << "and back";
    Settle();
    EXPECT_TRUE(Active(kModel));
    EXPECT_FALSE(Piece()->Enabled()) << "no tuning without the model solved";
    EXPECT_EQ(Reached(kCheckpointEnding), 0);
  }

  void CheckSolved() {
    TapItem(kModel);
    ASSERT_TRUE(Of<PuzzleItem>(kModel)->IsSolved());
    // The button may still count as solved from CheckUnsolved, and the reset lets the next tap
    // solve it anew. The save test comes here without that earlier press.
    Of<PuzzleItem>(kCheckButton)->Unsolve();  // pressed again
    TapItem(kCheckButton);
    FramesUntil([&] { return Disabled(kModel); });
    for (const char* part : kModelParts) EXPECT_TRUE(Disabled(part)) << part;
    // The tuning starts with the check, and the restore finds both its conditions.
    EXPECT_TRUE(Piece()->Enabled());
    auto* board = ObjectSyncBlackboard::Instance();
    ASSERT_NE(board, nullptr);
    // The default is false, so a value that was never written fails the check just like one
    // written as false.
    EXPECT_TRUE(board->GetValue<bool>(kBlackboardObject, kBlackboardFirst, false));
    EXPECT_TRUE(board->GetValue<bool>(kBlackboardObject, kBlackboardSecond, false));
    EXPECT_EQ(Blocks(), 1) << "the half second before the ending";
    FramesUntil([&] { return Plays(kCutscene4); });
    Step(10);
    EXPECT_EQ(HudClip(), kHudHide);
    // The piece wakes after the ending's cutscene, so the HUD is checked twice: hidden while the
    // cutscene runs, shown again some frames after the piece is active.
    FramesUntil([&] { return Active(kMaterialPiece); });
    Step(10);
    EXPECT_EQ(HudClip(), kHudShow);
    EXPECT_FALSE(Locked(kEndingFaceA));
    EXPECT_FALSE(Locked(kPieceFace));
    EXPECT_TRUE(Locked(kModelFace));
    EXPECT_EQ(Reached(kCheckpointEnding), 1);
    Settle();
  }

  // One material applied: the cutscene to the material face and the faces after it.
  void Material(bool first) {
    // The lock on this face is what the wait below looks for. A previous material has already
    // locked it, so without opening it first the second call would stop waiting at once and read
    // the flag too early.
    Of<Face>(kPieceFace)->Unlock();
    if (first) {
      Piece()->FirstMaterialApplied.Invoke(Piece(), {});
    } else {
      Piece()->SecondMaterialApplied.Invoke(Piece(), {});
    }
    FramesUntil([&] { return Locked(kPieceFace); });
    EXPECT_FALSE(Locked(kMaterialFace));
    EXPECT_TRUE(Flag(first ? 0 : 1));
    Settle();
  }

  // Checks everything that tells whether the finale ran, and how often. The count applies to the
  // checkpoint; the finale hint and the event are merely on or off. The piece's own hint is
  // expected off in both cases.
  void ExpectFinale(int times) {
    EXPECT_EQ(Reached(kCheckpointFinale), times);
    EXPECT_EQ(HintOn(kMaterialPiece), false);
    EXPECT_EQ(HintOn(kFinaleHintTarget, kFinaleHintScene), times > 0);
    EXPECT_EQ(events_->HasFired(kFinaleEvent), times > 0);
  }

  std::unique_ptr<LevelSkeleton> skeleton_;
  // These three point into the running game and own nothing; each Build sets them again.
  CUR_AnatomicalModelComponent* component_ = nullptr;
  CUR_AnatomicalModel* graph_ = nullptr;
  UScriptStateSaver* saver_ = nullptr;
  AudioEventReference viewer_loop_;
  engine::Shader shader_{"Screen"};
  // Both materials take the shader's address, so the shader is declared before them: members are
  // made in the order of declaration and destroyed in reverse.
  engine::Material plain_{&shader_};
  engine::Material screen_{&shader_};
  // Dress reads this while the scene is made, so a test that wants another length sets it before
  // calling Build.
  float viewer_rise_seconds_ = kClipSeconds;
  int outputs_ = 0;
  int begun_[2] = {0, 0};  // by the first and the second zoom-effect graph
  int ended_[2] = {0, 0};
};

// One full game in play order. The materials are applied second first, which shows that a single
// one is not enough for the finale and that their order does not matter.
TEST_F(AnatomicalModelRunTest, FromTheFirstDropToTheFinale) {
  Build();
  for (const char* item : {kFirstItem, kSecondItem, kThirdItem, kHandItem}) Collect(item);
  FirstReceiver();
  SecondReceiver();
  SecondPickup();
  ThirdReceiver();
  ZoomAndMovie();
  FirstPickup();
  FourthReceiver();
  ViewerStage();
  ModelRelease();
  CheckUnsolved();
  CheckSolved();
  Material(false);  // the second first: no finale yet
  ExpectFinale(0);
  Material(true);
  ExpectFinale(1);
  // Kept as the graph has it: a further material event runs the finale again.
  Material(true);
  ExpectFinale(2);
  EXPECT_EQ(outputs_, 0) << "the host never hears the external output";
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Plays up to the first material, saves, and goes on in a new game. The finale then needs just the
// second material, because the first one's flag comes from the save.
TEST_F(AnatomicalModelRunTest, ASaveBetweenTheMaterialsRestoresTheFlagAndTheViewerAndEndsOnce) {
  Build();
  for (const char* item : {kFirstItem, kSecondItem, kThirdItem, kHandItem}) Collect(item);
  FirstReceiver();
  SecondReceiver();
  SecondPickup();
  ThirdReceiver();
  ZoomAndMovie();
  FirstPickup();
  FourthReceiver();
  ViewerStage();
  ModelRelease();
  CheckSolved();
  Material(true);
  ExpectFinale(0);
  const std::string saved = SavedGameScene();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();

  // The restart also sets the checkpoint counts back. The stages above had raised theirs to 1, so
  // finding 0 at the end shows that the restored graph did not run them again.
  Again();
  Build(saved);
  Step(5);
  EXPECT_TRUE(Flag(0)) << "kept by the saver";
  EXPECT_FALSE(Flag(1));
  EXPECT_TRUE(Flag(2));
  EXPECT_TRUE(Viewer()->IsSolved());
  EXPECT_FALSE(Viewer()->Enabled());
  EXPECT_EQ(Viewer()->GetTransform()->Position(), Viewer()->LowerPosition());
  EXPECT_TRUE(Active(kMaterialPiece));
  // The two conditions the check set come back with the save, for the piece's restore.
  auto* board = ObjectSyncBlackboard::Instance();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->GetValue<bool>(kBlackboardObject, kBlackboardFirst, false));
  EXPECT_TRUE(board->GetValue<bool>(kBlackboardObject, kBlackboardSecond, false));
  EXPECT_TRUE(Disabled(kModel));
  // Flag 0 from the save and flag 1 from this event complete the pair, so the finale runs once in
  // the new game.
  Material(false);
  ExpectFinale(1);
  // Nothing before the materials ran again.
  for (const char* earlier :
       {kCheckpointFirstReceiver, kCheckpointSecondReceiver, kCheckpointFourthReceiver,
        kCheckpointSecondPickup, kCheckpointThirdReceiver, kCheckpointMovie, kCheckpointFirstPickup,
        kCheckpointViewer, kCheckpointModelRelease, kCheckpointEnding})
    EXPECT_EQ(Reached(earlier), 0) << earlier;
  EXPECT_EQ(Blocks(), 0);
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// The viewer's two branches end in either order; whichever ends last saves, once.
TEST_F(AnatomicalModelRunTest, TheViewerStageSavesOnceWhicheverBranchEndsLast) {
  // The length of the rise decides which branch ends first, and clip_first says which one is
  // expected to: 2.0 s outlasts the camera's way, 0.05 s does not when the face is moved far off.
  struct Case {
    const char* name;
    float rise_seconds;
    bool clip_first;
  };
  const Case cases[] = {{"the focus first", 2.0f, false}, {"the rise first", 0.05f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    viewer_rise_seconds_ = c.rise_seconds;
    Build(std::string(), [&] {
      // Far enough that the camera's way to it outlasts the short rise.
      if (c.clip_first) Find(kViewerFace)->GetTransform()->SetPosition({0, 0, 60});
    });
    // A value of -1 means not seen yet, so the first frame on which a variable turns true is kept
    // and later frames do not overwrite it.
    int raised_at = -1, on_at = -1, frame = 0;
    TapItem(kViewerRelease);
    FramesUntil(
        [&] {
          // The condition counts its own calls. The numbers serve to compare the two branches with
          // each other, not to measure time.
          ++frame;
          if (raised_at < 0 && graph_->VariableValue("V004")->AsBool()) raised_at = frame;
          if (on_at < 0 && graph_->VariableValue("V005")->AsBool()) on_at = frame;
          return Reached(kCheckpointViewer) > 0;
        },
        nullptr, 1200);
    ASSERT_GE(raised_at, 0);
    ASSERT_GE(on_at, 0);
    EXPECT_EQ(raised_at < on_at, c.clip_first);
    Settle();
    EXPECT_EQ(Reached(kCheckpointViewer), 1);

    // Kept as the graph has it: a second solve saves once for each branch.
    Of<PuzzleItem>(kViewerRelease)->Unsolve();
    Of<PuzzleItem>(kViewerRelease)->ItemSolved();
    // The count goes from 1 to 3, the first save plus one for each branch. It is read again after
    // settling, so that a further save arriving late would be noticed.
    FramesUntil([&] { return Reached(kCheckpointViewer) == 3; }, nullptr, 1200);
    Settle();
    EXPECT_EQ(Reached(kCheckpointViewer), 3);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

TEST_F(AnatomicalModelRunTest, WrongDropsOnlyNoteTheNameAndZoomingInAgainPlaysTheMovieAgain) {
  Build();
  for (const char* item : {kFirstItem, kSecondItem}) Collect(item);
  // A valid drop of the wrong item changes nothing but the name; so does a drop on a sleeping
  // receiver.
  Of<PuzzleItemReceiveInventory>(kFirstReceiver)->SetExpectedItems({kFirstItem, kSecondItem});
  // The receiver now accepts both items, so this drop passes its own check and reaches the graph,
  // which compares the name and lets it go.
  DragOnto(kSecondItem, kFirstReceiver);
  // A correct drop starts the mechanism after 0.3 s, so a full second leaves time for a delayed
  // reaction to show.
  Seconds(1.0f);
  EXPECT_TRUE(inventory_->IsHeld(kSecondItem));
  EXPECT_EQ(graph_->VariableValue("V008")->AsString(), kSecondItem);
  EXPECT_FALSE(Visible(kFirstPlaced));
  EXPECT_TRUE(Active(kFirstReceiver));
  // A sleeping receiver takes no touch: the drop is raised as its event component hears it.
  Of<InventoryDroppedOnReceiverEvent>(kThirdReceiver)->OnItemDropped(kFirstItem);
  EXPECT_EQ(graph_->VariableValue("V010")->AsString(), kFirstItem);
  EXPECT_TRUE(inventory_->IsHeld(kFirstItem));
  EXPECT_EQ(Blocks(), 0);

  // Zooming out does nothing; each zoom in plays the movie and each end of it runs its chain.
  size_t movies = engine::Handheld::Movies().size();
  for (int round = 1; round <= 2; ++round) {
    // The two zoom-out events come first in each round. The movie count grows by just one per
    // round, to one more and then two more than before, so they have started none.
    Zoom()->ZoomedOut.Invoke(Zoom(), {});
    Zoom()->ZoomOutStarted.Invoke(Zoom(), {});
    Zoom()->ZoomedIn.Invoke(Zoom(), {});
    FramesUntil([&] { return Reached(kCheckpointMovie) == round; }, nullptr, 900);
    Settle();
    EXPECT_EQ(engine::Handheld::Movies().size(), movies + static_cast<size_t>(round));
  }
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

// Jumps straight to the ending without playing a single stage, and expects the same result as a
// solved check: the piece on and awake, both conditions set, and the ending's checkpoint reached
// once.
TEST_F(AnatomicalModelRunTest, TheDeveloperShortcutRunsTheEndingAndSetsTheTwoConditions) {
  Build();
  // The graph adds this component itself, so it is looked up after Build.
  auto* command = engine::ScriptMaster::Find()->GetComponent<DebugCommandEventNode>();
  ASSERT_NE(command, nullptr) << "added by the graph to the script master";
  command->Fire("something else");
  Step(5);
  EXPECT_EQ(Blocks(), 0) << "another text does nothing";
  command->Fire(kShortcutCommand);
  FramesUntil([&] { return Active(kMaterialPiece); });
  EXPECT_TRUE(Piece()->Enabled()) << "activated";
  auto* board = ObjectSyncBlackboard::Instance();
  ASSERT_NE(board, nullptr);
  EXPECT_TRUE(board->GetValue<bool>(kBlackboardObject, kBlackboardFirst, false));
  EXPECT_TRUE(board->GetValue<bool>(kBlackboardObject, kBlackboardSecond, false));
  EXPECT_EQ(Reached(kCheckpointEnding), 1);
  EXPECT_FALSE(Locked(kPieceFace));
  Settle();
  EXPECT_EQ(Errors(), 0) << Logged().Dump();
}

}  // namespace
}  // namespace cindral::levels
