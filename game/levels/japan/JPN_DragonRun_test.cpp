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
  // What the sequences switch, in the state the level has it before play.
  void LevelStart() override {
    goggles_->AddGoggles();
    for (int o : {71, 79, 86}) {
      SetField(Of<ObjectGroupToggle>(o), "PlayOnStart", engine::Variant(true));
      SetField(Of<ObjectGroupToggle>(o), "RestoreOnLoad", engine::Variant(true));
    }
    for (int o : {67, 78, 87})
      SetField(Of<ObjectGroupToggle>(o), "RestoreOnLoad", engine::Variant(true));
    for (int o : {46, 66, 76, 77}) Of<engine::MeshRenderer>(o)->SetEnabled(false);
    Of<engine::AudioSource>(88)->SetEnabled(false);
  }
  void Prepare(const std::string& saved = std::string()) {
    Build(saved);
    goggles_->Activate(false);
    if (saved.empty())
      for (int o : {11, 12, 13, 14}) Of<PuzzleItemRotateSegments>(o)->SetSegment(2);
    Step();
  }

  void TheFirstAreaLoad() {
    SCOPED_TRACE("the first area load");
    AreaLoaded();
    EXPECT_FALSE(Flag("FirstLevelLoadPending"));
    EXPECT_TRUE(Played(31, kWakeClip));
    Step(30);
    AreaLoaded();
    EXPECT_FALSE(Played(31, kWakeClip)) << "only the first";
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
    Pull(4, 1.2f);
    EXPECT_TRUE(Flag("SliderAPastThreshold"));
    EXPECT_EQ(Slider(4)->AutoMoveMode(), PuzzleItemSlider::kNoAutoMove) << "not sent back";
    for (int o : {68, 69, 70}) EXPECT_FALSE(Shown(o)) << Obj(o);
    EXPECT_FALSE(Playing(71));
    EXPECT_TRUE(Playing(67));
    for (int o : {64, 65}) EXPECT_FALSE(Of<engine::Light>(o)->Enabled()) << Obj(o);
    for (int o : {46, 66}) EXPECT_TRUE(Of<engine::MeshRenderer>(o)->Enabled()) << Obj(o);
    EXPECT_EQ(TowerTarget(1), Find(62)->GetTransform());
    ASSERT_LT(FramesUntil([&] { return Played(63, kFlashClip); }), 60);
    UntilCheckpoint(9);
    EXPECT_TRUE(Checkpointed(kCheckpoints[9]));
    // Slider A rests at its end: solved.
    ASSERT_LT(FramesUntil([&] { return Slider(4)->IsSolved(); }), 300);
    EXPECT_FALSE(Locked(5));
    EXPECT_TRUE(HintOn(47));
    EXPECT_FALSE(HintOn(43));
  }

  void SliderB() {
    SCOPED_TRACE("slider B past 0.55");
    Pull(7, 1.9f);  // past its end, which the sequence moves out to 1.5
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
    // Resting at its end it is solved: its faces change and pickup C becomes active.
    ASSERT_LT(FramesUntil([&] { return Slider(7)->IsSolved(); }), 300);
    for (int o : {80, 81, 5}) EXPECT_TRUE(Locked(o)) << Obj(o);
    EXPECT_FALSE(Locked(82));
    EXPECT_EQ(State(8), PuzzleItem::kActive);
    EXPECT_FALSE(HintOn(47));
    EXPECT_TRUE(HintOn(48));
  }

  void Chains() {
    SCOPED_TRACE("the chains");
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
  }

  void DialsAndTheCompletedCageTower() {
    SCOPED_TRACE("the dials and the completed cage tower");
    PuzzleItemCurveSlider* tower = Curve(24);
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
    FocusOn(25);
    EXPECT_TRUE(HintOn(45));
    // Face F's yaw range from how far the cage tower is out when it gains focus.
    for (auto [out, range] : {std::pair{0.5f, 145.0f}, std::pair{0.05f, 180.0f}}) {
      Curve(24)->SetPosition(out);
      FocusOn(28);
      EXPECT_FLOAT_EQ(Of<CameraLimitsPitchAndYaw>(3)->YawMin(), -range) << out;
      EXPECT_FLOAT_EQ(Of<CameraLimitsPitchAndYaw>(3)->YawMax(), range) << out;
      FocusOn(25);
    }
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

  // The checkpoints of this World (by letter), no error, input free.
  void AtTheEnd(const std::string& letters) {
    for (char letter : letters) EXPECT_TRUE(Checkpointed(kCheckpoints[letter - 'A'])) << letter;
    Step(30);
    EXPECT_EQ(Blocks(), 0);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
  }
};

TEST_F(DragonRunTest, TheDragonPlaysFromTheFirstDropToItsLastCheckpoint) {
  Prepare();
  TheFirstAreaLoad();
  MouthAOnAndOffItsTower();
  ReceiverAAndTheZoomSequence();
  ReceiverBWithoutAndWithItsState();
  PadsAndDials();
  SliderA();
  SliderB();
  Chains();
  DialsAndTheCompletedCageTower();
  FacesAndWatchedPuzzleB();
  Pickups();
  TapOn(84);
  EXPECT_EQ(State(85), PuzzleItem::kLocked) << "watched puzzle C locks D";
  AtTheEnd("ABCDEFGHIJ");
}

// The latches are not the graph's to save: the state saver beside the component keeps them, and
// is applied before the first frame's slider test and the first area load. A reload after slider
// A's sequence therefore neither plays that sequence again over the saved scene (it would toggle
// visuals D-F back and save checkpoint J again) nor the first load's clip; the run goes on, and a
// second reload after the chains keeps them broken.
TEST_F(DragonRunTest, ASaveAfterSliderAsCheckpointComesBackInAFreshWorldAndPlaysOn) {
  Prepare();
  TheFirstAreaLoad();
  MouthAOnAndOffItsTower();
  ReceiverAAndTheZoomSequence();
  ReceiverBWithoutAndWithItsState();
  PadsAndDials();
  SliderA();
  std::string saved = SavedGameScene();

  Again();
  Prepare(saved);
  {
    SCOPED_TRACE("restored after slider A");
    for (const char* flag : {"SliderAPastThreshold", "DialTurned", "PadTouched"})
      EXPECT_TRUE(Flag(flag)) << flag;
    EXPECT_FALSE(Flag("FirstLevelLoadPending"));
    EXPECT_FALSE(Flag("SliderBPastThreshold"));
    EXPECT_GT(Slider(4)->NormalisedPosition(), 0.62f) << "the saved slider is past its threshold";
    Step(60);
    for (int o : {68, 69, 70}) EXPECT_FALSE(Shown(o)) << "kept hidden: " << Obj(o);
    EXPECT_FALSE(Played(63, kFlashClip)) << "no second flash";
    for (int o : {10, 26, 89, 91}) EXPECT_TRUE(Shown(o)) << Obj(o);
    EXPECT_FALSE(Shown(90));
    AreaLoaded();
    EXPECT_FALSE(Played(31, kWakeClip));
    // Mouth B's tower target is not part of its saved state: face R's focus sets it again.
    EXPECT_NE(TowerTarget(1), Find(62)->GetTransform());
    FocusOn(60);
    EXPECT_EQ(TowerTarget(1), Find(62)->GetTransform());
  }
  SliderB();
  Chains();
  saved = SavedGameScene();

  Again();
  Prepare(saved);
  {
    SCOPED_TRACE("restored after the chains");
    EXPECT_TRUE(Flag("ChainsBrokenSeen"));
    EXPECT_TRUE(Flag("SliderBPastThreshold"));
    Step(60);
    for (int o : {18, 19, 20, 72, 73, 74}) EXPECT_FALSE(Shown(o)) << "kept hidden: " << Obj(o);
    PuzzleItemCurveSlider* tower = Curve(24);
    tower->Pulled.Invoke(tower);
    for (int o : {18, 19, 20}) EXPECT_FALSE(Shown(o)) << "not toggled back: " << Obj(o);
    EXPECT_FALSE(Played(63, kFlashClip));
  }
  DialsAndTheCompletedCageTower();
  FacesAndWatchedPuzzleB();
  Pickups();
  TapOn(85);
  EXPECT_EQ(State(84), PuzzleItem::kLocked) << "watched puzzle D locks C";
  AtTheEnd("BEFGI");
}

// What keeps a reload from replaying slider A's sequence is the saver's record of the latches:
// the same save restored without the saver toggles visuals D-F back over the saved scene and
// flashes again.
TEST_F(DragonRunTest, TheSaversLatchesAreWhatKeepAReloadFromReplayingSliderAsSequence) {
  Prepare();
  Slider(4)->SetPosition(0.9f);
  ASSERT_LT(UntilCheckpoint(9), 300);
  const std::string saved = SavedGameScene();
  for (bool with_saver : {true, false}) {
    SCOPED_TRACE(with_saver ? "with the saver" : "without it");
    Again();
    Build();
    if (!with_saver) engine::DestroyImmediate(saver_);
    LoadGameScene(saved);
    Step(2);
    EXPECT_TRUE(Flag("SliderAPastThreshold")) << "restored, or set again by the replay";
    EXPECT_EQ(Shown(68), !with_saver);
    EXPECT_EQ(FramesUntil([&] { return Played(63, kFlashClip); }, nullptr, 30) < 30, !with_saver);
  }
}

}  // namespace
}  // namespace cindral::levels
