// The two-piece tuning puzzle: knobs turned by touches and held on target, the pitch curve,
// the knob turning back, the selector lock, the both-applied flag, the restore rules, the saved
// flags and the guards against a knob without range.
#include "game/mechanisms/machines/AnatomicalModelPiece.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "game/audio/AudioByTriggerBox.h"
#include "game/audio/AudioEventSource.h"
#include "game/nodes/ObjectSyncBlackboard.h"
#include "game/nodes/VisibilityController.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/families/PuzzleItemFreeRotateWithSolution.h"
#include "game/puzzles/families/PuzzleItemRotateBetweenPoints.h"
#include "game/puzzles/framework/PuzzleItemEmpty.h"
#include "game/puzzles/items/PuzzleItemNoiseRotor.h"
#include "game/save/SaveManager.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

const Vector3 kKnobFront(0, 0, 4.5f);

// A selector whose notch a test can set.
class SettableSelector : public PuzzleItemNotchedSlider {
 public:
  void Select(int notch) {
    SetCurrentNotchValue(notch);
    GetTransform()->SetLocalPosition(Vector3(-4.0f + notch * Limit(), 0, 5));
  }
};

class AnatomicalModelPieceTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    testing::PuzzleTest::SetUp();
    engine::TypeRegistry::Global().Register<SettableSelector>("AnatomySettableSelector");
    // The maritime radio's items too, for the one test that starts a radio beside the model.
    for (const char* name : {"Item", "Other", "Combo", "Piece", "Radio", "Power", "DialA", "DialB"})
      Define(name, 2);
    Build();
    Step();
  }

  void Build() {
    MakeGameScene();
    board_ = GameObject::CreateIn(game_scene_, "Blackboard")->AddComponent<ObjectSyncBlackboard>();
    first_ = MakeItem<PuzzleItemRotateBetweenPoints>("Item");
    second_ = MakeItem<PuzzleItemRotateBetweenPoints>("Other", {4, 0, 5});
    selector_ = MakeItem<SettableSelector>("Combo", {-4, 0, 5});
    selector_->SetSlideAxis({1, 0, 0});
    selector_->SetLimit(1.0f);
    selector_->SetNotchCount(2);
    GameObject* sounds = GameObject::CreateIn(game_scene_, "Sounds");
    std::vector<AudioEventSource*> sources;
    for (const char* name : {"FirstLoop", "SecondLoop", "DefaultLoop"}) {
      sources.push_back(
          GameObject::Create(name, sounds->GetTransform())->AddComponent<AudioEventSource>());
      sources.back()->SetReference(MakeSound(name));
    }
    std::vector<engine::Renderer*> renderers;
    for (const char* name : {"FirstPiece", "SecondPiece"}) {
      renderers.push_back(
          GameObject::CreateIn(game_scene_, name)->AddComponent<engine::MeshRenderer>());
      renderers.back()->SetSharedMaterial(&plain_);
    }
    piece_ = MakeItem<AnatomicalModelPiece>("Piece", {0, -10, 5});
    piece_->SetRotatables(first_, second_);
    piece_->SetPieceSelector(selector_);
    piece_->SetRenderers(renderers[0], renderers[1]);
    piece_->SetMaterials(&highlight_, &applied_);
    piece_->SetDefaultSource(sources[2]);
    piece_->Tunings() = {{sources[0], 60.0f, sources[1], 30.0f}};
    piece_->FirstMaterialApplied.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++applied_events_[0]; });
    piece_->SecondMaterialApplied.Add(
        [this](engine::Object*, const engine::EventArgs&) { ++applied_events_[1]; });
    renderers_ = renderers;
    default_source_ = sources[2];
  }

  bool BothAppliedFlag() const {
    return board_->GetValue<bool>(AnatomicalModelPiece::kBlackboardObject,
                                  AnatomicalModelPiece::kBothAppliedFlag, false);
  }
  // Sets a knob on an angle and waits until the piece's timer has run out (or frames pass).
  void HoldAt(PuzzleItemRotateBetweenPoints* knob, float angle, int frames) {
    knob->SetAngle(angle);
    Step(frames);
  }

  ObjectSyncBlackboard* board_ = nullptr;
  PuzzleItemRotateBetweenPoints* first_ = nullptr;
  PuzzleItemRotateBetweenPoints* second_ = nullptr;
  SettableSelector* selector_ = nullptr;
  AnatomicalModelPiece* piece_ = nullptr;
  std::vector<engine::Renderer*> renderers_;
  AudioEventSource* default_source_ = nullptr;
  engine::Shader shader_{"Anatomy"};
  engine::Material plain_{&shader_};
  engine::Material highlight_{&shader_};
  engine::Material applied_{&shader_};
  int applied_events_[2] = {0, 0};
};

TEST_F(AnatomicalModelPieceTest, AKnobHeldOnTargetAppliesItsPieceAfterASecond) {
  piece_->Activate();
  EXPECT_TRUE(piece_->Enabled());
  EXPECT_TRUE(piece_->FirstSourceInUse()->IsPlaying());
  Down(OnCircle(kKnobFront, 0.4f, 0.0f));
  TurnTo(first_, kKnobFront, 0.4f, 52.0f);  // within 15 degrees of 60
  Step();                                   // the lock follows the timer a frame later
  EXPECT_GT(piece_->FirstTimer(), 0.0f);
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kLocked);  // locked while the timer runs
  // Moving the knob restarts the second.
  TurnTo(first_, kKnobFront, 0.4f, 20.0f);
  Step();
  EXPECT_EQ(piece_->FirstTimer(), 0.0f);
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kActive);
  TurnTo(first_, kKnobFront, 0.4f, 55.0f);
  EXPECT_TRUE(StepUntil([&] { return piece_->FirstApplied(); }, 70));
  EXPECT_EQ(applied_events_[0], 1);
  EXPECT_EQ(renderers_[0]->SharedMaterial(), &applied_);
  Step();
  EXPECT_EQ(selector_->GetState(), PuzzleItem::kActive);
  EXPECT_FLOAT_EQ(piece_->FirstSourceInUse()->Volume(), 1.0f);
  EXPECT_FLOAT_EQ(piece_->SecondSourceInUse()->Volume(), 0.0f);
  Step(120);
  EXPECT_NEAR(piece_->FirstSourceInUse()->Pitch(), 1.0f, 1e-3f);  // eased to 1
  EXPECT_EQ(applied_events_[0], 1);
  EXPECT_FALSE(BothAppliedFlag());
  Up();
}

TEST_F(AnatomicalModelPieceTest, ThePitchIsOneOnTargetAndNearTheMinimumFarAway) {
  // A spread of 0 takes the curve's limit: every distance off target counts as far (and the
  // knee still pulls near distances up).
  struct Case {
    float spread;
    float position;
    float target;
    float pitch;
  };
  for (const Case& c :
       {Case{5, 0.5f, 0.5f, 1.0f}, Case{5, 0.0f, 1.0f, 0.4f}, Case{5, 1.0f, 0.0f, 0.4f},
        Case{0, 0.5f, 0.5f, 1.0f}, Case{0, 0.4f, 0.5f, 0.778f}}) {
    SCOPED_TRACE(::testing::Message() << c.spread << " " << c.position);
    piece_->SetPitchSpread(c.spread);
    EXPECT_NEAR(piece_->PitchFor(c.position, c.target), c.pitch, 1e-4f);
  }
  piece_->SetPitchSpread(5);
  float nearer = piece_->PitchFor(0.45f, 0.5f);
  float farther = piece_->PitchFor(0.3f, 0.5f);
  EXPECT_TRUE(nearer < 1.0f && farther < nearer && farther > 0.4f);
}

TEST_F(AnatomicalModelPieceTest, TheUnselectedKnobTurnsBackAt360DegreesPerSecondUnlessHeld) {
  piece_->Activate();
  first_->SetAngle(60.0f);
  selector_->Select(1);
  selector_->NotchCrossed.Invoke(selector_, {1, 0});
  EXPECT_TRUE(piece_->FirstReturning());
  EXPECT_EQ(renderers_[1]->SharedMaterial(), &highlight_);
  EXPECT_EQ(renderers_[0]->SharedMaterial(), &plain_);
  Step(5);
  EXPECT_NEAR(first_->TotalAngle(), 30.0f, 1e-3f);
  Step(10);
  EXPECT_NEAR(first_->TotalAngle(), 0.0f, 1e-3f);
  // The selected knob held by the player ends its return; an unselected one waits.
  second_->SetAngle(40.0f);
  selector_->Select(0);
  selector_->NotchCrossed.Invoke(selector_, {0, 1});
  Down(Vector3(4, 0, 4.5f) + Vector3(0.4f, 0, 0));
  Step(5);
  EXPECT_TRUE(piece_->SecondReturning());
  EXPECT_NEAR(second_->TotalAngle(), 40.0f, 2.0f);
  Up();
  Step(10);
  EXPECT_NEAR(second_->TotalAngle(), 0.0f, 1e-3f);
}

TEST_F(AnatomicalModelPieceTest, ApplyingTheSecondPieceInEitherOrderWritesTheBothAppliedFlag) {
  for (bool first_first : {true, false}) {
    SCOPED_TRACE(first_first);
    board_->Set(AnatomicalModelPiece::kBlackboardObject, AnatomicalModelPiece::kBothAppliedFlag,
                engine::Variant(false));
    piece_->Activate();
    for (int step = 0; step < 2; ++step) {
      bool first = (step == 0) == first_first;
      selector_->Select(first ? 0 : 1);
      HoldAt(first ? first_ : second_, first ? 60.0f : 30.0f, 70);
      EXPECT_TRUE(first ? piece_->FirstApplied() : piece_->SecondApplied());
      EXPECT_EQ(BothAppliedFlag(), step == 1);
    }
    // A fresh puzzle for the other order.
    Restart();
    Build();
    Step();
  }
}

TEST_F(AnatomicalModelPieceTest, ARestoreStartsStopsOrPlaysTheDefaultLoopByTheTwoFlags) {
  struct Case {
    bool started;
    bool running;
    bool enabled;
    bool default_playing;
  };
  for (const Case& c : {Case{true, true, true, false}, Case{false, true, false, false},
                        Case{true, false, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.started << c.running);
    board_->Set(AnatomicalModelPiece::kBlackboardObject, AnatomicalModelPiece::kStartedFlag,
                engine::Variant(c.started));
    board_->Set(AnatomicalModelPiece::kBlackboardObject, AnatomicalModelPiece::kRunningFlag,
                engine::Variant(c.running));
    manager_->SceneRestored.Invoke(manager_, SceneRestoredEventArgs{"Other scene", false});
    EXPECT_FALSE(piece_->Enabled());
    manager_->SceneRestored.Invoke(manager_, SceneRestoredEventArgs{kGameScene, false});
    EXPECT_EQ(piece_->Enabled(), c.enabled);
    EXPECT_EQ(default_source_->IsPlaying(), c.default_playing);
    piece_->Deactivate();
    default_source_->Stop();
  }
}

TEST_F(AnatomicalModelPieceTest, TheAppliedFlagsComeBackWithTheirMaterials) {
  piece_->Activate();
  HoldAt(first_, 60.0f, 70);
  ASSERT_TRUE(piece_->FirstApplied());
  std::string saved = SavedGameScene();
  Restart();
  Build();
  LoadGameScene(saved);  // before the first frame, as a load does
  Step();
  EXPECT_TRUE(piece_->FirstApplied());
  EXPECT_FALSE(piece_->SecondApplied());
  EXPECT_EQ(renderers_[0]->SharedMaterial(), &applied_);
  EXPECT_EQ(piece_->FirstTimer(), 1.0f);
  // The second piece blinks between the highlight and its own start material.
  piece_->Activate();
  selector_->Select(1);
  for (int i = 0; i < 200; ++i) {
    Step();
    EXPECT_NE(renderers_[1]->SharedMaterial(), &applied_);
  }
}

TEST_F(AnatomicalModelPieceTest, AKnobWithoutRangeOrATuningOutOfTheListStartsNothing) {
  // A tuning index beyond the list: no loops, no apply.
  board_->Set(AnatomicalModelPiece::kBlackboardObject, AnatomicalModelPiece::kTuningIndex,
              engine::Variant(3));
  piece_->Activate();
  EXPECT_EQ(piece_->FirstSourceInUse(), nullptr);
  HoldAt(first_, 60.0f, 90);
  EXPECT_FALSE(piece_->FirstApplied());
  // A first knob of no range cannot turn degrees into its units.
  Restart();
  Build();
  first_->SetMaxAngle(0.0f);
  Step();
  EXPECT_TRUE(Logged().Contains(LogLevel::kError, "the first knob has no range"));
  piece_->Activate();
  EXPECT_FALSE(piece_->Enabled());
  Step(10);
}

// A tuning whose loop cannot sound leaves the knobs dead: that is an error, not a silent wait.
TEST_F(AnatomicalModelPieceTest, ATuningWhoseLoopCannotSoundSaysSoAndAppliesNothing) {
  struct Case {
    const char* what;
    bool unknown_event;  // else the tuning's source is left empty with no default loop
    const char* logged;
  };
  for (const Case& c : {Case{"no bank event", true, "first loop of tuning 0 does not sound"},
                        Case{"no source", false, "first loop of tuning 0 has no source"}}) {
    SCOPED_TRACE(c.what);
    Restart();
    Build();
    Step();
    if (c.unknown_event) {
      piece_->Tunings()[0].first_source->SetReference({"NoSuchBank", "NoSuchLoop"});
    } else {
      piece_->Tunings()[0].first_source = nullptr;
      piece_->SetDefaultSource(nullptr);
    }
    piece_->Activate();
    EXPECT_TRUE(Logged().Contains(LogLevel::kError, c.logged));
    EXPECT_FALSE(Logged().Contains(LogLevel::kError, "second loop"));
    HoldAt(first_, 60.0f, 90);
    EXPECT_FALSE(piece_->FirstApplied());
  }
}

// Both pieces applied, the maritime radio, started once the model is done (its area comes
// later), is in its second set-up: its first dial retires and the station dial wakes.
TEST_F(AnatomicalModelPieceTest, BothPiecesAppliedPutTheMaritimeRadioInItsSecondSetUp) {
  piece_->Activate();
  selector_->Select(0);
  HoldAt(first_, 60.0f, 70);
  selector_->Select(1);
  HoldAt(second_, 30.0f, 70);
  ASSERT_TRUE(piece_->FirstApplied() && piece_->SecondApplied());

  auto dial = [&](const char* name, std::vector<float> angles, Vector3 at) {
    auto* d = MakeItem<PuzzleItemFreeRotateWithSolution>(name, at);
    d->SetTargetAngles(std::move(angles));
    d->GetGameObject()->AddComponent<VisibilityController>();
    return d;
  };
  auto source = [&](const std::string& name) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    object->AddComponent<AudioByTriggerBox>();
    auto* s = object->AddComponent<AudioEventSource>();
    s->SetReference(MakeSound(name));
    return s;
  };
  PuzzleItemFreeRotateWithSolution* dial_a = dial("DialA", {90.0f}, {8, 0, 5});
  PuzzleItemFreeRotateWithSolution* dial_b = dial("DialB", {0.0f, 120.0f}, {-8, 0, 5});
  std::vector<engine::Ref<AudioEventSource>> stations = {source("Station0"), source("Station1")};
  auto* radio = MakeItem<PuzzleItemNoiseRotor>("Radio", {0, 10, 5});
  radio->SetDials(dial_a, dial_b);
  radio->SetPowerItem(MakeItem<PuzzleItemEmpty>("Power", {0, 14, 5}));
  radio->SetSources(source("Noise"), source("Signal"), stations);
  Step();
  EXPECT_EQ(dial_a->GetState(), PuzzleItem::kDisabled);
  EXPECT_EQ(dial_b->GetState(), PuzzleItem::kActive);
  EXPECT_FALSE(dial_a->GetComponent<VisibilityController>()->IsVisible());
  EXPECT_TRUE(dial_b->GetComponent<VisibilityController>()->IsVisible());
}

}  // namespace
}  // namespace cindral
