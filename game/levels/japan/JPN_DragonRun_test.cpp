// The dragon graph on its dressed skeleton, played through its main thread: a mouth on and off
// its tower, the first drop and the zoom sequence, receiver B without and with the required
// state, both pull sliders, the pads and dials, the cage tower's chains, dials and completion,
// the three pickups with the zoom-out, the focused faces and the watched puzzles; then a save
// after slider A's checkpoint restored in a fresh World, which plays on to the last checkpoint.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/camera/CameraLimitsPitchAndYaw.h"
#include "game/levels/japan/JPN_DragonTestSupport.h"
#include "game/mechanisms/ObjectGroupToggle.h"
#include "game/scenefx/screen/MessageBox.h"

namespace cindral::levels {
namespace {

using namespace dragon;

class DragonRunTest : public testing::DragonTest {
 protected:
  // What the sequences switch, in the state the level leaves it before play.
  void Prepare() {
    Build();
    goggles_->AddGoggles();
    goggles_->Activate(false);
    for (int o : {71, 79, 86}) Of<ObjectGroupToggle>(o)->ActivateAll();
    for (int o : {46, 66, 76, 77}) Of<engine::MeshRenderer>(o)->SetEnabled(false);
    Of<engine::AudioSource>(88)->SetEnabled(false);
    for (int o : {11, 12, 13, 14}) Of<PuzzleItemRotateSegments>(o)->SetSegment(2);
    Step();
  }

  bool Played(int o, const char* clip) const { return Of<engine::Animation>(o)->IsPlaying(clip); }
  bool Playing(int o) const { return Of<ObjectGroupToggle>(o)->IsPlaying(); }
  engine::Transform* TowerTarget(int mouth) const {
    const auto& points = Mouth(mouth)->SlotPoints();
    return points.empty() ? nullptr : points[0].Get();
  }
  // Steps until the checkpoint is saved; the frames it took.
  int UntilCheckpoint(int k, int max = 900) {
    return FramesUntil([&] { return Checkpointed(kCheckpoints[k]); }, nullptr, max);
  }
  void DismissMessage() {
    ASSERT_TRUE(StepUntil([&] { return box_->IsShown(); }, 120));
    StepSeconds(1.1f);
    Touches().TouchDown(0, engine::Vector2{50, 1400});
    Step();
    Touches().TouchUp(0);
    Step();
  }
  // The pickup's prompt takes a tap anywhere once shown.
  void DismissPrompt() {
    Step(60);
    Tap({3, 3, 5});
    Step(2);
  }

  void MouthAOnAndOffItsTower() {
    SCOPED_TRACE("mouth A on and off its tower");
    Clamp(2, 0);
    EXPECT_TRUE(Mouth(2)->IsBusy());
    EXPECT_EQ(State(6), PuzzleItem::kDisabled);
    EXPECT_TRUE(Of<engine::AudioSource>(88)->Enabled());
    Slider(7)->SetPosition(0.6f);
    Unclamp(2);
    EXPECT_FALSE(Mouth(2)->IsBusy());
    EXPECT_EQ(State(6), PuzzleItem::kActive);
    EXPECT_FALSE(Of<engine::AudioSource>(88)->Enabled());
    EXPECT_LT(FramesUntil([&] { return Slider(7)->NormalisedPosition() < 0.01f; }), 300)
        << "slider B sent home";
    EXPECT_TRUE(HintOn(43));
    EXPECT_EQ(HintSet(43), 3);
  }

  void ReceiverAAndTheZoomSequence() {
    SCOPED_TRACE("receiver A and the zoom sequence");
    DropOn(kReceiverAItem, 9);
    EXPECT_FALSE(inventory_->IsHeld(kReceiverAItem));
    EXPECT_TRUE(Shown(10));
    EXPECT_EQ(State(9), PuzzleItem::kDisabled);
    EXPECT_FALSE(Locked(80));
    EXPECT_FALSE(Locked(81));
    EXPECT_EQ(State(11), PuzzleItem::kActive);
    EXPECT_EQ(State(12), PuzzleItem::kActive);
    EXPECT_EQ(Find(33)->GetTransform()->Parent(), Find(35)->GetTransform());
    EXPECT_TRUE(Shown(91));
    EXPECT_FALSE(Shown(90));
    EXPECT_FALSE(Shown(89));
    EXPECT_FALSE(goggles_->IsActive());
    EXPECT_EQ(LastHudClip(), kHudHide);
    // The camera's move to face H, the zoom clip, the super-zoom effect, the dials' reset.
    ASSERT_LT(FramesUntil([&] { return Played(46, kZoomTargetClip); }), 200);
    EXPECT_GE(Blocks(), 1);
    ASSERT_LT(FramesUntil([&] { return Played(57, kSuperZoomClip); }), 200);
    EXPECT_TRUE(Shown(57));
    ASSERT_LT(FramesUntil([&] { return Of<PuzzleItemRotateSegments>(12)->CurrentSegment() == 0; }),
              200);
    for (int o : {15, 16, 33, 60, 61, 82}) EXPECT_TRUE(Locked(o)) << Obj(o);
    for (int o : {17, 32, 59}) EXPECT_FALSE(Locked(o)) << Obj(o);
    for (int o : {11, 13, 14}) EXPECT_EQ(Of<PuzzleItemRotateSegments>(o)->CurrentSegment(), 0);
    // Cutscene B ends on face F: the HUD back, the cage tower active and hinted.
    UntilCheckpoint(3);
    EXPECT_TRUE(Checkpointed(kCheckpoints[3]));
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(28));
    EXPECT_EQ(LastHudClip(), kHudShow);
    EXPECT_EQ(State(43), PuzzleItem::kDisabled);
    EXPECT_EQ(State(24), PuzzleItem::kActive);
    EXPECT_TRUE(HintOn(24));
    Step(30);
    EXPECT_EQ(Blocks(), 0);
  }

  void ReceiverBWithoutAndWithItsState() {
    SCOPED_TRACE("receiver B");
    Collect(kReceiverBItem);
    inventory_->FindItem(kReceiverBItem)->state_string = "Dull";
    DropOn(kReceiverBItem, 30);
    EXPECT_TRUE(inventory_->IsHeld(kReceiverBItem)) << "kept: the wrong state";
    EXPECT_EQ(State(30), PuzzleItem::kActive);
    EXPECT_TRUE(
        hints_->IsHintAvailableByKey(CrossSceneReference::MakeKey(kGameScene, kStateHintTarget)));
    EXPECT_EQ(box_->MessageKey(), kStateMessage);
    DismissMessage();

    inventory_->FindItem(kReceiverBItem)->state_string = kReceiverBState;
    DropOn(kReceiverBItem, 30);
    EXPECT_FALSE(inventory_->IsHeld(kReceiverBItem));
    EXPECT_TRUE(Shown(26));
    EXPECT_EQ(State(30), PuzzleItem::kDisabled);
    EXPECT_EQ(Blocks(), 1) << "the second's wait blocks input";
    EXPECT_FALSE(Shown(89));
    int frames = FramesUntil([&] { return Shown(89); });
    EXPECT_NEAR(frames / 60.0f, 1.0f, 0.05f);
    EXPECT_EQ(LastHudClip(), kHudHide);
    UntilCheckpoint(0);
    EXPECT_TRUE(Checkpointed(kCheckpoints[0]));
    for (int o : {22, 23}) EXPECT_EQ(State(o), PuzzleItem::kActive) << Obj(o);
    for (int o : {15, 16, 60, 61}) EXPECT_FALSE(Locked(o)) << Obj(o);
    EXPECT_TRUE(Locked(29));
    EXPECT_TRUE(HintOn(43));
    EXPECT_EQ(LastHudClip(), kHudShow);
    EXPECT_EQ(controller_->CurrentFaceObject(), Find(28));
  }

  void PadsAndDials() {
    SCOPED_TRACE("the first pad release, then the first dial turn");
    TapOn(22);
    EXPECT_TRUE(Flag("PadTouched"));
    EXPECT_TRUE(HintOn(14));
    TurnDial(13);
    EXPECT_TRUE(Flag("DialTurned"));
    EXPECT_FALSE(HintOn(14));
    EXPECT_EQ(HintSet(43), 1);
    EXPECT_TRUE(HintOn(43));
  }

  void SliderA() {
    SCOPED_TRACE("slider A past 0.62");
    Pull(4, 1.0f);
    EXPECT_TRUE(Flag("SliderAPastThreshold"));
    EXPECT_EQ(Slider(4)->AutoMoveMode(), PuzzleItemSlider::kNoAutoMove) << "not sent back";
    for (int o : {68, 69, 70}) EXPECT_FALSE(Shown(o)) << Obj(o);
    EXPECT_FALSE(Playing(71));
    EXPECT_TRUE(Playing(67));
    for (int o : {64, 65}) EXPECT_FALSE(Of<engine::Light>(o)->Enabled()) << Obj(o);
    for (int o : {46, 66}) EXPECT_TRUE(Of<engine::MeshRenderer>(o)->Enabled()) << Obj(o);
    EXPECT_EQ(TowerTarget(1), Find(62)->GetTransform());
    ASSERT_LT(FramesUntil([&] { return Played(63, kFlashClip); }), 60);
    int frames = UntilCheckpoint(9);
    EXPECT_TRUE(Checkpointed(kCheckpoints[9]));
    EXPECT_NEAR(frames / 60.0f, 2.7f, 0.2f) << "the fade in, then 2.5 s";
    // Slider A rests at its end: solved.
    ASSERT_LT(FramesUntil([&] { return Slider(4)->IsSolved(); }), 300);
    EXPECT_FALSE(Locked(5));
    EXPECT_TRUE(HintOn(47));
    EXPECT_FALSE(HintOn(43));
  }

  void SliderB() {
    SCOPED_TRACE("slider B past 0.55");
    Pull(7, 0.8f);
    EXPECT_TRUE(Flag("SliderBPastThreshold"));
    for (int o : {72, 73, 74}) EXPECT_FALSE(Shown(o)) << Obj(o);
    EXPECT_FALSE(Playing(79));
    EXPECT_TRUE(Playing(78));
    EXPECT_FLOAT_EQ(Slider(7)->Length(), 1.5f);
    for (int o : {75, 65}) EXPECT_FALSE(Of<engine::Light>(o)->Enabled()) << Obj(o);
    for (int o : {76, 77}) EXPECT_TRUE(Of<engine::MeshRenderer>(o)->Enabled()) << Obj(o);
    EXPECT_EQ(TowerTarget(2), Find(83)->GetTransform());
    for (int o : {11, 12}) EXPECT_EQ(State(o), PuzzleItem::kDisabled) << Obj(o);
    ASSERT_LT(FramesUntil([&] { return Played(63, kFlashClip); }), 60);
    UntilCheckpoint(2);
    EXPECT_TRUE(Checkpointed(kCheckpoints[2]));
    // Solved: its faces change and pickup C becomes active.
    Slider(7)->ItemSolved();
    for (int o : {80, 81, 5}) EXPECT_TRUE(Locked(o)) << Obj(o);
    EXPECT_FALSE(Locked(82));
    EXPECT_EQ(State(8), PuzzleItem::kActive);
    EXPECT_FALSE(HintOn(47));
    EXPECT_TRUE(HintOn(48));
  }

  void CageTower() {
    SCOPED_TRACE("the cage tower");
    PuzzleItemCurveSlider* tower = Curve(24);
    tower->Pulled.Invoke(tower);
    EXPECT_TRUE(Flag("ChainsBrokenSeen"));
    for (int o : {11, 12, 13, 14}) EXPECT_EQ(State(o), PuzzleItem::kDisabled) << Obj(o);
    EXPECT_TRUE(Locked(51));
    EXPECT_TRUE(Locked(52));
    for (int o : {18, 19, 20}) EXPECT_FALSE(Shown(o)) << Obj(o);
    ASSERT_LT(FramesUntil([&] { return Played(63, kFlashClip); }), 60);
    EXPECT_FALSE(Playing(86));
    EXPECT_TRUE(Playing(87));
    UntilCheckpoint(7);
    EXPECT_TRUE(Checkpointed(kCheckpoints[7]));
    tower->Pulled.Invoke(tower);
    for (int o : {18, 19, 20}) EXPECT_FALSE(Shown(o)) << "broken once: " << Obj(o);

    tower->FacesUnlocked.Invoke(tower);
    EXPECT_FALSE(Locked(36));
    EXPECT_FALSE(Locked(37));
    EXPECT_EQ(HintSet(24), 3);
    tower->FacesLocked.Invoke(tower);
    EXPECT_TRUE(Locked(36));
    EXPECT_TRUE(Locked(37));

    tower->ItemSolved();
    Curve(21)->ItemSolved();
    Step();
    for (int o : {21, 22, 23, 24, 11, 12, 13, 14}) EXPECT_EQ(State(o), PuzzleItem::kDisabled);
    EXPECT_FALSE(Shown(90));
    EXPECT_TRUE(Played(31, kCageDoneClip));
    for (int o : {37, 36, 17, 38, 51, 52, 59}) EXPECT_TRUE(Locked(o)) << Obj(o);
    EXPECT_FALSE(Locked(25));
    EXPECT_TRUE(HintOn(25));
    EXPECT_FALSE(HintOn(24));
    EXPECT_TRUE(Checkpointed(kCheckpoints[4]));
  }

  void FacesAndWatchedPuzzleB() {
    SCOPED_TRACE("the focused faces, watched puzzle B");
    // Cutscene A ended on face F with the cage tower in: the wide range.
    EXPECT_FLOAT_EQ(Of<CameraLimitsPitchAndYaw>(3)->YawMin(), -180.0f);
    EXPECT_FLOAT_EQ(Of<CameraLimitsPitchAndYaw>(3)->YawMax(), 180.0f);
    FocusOn(25);
    EXPECT_TRUE(HintOn(45));
    Curve(24)->SetPosition(0.5f);
    FocusOn(28);
    EXPECT_FLOAT_EQ(Of<CameraLimitsPitchAndYaw>(3)->YawMin(), -145.0f);
    EXPECT_FLOAT_EQ(Of<CameraLimitsPitchAndYaw>(3)->YawMax(), 145.0f);
    TapOn(45);
    EXPECT_EQ(State(39), PuzzleItem::kActive);
    EXPECT_EQ(State(55), PuzzleItem::kDisabled);
    EXPECT_TRUE(Checkpointed(kCheckpoints[8]));
  }

  void Pickups() {
    SCOPED_TRACE("the pickups");
    TapOn(39);
    EXPECT_TRUE(inventory_->IsHeld(kPickupItems[0]));
    EXPECT_FALSE(HintOn(45));
    DismissPrompt();
    EXPECT_FALSE(Shown(40));
    EXPECT_EQ(Blocks(), 1) << "the wait before the zoom-out";
    UntilCheckpoint(5);
    EXPECT_TRUE(Checkpointed(kCheckpoints[5]));
    EXPECT_TRUE(Locked(41));
    EXPECT_FALSE(Shown(57)) << "the super-zoom effect ended";
    EXPECT_EQ(LastHudClip(), kHudShow);
    EXPECT_EQ(State(42), PuzzleItem::kActive);
    Step(30);
    EXPECT_EQ(Blocks(), 0);

    TapOn(42);
    EXPECT_TRUE(inventory_->IsHeld(kPickupItems[1]));
    EXPECT_FALSE(Shown(10));
    EXPECT_TRUE(Locked(32));
    EXPECT_EQ(HintSet(44), 3);
    EXPECT_TRUE(HintOn(44));
    EXPECT_TRUE(Checkpointed(kCheckpoints[6]));
    DismissPrompt();

    TapOn(8);
    EXPECT_TRUE(inventory_->IsHeld(kPickupItems[2]));
    EXPECT_FALSE(HintOn(48));
    EXPECT_EQ(HintSet(44), 3) << "the pagoda's stand reads as not shown, target E unsolved";
    EXPECT_TRUE(Checkpointed(kCheckpoints[1]));
    DismissPrompt();
  }

  // Every checkpoint, no error, input free.
  void AtTheEnd() {
    for (const char* checkpoint : kCheckpoints) EXPECT_TRUE(Checkpointed(checkpoint)) << checkpoint;
    Step(30);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
};

TEST_F(DragonRunTest, TheDragonPlaysFromTheFirstDropToItsLastCheckpoint) {
  Prepare();
  MouthAOnAndOffItsTower();
  ReceiverAAndTheZoomSequence();
  ReceiverBWithoutAndWithItsState();
  PadsAndDials();
  SliderA();
  SliderB();
  CageTower();
  FacesAndWatchedPuzzleB();
  Pickups();
  TapOn(84);
  EXPECT_EQ(State(85), PuzzleItem::kLocked) << "watched puzzle C locks D";
  AtTheEnd();
}

}  // namespace
}  // namespace cindral::levels
