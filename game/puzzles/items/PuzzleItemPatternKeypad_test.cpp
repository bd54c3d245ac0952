// The pattern keypad, tapped by real touches: keys toggled, patterns accepted and rejected,
// the locked keypad, the reset after the pause, and its saved mode and patterns.
#include "game/puzzles/items/PuzzleItemPatternKeypad.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/camera/CameraController.h"
#include "game/camera/CameraTransition.h"
#include "game/core/CindralController.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/framework/PuzzleTestSupport.h"
#include "game/save/SceneSaveState.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

// Three keys in a row above the enter button, in front of the keypad's panel.
const Vector3 kPanel(0, 0, 6);

// A keypad with three keys, an enter button and two patterns, on a scene whose camera rig receives
// touches too. Tests tap through the touch input, then read the key states, the clips played and
// the indices collected from the two events.
class KeypadTest : public testing::PuzzleTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    Define("Keypad", PuzzleItem::kActive);
    Define("Broken", PuzzleItem::kActive);
    MakeGameScene();
    engine::GameObject* rig = camera_->GetGameObject();
    // Gives the touches that the keypad hands on a place to arrive. Its touch count tells whether
    // the keypad kept a touch or passed it to the camera.
    camera_receiver_ = rig->AddComponent<TouchInterface>();
    rig->AddComponent<CameraTransition>();
    auto* controller =
        RegistrationOf(game_scene_)->GetGameObject()->GetComponent<CindralController>();
    controller->SetCameraRig(rig->GetTransform());
    controller->SetActiveCamera(rig->AddComponent<CameraController>(), nullptr);

    keypad_ = MakeItem<PuzzleItemPatternKeypad>("Keypad", kPanel);
    keypad_->GetComponent<engine::BoxCollider>()->SetSize({4, 4, 0.1f});
    // The keys stand at x = -1, 0 and 1 and are 0.5 wide, so there is a gap of 0.5 between
    // neighbours and a tap at a key's centre hits that key alone.
    for (int i = 0; i < 3; ++i) keys_.push_back(Part("Key" + std::to_string(i), KeyAt(i)));
    enter_ = Part("Enter", kEnterAt);
    keypad_->SetKeys({keys_[0], keys_[1], keys_[2]});
    keypad_->SetEnterButton(enter_);
    keypad_->SetKeyClip(&key_clip_);
    keypad_->SetAcceptedClip(&accepted_clip_);
    keypad_->SetRejectedClip(&rejected_clip_);
    keypad_->SetEnterClip(&enter_clip_);
    // Pattern 0: the middle key; pattern 1: the outer two.
    keypad_->SetSolutions({{{keys_[1]}, true}, {{keys_[0], keys_[2]}, true}});
    keypad_->SolutionEntered.Add(
        [this](engine::Object*, const KeypadEventArgs& a) { entered_.push_back(a.index); });
    keypad_->PressedWhileLocked.Add(
        [this](engine::Object*, const KeypadEventArgs& a) { locked_presses_.push_back(a.index); });
    // Start builds the key states from the keys and reads the button's rest position, so both must
    // be set before this step.
    Step();
  }

  static constexpr float kKeyZ = 5.0f;
  static Vector3 KeyAt(int i) { return {-1.0f + static_cast<float>(i), 1, kKeyZ}; }
  const Vector3 kEnterAt{0, -1, kKeyZ};

  // A child of the keypad with a small collider of its own and no receiver.
  engine::Transform* Part(const std::string& name, const Vector3& at) {
    engine::GameObject* part = engine::GameObject::Create(name);
    part->GetTransform()->SetParent(keypad_->GetTransform());
    part->GetTransform()->SetPosition(at);
    part->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.1f});
    return part->GetTransform();
  }

  void TapKey(int i) { Tap(KeyAt(i)); }
  void TapEnter() { Tap(kEnterAt); }
  // Each key is turned from its rest by about the given degrees: keys settle within two
  // degrees of their pose (a quaternion dot above 0.9999).
  void ExpectTurns(const std::vector<float>& degrees) const {
    for (size_t i = 0; i < keys_.size(); ++i) {
      // The keys are created unrotated, so their rest is the identity and the angle from it is the
      // whole turn. After RebaseKeys on a turned key this would no longer hold.
      float turned = Quaternion::Angle(Quaternion::Identity(), keys_[i]->LocalRotation());
      EXPECT_NEAR(turned, degrees[i], 2.0f) << "key " << i;
    }
  }
  std::vector<int> States() const {
    std::vector<int> states;
    for (const KeypadKeyState& s : keypad_->KeyStates()) states.push_back(s.state);
    return states;
  }

  TouchInterface* camera_receiver_ = nullptr;
  PuzzleItemPatternKeypad* keypad_ = nullptr;
  std::vector<engine::Transform*> keys_;
  engine::Transform* enter_ = nullptr;
  engine::AudioClip key_clip_{"Key", 10.0f};
  engine::AudioClip accepted_clip_{"Accepted", 10.0f};
  engine::AudioClip rejected_clip_{"Rejected", 10.0f};
  engine::AudioClip enter_clip_{"Enter", 10.0f};
  std::vector<int> entered_;
  std::vector<int> locked_presses_;
};

TEST_F(KeypadTest, AnAcceptedPatternIsHeldThenResetAndReportedAfterThePause) {
  TapKey(0);
  TapKey(2);
  EXPECT_EQ(States(), (std::vector<int>{1, 0, 1}));
  EXPECT_EQ(ClipPlays(key_clip_), 2);
  // Turning takes many frames, so the states above change at the tap but the angles are checked
  // after the keys have had time to settle.
  Step(100);
  ExpectTurns({60, 0, 60});
  TapEnter();
  EXPECT_EQ(keypad_->KeypadMode(), PuzzleItemPatternKeypad::kShowingResult);
  EXPECT_EQ(keypad_->EnteredSolution(), 1);
  // Key 1 is not in the pattern and was up. An accepted result puts every key down, not just those
  // of the pattern.
  EXPECT_EQ(States(), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(ClipPlays(accepted_clip_), 1);
  EXPECT_EQ(ClipPlays(enter_clip_), 1);
  EXPECT_EQ(ClipPlays(rejected_clip_), 0);
  Step(100);
  ExpectTurns({60, 60, 60});
  // The result is known from the press on, through EnteredSolution, but the event waits for the
  // reset.
  EXPECT_TRUE(entered_.empty());  // not at the press
  Step(25);                       // two seconds after the press
  EXPECT_EQ(entered_, (std::vector<int>{1}));
  EXPECT_EQ(keypad_->KeypadMode(), PuzzleItemPatternKeypad::kEntering);
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
  Step(100);
  ExpectTurns({0, 0, 0});
  // An accepted pattern does not solve the puzzle by itself.
  EXPECT_FALSE(keypad_->IsSolved());
}

TEST_F(KeypadTest, WhichPatternIsAcceptedAndWhichClipsPlay) {
  struct Case {
    std::vector<int> keys_down;
    std::vector<bool> available;
    bool empty_pattern_first;  // pattern 0 needs no key at all
    int entered;
    int rejected_clips;
  };
  // Each row lists the keys tapped, the flags in pattern order, whether an empty pattern is put in
  // front, the expected index and the expected number of rejected clips. With keys 1 and 2 down,
  // pattern 0 fails on the extra key 2 and pattern 1 on the missing key 0, so the row expects -1
  // and one clip.
  const Case cases[] = {
      {{1}, {true, true}, false, 0, 0},
      {{0, 2}, {true, false}, false, -1, 1},  // exactly right but unavailable
      {{1, 2}, {true, true}, false, -1, 1},
      {{}, {true, true}, false, -1, 0},  // nothing down: the rejected pose, no rejected clip
      {{}, {true, true, true}, true, 0, 0},
      {{1}, {false, true, true}, true, 1, 0},  // the next available pattern matches
      {{}, {false, false}, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "entered " << c.entered << " keys " << c.keys_down.size());
    std::vector<KeypadSolution> solutions;
    // The empty pattern takes index 0 and moves the others up by one, so the middle key's pattern
    // is then entered as 1.
    if (c.empty_pattern_first) solutions.push_back({{}, true});
    solutions.push_back({{keys_[1]}, true});
    solutions.push_back({{keys_[0], keys_[2]}, true});
    for (size_t i = 0; i < c.available.size(); ++i) solutions[i].available = c.available[i];
    keypad_->SetSolutions(solutions);
    // All rows share one keypad and the play count keeps growing, so each row checks the
    // difference.
    int rejected_before = ClipPlays(rejected_clip_);
    entered_.clear();
    for (int k : c.keys_down) TapKey(k);
    TapEnter();
    EXPECT_EQ(keypad_->EnteredSolution(), c.entered);
    // Key 0 can stand for all, as a result gives every key the same state: 1 when accepted, 2 when
    // rejected.
    EXPECT_EQ(States()[0], c.entered >= 0 ? 1 : 2);
    EXPECT_EQ(ClipPlays(rejected_clip_) - rejected_before, c.rejected_clips);
    // Long enough for the pause to end. It raises the event checked next and puts the keys up
    // again, which the next row starts from.
    Step(130);
    EXPECT_EQ(entered_, c.entered >= 0 ? std::vector<int>{c.entered} : std::vector<int>{});
  }
}

TEST_F(KeypadTest, TwoMatchingPatternsGiveTheLowerIndex) {
  keypad_->SetSolutions({{{keys_[0]}, true}, {{keys_[0]}, true}});
  TapKey(0);
  TapEnter();
  // Both patterns match, and the search stops at the first.
  EXPECT_EQ(keypad_->EnteredSolution(), 0);
}

TEST_F(KeypadTest, TapsWhileTheResultShowsReachTheCamera) {
  // Entered with no key down, which matches neither pattern, so the keypad shows a rejected
  // result.
  TapEnter();
  ASSERT_EQ(keypad_->KeypadMode(), PuzzleItemPatternKeypad::kShowingResult);
  Touches().TouchDown(0, ScreenOf(KeyAt(0)));
  Step();
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();
  Touches().TouchDown(0, ScreenOf(kEnterAt));
  Step();
  // Even the enter button passes its touch on during the pause, because the mode is tested before
  // the button.
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();
  // Still rejected, so the touch on key 0 did not toggle it, and the single enter clip is from the
  // first press.
  EXPECT_EQ(States(), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(ClipPlays(enter_clip_), 1);
}

TEST_F(KeypadTest, LockedOnlyTheEnterButtonAnswersAndOnlyWithPressedWhileLocked) {
  keypad_->SetLocked(true);
  Vector3 rest = enter_->LocalPosition();
  Touches().TouchDown(0, ScreenOf(KeyAt(1)));
  Step();
  EXPECT_EQ(camera_receiver_->TouchCount(), 1);
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
  Touches().TouchDown(0, ScreenOf(kEnterAt));
  Step();
  // The event carries the default index, as no pattern is compared while locked.
  EXPECT_EQ(locked_presses_, (std::vector<int>{-1}));
  // The button does not move while locked, although its touch is accepted.
  EXPECT_EQ(enter_->LocalPosition(), rest);
  EXPECT_EQ(camera_receiver_->TouchCount(), 0);  // the keypad keeps it
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(keypad_->KeypadMode(), PuzzleItemPatternKeypad::kLocked);
  EXPECT_EQ(ClipPlays(enter_clip_), 0);
  keypad_->SetLocked(false);
  TapKey(1);
  EXPECT_EQ(States(), (std::vector<int>{0, 1, 0}));
}

TEST_F(KeypadTest, PressesWithoutAReleaseNeverPushTheButtonDeeper) {
  Vector3 rest = enter_->LocalPosition();
  // The default press axis and depth on an unrotated button: (0, 0, -1) times 0.05.
  Vector3 pressed = rest + Vector3(0, 0, -0.05f);
  Touches().TouchDown(0, ScreenOf(kEnterAt));
  Step();
  EXPECT_EQ(enter_->LocalPosition(), pressed);
  // Past the pause, so the keypad is entering again and the second finger's touch counts as a
  // press. During the pause it would have gone to the camera.
  Step(130);  // still held through the reset
  Touches().TouchDown(1, ScreenOf(kEnterAt));
  Step();
  EXPECT_EQ(enter_->LocalPosition(), pressed);
  // Two clips show that the second press was a full one, though the button did not move.
  EXPECT_EQ(ClipPlays(enter_clip_), 2);
  Touches().TouchUp(0);
  Step();
  EXPECT_EQ(enter_->LocalPosition(), pressed);  // the second finger holds it now
  Touches().TouchUp(1);
  Step();
  EXPECT_EQ(enter_->LocalPosition(), rest);
}

TEST_F(KeypadTest, TheModeAndTheAvailableFlagsRoundTripThroughTheSave) {
  keypad_->SetSolutionAvailable(1, false);
  keypad_->SetSolutionAvailable(5, true);  // no such pattern: ignored
  keypad_->SetLocked(true);
  manager_->FlushPending();
  std::string xml = RegistrationOf(game_scene_)->CaptureScene()->ToXml();
  // Mode and flag are changed after the capture, so the values checked at the end have to come
  // from the saved state.
  keypad_->SetLocked(false);
  keypad_->SetSolutionAvailable(1, true);
  // A level whose keypad has gained a pattern since: the saved flags cover what they can.
  keypad_->SetSolutions({{{keys_[1]}, true}, {{keys_[0]}, true}, {{keys_[2]}, true}});
  std::string error;
  std::unique_ptr<SceneSaveState> read = SceneSaveState::FromXml(xml, &error);
  ASSERT_NE(read, nullptr) << error;
  RegistrationOf(game_scene_)->ApplySceneState(*read);
  EXPECT_EQ(keypad_->KeypadMode(), PuzzleItemPatternKeypad::kLocked);
  ASSERT_EQ(keypad_->Solutions().size(), 3u);
  EXPECT_TRUE(keypad_->Solutions()[0].available);
  // The saved flag of index 1 lands on the new pattern at index 1, though that now holds another
  // key. Index 2 has no saved flag and keeps its own true.
  EXPECT_FALSE(keypad_->Solutions()[1].available);
  EXPECT_TRUE(keypad_->Solutions()[2].available);
}

TEST_F(KeypadTest, RebasedKeysAreUpAndRestWhereTheyStand) {
  TapKey(0);
  Step(10);  // part way down
  keypad_->RebaseKeys();
  // Rebasing changes what counts as rest and does not move the key, so this is still the part-way
  // pose.
  Quaternion stood = keys_[0]->LocalRotation();
  EXPECT_EQ(States(), (std::vector<int>{0, 0, 0}));
  Step(30);
  // A key that was up but not settled, or had kept its old rest, would have turned back during
  // these steps.
  EXPECT_EQ(keys_[0]->LocalRotation(), stood);
}

TEST_F(KeypadTest, WithoutAnEnterButtonItIsLoggedAndInert) {
  auto* broken = MakeItem<PuzzleItemPatternKeypad>("Broken", {5, 0, 6});
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "EnterButton"));
  EXPECT_TRUE(broken->IsMisconfigured());
  // The touch returns at the misconfigured check, before any part is tested.
  Tap({5, 0, 6});
  // Start sets the mode before it looks for the button, so the mode is valid even here, and the
  // tap has not changed it.
  EXPECT_EQ(broken->KeypadMode(), PuzzleItemPatternKeypad::kEntering);
}

}  // namespace
}  // namespace cindral
