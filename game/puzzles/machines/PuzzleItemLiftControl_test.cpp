// The lift over a small path network: the knob's commands and latch steering the body while
// raised, the lever lowering and raising with the stop events and the input block, the moves
// it refuses, a move of no time, a move cut short, and the lowered lift saved.
#include "game/puzzles/machines/PuzzleItemLiftControl.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/CindralController.h"
#include "game/core/GameUtils.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/scene/LevelValue.h"
#include "game/mechanisms/scene/ParentFollower.h"
#include "game/puzzles/families/FamilyTestSupport.h"

namespace cindral {
namespace {

using engine::Vector3;

// Fixture holding one lift on a straight path at y = 0, z = 5: Dock at x = -2, StopA at 0, Mid at
// 2, StopB at 4. Scene objects are held by raw pointers that Make sets again, while the clips and
// the mesh are owned here. Tests that need several fresh lifts call Restart, SetUp and Make in
// that order.
class PuzzleItemLiftControlTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Lift", "Lever"}) Define(name, PuzzleItem::kActive);
    MakeDefinitionsAndScene();
  }
  PathSliderPoint* Point(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    return object->AddComponent<PathSliderPoint>();
  }
  static void Join(PathSliderPoint* a, PathSliderPoint* b) {
    a->Neighbours().emplace_back(b);
    b->Neighbours().emplace_back(a);
  }
  PathFollower* Body(const std::string& name, PathSliderPoint* from, PathSliderPoint* to) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->SetActive(false);  // its start points are read when it wakes
    object->GetTransform()->SetPosition(from->GetTransform()->Position());
    object->AddComponent<engine::BoxCollider>()->SetSize({0.5f, 0.5f, 0.5f});
    object->AddComponent<TouchInterface>();
    auto* body = object->AddComponent<PathFollower>();
    body->SetStartPoints(from, to);
    body->SetMaxDragSpeed(30.0f);
    body->SetDriven(true);
    object->SetActive(true);
    return body;
  }
  // With start false the lift has not been stepped yet, which leaves room to load a save before
  // its first frame. The setters run before that first step in either case.
  void Make(float move_time = 0.5f, bool start = true) {
    no_lower_ = Point("Dock", {-2, 0, 5});
    stop_a_ = Point("StopA", {0, 0, 5});
    mid_ = Point("Mid", {2, 0, 5});
    stop_b_ = Point("StopB", {4, 0, 5});
    Join(no_lower_, stop_a_);
    Join(stop_a_, mid_);
    Join(mid_, stop_b_);
    // The knob's cross, low on the screen.
    centre_ = Point("Centre", {-2, -1.5f, 5});
    up_ = Point("Up", {-2, -0.8f, 5});
    down_ = Point("Down", {-2, -2.2f, 5});
    right_ = Point("Right", {-1.3f, -1.5f, 5});
    left_ = Point("Left", {-2.7f, -1.5f, 5});
    // The arms meet only at the centre, so the knob has to pass through it to go from one command
    // to another.
    for (PathSliderPoint* p : {up_, down_, right_, left_}) Join(centre_, p);
    body_ = Body("Body", stop_a_, mid_);
    knob_ = Body("Knob", centre_, up_);
    knob_->SetHome(centre_->GetTransform());
    lever_ = MakeItem<PuzzleItemSlider>("Lever", {0, 3, 5});
    lever_->SetSlideAxis({0, 1, 0});
    lever_->SetLength(1.0f);
    part_ = engine::GameObject::CreateIn(game_scene_, "Cage")->GetTransform();
    // With the move distance of 1 along the default +y direction, a start at y = 1 puts the
    // lowered end at y = 0.
    part_->SetPosition({0, 1, 5});
    lift_ = MakeItem<PuzzleItemLiftControl>("Lift", {0, 0, 20});
    lift_->SetFollowers(knob_, body_);
    lift_->SetLever(lever_);
    lift_->SetDirectionPoints(up_, down_, right_, left_);
    lift_->SetStops(stop_a_, stop_b_, no_lower_);
    lift_->SetMove(part_, move_time, 1.0f);
    for (auto* e : {&lift_->LoweredAtStopA, &lift_->LoweredAtStopB, &lift_->RaisingAtStopA,
                    &lift_->RaisingAtStopB}) {
      // The pointer e is captured by value because the loop variable is gone by the time the event
      // fires. Names are appended in firing order, and Make does not clear events_, so it gathers
      // over restarts within one test.
      e->Add([this, e](engine::Object*, const engine::EventArgs&) {
        events_ += e == &lift_->LoweredAtStopA   ? "lowered A "
                   : e == &lift_->LoweredAtStopB ? "lowered B "
                   : e == &lift_->RaisingAtStopA ? "raising A "
                                                 : "raising B ";
      });
    }
    if (start) Step();
  }
  // A finger drags the knob from the centre onto a direction point and holds it there.
  void KnobOn(PathSliderPoint* point) {
    // The drag aims 30% of an arm beyond the point: for right it runs from x = -2 past -1.3 to
    // -1.09, so the finger does not stop short of the point.
    DragLine(centre_->GetTransform()->Position(),
             point->GetTransform()->Position() +
                 (point->GetTransform()->Position() - centre_->GetTransform()->Position()) * 0.3f,
             12);
    Hold();
  }
  void LetGo() {
    Up();
    Step(30);
  }
  template <class T>
  void SetField(const char* name, T value) {
    // Reaches private fields by their registered names, so T has to be the field's own type, such
    // as a Ref or a float. A failed ASSERT leaves only this helper, and the calling test runs on.
    const engine::FieldInfo* field = lift_->Type()->FindField(name);
    ASSERT_NE(field, nullptr) << name;
    ASSERT_TRUE(field->set(*lift_, engine::FieldTraits<T>::ToVariant(value))) << name;
  }
  engine::AudioClip* Clip(const std::string& name, float length = 10.0f) {
    // Clips are held through unique_ptr so that the returned pointer stays valid when the vector
    // grows. The default length of 10 outlasts the steps of a test, so a started clip is still
    // playing when it is checked.
    sounds_.push_back(std::make_unique<engine::AudioClip>(name, length));
    return sounds_.back().get();
  }
  engine::AudioSource* Source(const std::string& name) {
    return engine::GameObject::CreateIn(game_scene_, name)->AddComponent<engine::AudioSource>();
  }
  // The lift's feedback: a one-shape mesh blending over the last half unit, a sway target, the
  // follower, and its three sources with their clips.
  void Wire() {
    shape_ = std::make_unique<engine::Mesh>("Cage");
    shape_->SetVertices({Vector3(0, 0, 0)});
    shape_->AddBlendShapeFrame("Squash", 100.0f, {Vector3(0, 1, 0)});
    mesh_ = engine::GameObject::CreateIn(game_scene_, "CageMesh")
                ->AddComponent<engine::SkinnedMeshRenderer>();
    mesh_->SetSharedMesh(shape_.get());
    sway_ = engine::GameObject::CreateIn(game_scene_, "Chain")->AddComponent<LevelValue>();
    engine::GameObject* weight = engine::GameObject::Create("Weight", part_);
    follower_ = weight->AddComponent<ParentFollower>();
    loop_ = Source("LoopSource");
    loop_->GetTransform()->SetPosition({1, 2, 3});
    source_b_ = Source("SourceB");
    source_c_ = Source("SourceC");
    SetField("BlendMesh", engine::Ref<engine::SkinnedMeshRenderer>(mesh_));
    SetField("BlendDistance", 0.5f);
    SetField("SwayTarget", engine::Ref<LevelValue>(sway_));
    SetField("SwayLevelLowered", 0.2f);
    SetField("Follower", engine::Ref<ParentFollower>(follower_));
    SetField("LoopSource", engine::Ref<engine::AudioSource>(loop_));
    SetField("SourceB", engine::Ref<engine::AudioSource>(source_b_));
    SetField("SourceC", engine::Ref<engine::AudioSource>(source_c_));
    for (const char* name : {"StopClip", "MoveLoopClip", "NearLoweredClipB", "NearLoweredClipC",
                             "RaiseStartClipB", "RaiseStartClipC"})
      SetField(name, engine::Ref<engine::AudioClip>(Clip(name)));
    SetField("RaisedClip", engine::Ref<engine::AudioClip>(Clip("RaisedClip", 0.5f)));
  }
  // Checks the clip name as well, because sources B and C carry the near-lowered sounds and the
  // raise sounds in turn. The null test comes before the name is read.
  static bool Plays(const engine::AudioSource* source, const char* clip) {
    return source->IsPlaying() && source->Clip() != nullptr && source->Clip()->Name() == clip;
  }
  float Blend() const { return mesh_->GetBlendShapeWeight(0); }
  // The part's distance from its lowered end at y = 0.
  float PartHeight() const { return part_->LocalPosition().y; }

  // Fires the lever's event directly, so the lift reacts within the call and the lever itself does
  // not have to slide.
  void Lower() { lever_->LowerLimitHit.Invoke(lever_); }
  void Raise() { lever_->UpperLimitHit.Invoke(lever_); }
  bool Blocked() const { return CindralController::Instance()->HasInputBlocks(); }
  float BodyX() const { return body_->GetTransform()->Position().x; }

  PathSliderPoint *no_lower_ = nullptr, *stop_a_ = nullptr, *mid_ = nullptr, *stop_b_ = nullptr;
  PathSliderPoint *centre_ = nullptr, *up_ = nullptr, *down_ = nullptr, *right_ = nullptr,
                  *left_ = nullptr;
  PathFollower* body_ = nullptr;
  PathFollower* knob_ = nullptr;
  PuzzleItemSlider* lever_ = nullptr;
  engine::Transform* part_ = nullptr;
  PuzzleItemLiftControl* lift_ = nullptr;
  std::string events_;
  std::vector<std::unique_ptr<engine::AudioClip>> sounds_;
  std::unique_ptr<engine::Mesh> shape_;
  engine::SkinnedMeshRenderer* mesh_ = nullptr;
  LevelValue* sway_ = nullptr;
  ParentFollower* follower_ = nullptr;
  engine::AudioSource* loop_ = nullptr;
  engine::AudioSource* source_b_ = nullptr;
  engine::AudioSource* source_c_ = nullptr;
};

TEST_F(PuzzleItemLiftControlTest, TheKnobSteersTheBodyOnlyWhileTheLiftIsRaised) {
  Make();
  KnobOn(right_);
  Step(10);
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandRight);
  EXPECT_GT(BodyX(), 0.3f) << "driven along +x";
  EXPECT_FALSE(lift_->Latched()) << "a horizontal command lasts while the knob sits there";
  LetGo();
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandNone);
  // Back on the stop, lowered: the knob has no effect.
  body_->SetSegment(stop_a_, mid_);
  body_->GetTransform()->SetPosition(stop_a_->GetTransform()->Position());
  body_->SetTargetLocalPosition(stop_a_->GetTransform()->LocalPosition());
  Step();
  Lower();
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  const float x = BodyX();
  KnobOn(right_);
  Step(10);
  EXPECT_NEAR(BodyX(), x, 1e-3f);
  EXPECT_NE(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandRight);
  LetGo();
}

TEST_F(PuzzleItemLiftControlTest, AVerticalCommandLatchesAndTheBodyReportingAPointEndsIt) {
  Make();
  KnobOn(up_);
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandUp);
  EXPECT_TRUE(lift_->Latched());
  // The report is made by hand while the finger still holds the knob on up, and no step follows,
  // so the command has to drop inside the call.
  lift_->OnBodyArrived(body_, stop_a_);
  EXPECT_EQ(lift_->KnobCommand(), PuzzleItemLiftControl::kCommandNone);
  Up();
}

TEST_F(PuzzleItemLiftControlTest, LoweringAndRaisingBlockInputForTheMoveAndAnnounceTheStop) {
  Make();
  Lower();
  // Read before any step: the lever event alone has to change the state, block input and disable
  // the lever.
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowering);
  EXPECT_TRUE(Blocked());
  EXPECT_FALSE(lever_->Enabled());
  // Twenty steps fall short of the move time of 0.5 and fifty exceed it, so the block is checked
  // both during the move and after it.
  Step(20);
  EXPECT_TRUE(Blocked()) << "still moving";
  Step(30);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(part_->Position().y, 0.0f, 1e-4f);
  Raise();
  EXPECT_TRUE(Blocked());
  Step(40);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kRaised);
  EXPECT_FALSE(Blocked());
  EXPECT_NEAR(part_->Position().y, 1.0f, 1e-4f);
  EXPECT_EQ(events_, "lowered A raising A ");
}

TEST_F(PuzzleItemLiftControlTest, ItRefusesToMoveFromTheWrongStateOrPlace) {
  struct Case {
    const char* what;
    bool from_dock;
    bool knob_commanding;
    bool raise_instead;
  };
  // Each row breaks one condition for a move: the Dock is the point where lowering is barred, a
  // commanding knob rules lowering out, and a raised lift has nowhere to rise.
  const Case cases[] = {
      {"lowering from the no-lower point", true, false, false},
      {"lowering while the knob commands", false, true, false},
      {"raising a raised lift", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Restart();
    SetUp();
    Make();
    body_->SetSegment(c.from_dock ? no_lower_ : stop_a_, c.from_dock ? stop_a_ : mid_);
    if (c.knob_commanding) KnobOn(right_);
    if (c.raise_instead)
      Raise();
    else
      Lower();
    EXPECT_FALSE(lift_->LiftState() == PuzzleItemLiftControl::kLowering ||
                 lift_->LiftState() == PuzzleItemLiftControl::kRaising);
    EXPECT_FALSE(Blocked());
  }
  // A move that ends on neither stop still completes, silently.
  Restart();
  SetUp();
  Make();
  body_->SetSegment(mid_, stop_b_);
  body_->GetTransform()->SetPosition({3, 0, 5});
  Lower();
  Step(60);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // Also covers the three refused cases, as events_ still holds whatever they added.
  EXPECT_EQ(events_, "");
}

TEST_F(PuzzleItemLiftControlTest, AMoveOfNoTimeEndsAtOnceAndOneCutShortReleasesItsBlock) {
  Make(/*move_time=*/0.0f);
  Lower();
  Step(3);
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  // Progress worked out as elapsed time over a move time of zero could be 0 / 0, and a NaN
  // position would spread to whatever reads the part.
  EXPECT_FALSE(std::isnan(part_->Position().y));
  EXPECT_FALSE(Blocked());
  for (bool destroy : {false, true}) {
    SCOPED_TRACE(destroy);
    Restart();
    SetUp();
    Make();
    Lower();
    Step(5);
    ASSERT_TRUE(Blocked());
    // Both ways of stopping a lift mid-move are tried, since the block sits in the shared
    // controller and could outlast the lift.
    if (destroy)
      engine::Destroy(lift_->GetGameObject());
    else
      lift_->SetEnabled(false);
    Step();
    EXPECT_FALSE(Blocked());
  }
}

TEST_F(PuzzleItemLiftControlTest, ALoweredLiftComesBackLoweredFromTheSave) {
  Make();
  Lower();
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  std::string saved = SavedGameScene();
  Restart();
  SetUp();
  // The new cage starts at y = 1 and the save is loaded before the first step, so reading 0
  // afterwards shows that the lowered place came from the save.
  Make(0.5f, /*start=*/false);
  LoadGameScene(saved);
  Step();
  EXPECT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  EXPECT_NEAR(part_->Position().y, 0.0f, 1e-4f);
  // Raising back to 1 shows that the ends are right too: ends measured afresh from a part at y = 0
  // would be 0 and -1.
  Raise();
  Step(60);
  EXPECT_NEAR(part_->Position().y, 1.0f, 1e-4f);
}

TEST_F(PuzzleItemLiftControlTest, TheBodyCrossingTheZoneRaisesEnteredThenLeftOnce) {
  Make();
  engine::GameObject* zone = engine::GameObject::CreateIn(game_scene_, "Zone");
  zone->GetTransform()->SetPosition({1, 0, 5});
  auto* box = zone->AddComponent<engine::BoxCollider>();
  // The box spans x = 0.5 to 1.5. The body, 0.5 wide and starting at x = 0, reaches only to 0.25,
  // so it begins outside and crosses the box on its way to Mid.
  box->SetSize({1.0f, 1.0f, 1.0f});
  lift_->SetZone(box);
  std::string zone_events;
  lift_->EnteredZone.Add(
      [&zone_events](engine::Object*, const engine::EventArgs&) { zone_events += "entered "; });
  lift_->LeftZone.Add(
      [&zone_events](engine::Object*, const engine::EventArgs&) { zone_events += "left "; });
  KnobOn(right_);
  Step(60);
  EXPECT_GT(BodyX(), 1.6f) << "driven through the zone";
  EXPECT_EQ(zone_events, "entered left ");
  LetGo();
  Step(10);
  EXPECT_EQ(zone_events, "entered left ");
}

TEST_F(PuzzleItemLiftControlTest, NearTheLoweredEndTheBlendAndSwayFollowAndSoundsPlayOnce) {
  Make();
  Wire();
  Lower();
  Step(3);
  EXPECT_FLOAT_EQ(Blend(), 0.0f) << "still more than the blend distance away";
  EXPECT_FLOAT_EQ(sway_->Level(), 0.99f);
  EXPECT_FALSE(source_b_->IsPlaying());
  // The cap makes a sound that does not start fail the next check instead of looping forever.
  // Otherwise the loop stops on the first frame the sound is heard.
  int frames = 0;
  while (!source_b_->IsPlaying() && frames++ < 60) Step();
  ASSERT_TRUE(Plays(source_b_, "NearLoweredClipB"));
  EXPECT_TRUE(Plays(source_c_, "NearLoweredClipC"));
  // Taken from the part's actual height on that frame. At height 0.4, for example, e is 0.2, the
  // blend 20 and the sway 0.99 - 0.79 * 0.2 = 0.832.
  const float e = (0.5f - PartHeight()) / 0.5f;
  EXPECT_GT(e, 0.0f);
  EXPECT_NEAR(Blend(), 100.0f * e, 1e-3f);
  EXPECT_NEAR(sway_->Level(), 0.99f + (0.2f - 0.99f) * e, 1e-4f);
  // Once per lowering: silenced, they are not started again on the way down.
  source_b_->Stop();
  source_c_->Stop();
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  EXPECT_FALSE(source_b_->IsPlaying());
  EXPECT_FALSE(source_c_->IsPlaying());
  EXPECT_NEAR(Blend(), 100.0f, 1e-3f);
  EXPECT_NEAR(sway_->Level(), 0.2f, 1e-4f);
  Raise();
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kRaised);
  EXPECT_FLOAT_EQ(Blend(), 0.0f);
  EXPECT_FLOAT_EQ(sway_->Level(), 0.99f);
  EXPECT_FALSE(Plays(source_b_, "NearLoweredClipB"));
}

TEST_F(PuzzleItemLiftControlTest, TheFollowerShrinksOnlyWhileLoweringWithTheSwayUpright) {
  struct Case {
    float degrees;  // the sway target turned about z: 90 puts its right vector straight up
    float scale;
  };
  const float c10 = std::cos(10.0f * 3.14159265f / 180.0f);
  // The right vector's upward component is the sine of the angle. Sine 60 is 0.866, under the 0.98
  // threshold, so the scale stays 1. Sine 80 equals cosine 10, about 0.9848, which is 0.24 of the
  // way from 0.98 to 1 and gives 1 - 0.1 * 0.24 = 0.976. At 90 degrees the scale reaches the full
  // 0.9.
  const Case cases[] = {
      {0.0f, 1.0f}, {90.0f, 0.9f}, {80.0f, 1.0f - 0.1f * (c10 - 0.98f) / 0.02f}, {60.0f, 1.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    Restart();
    SetUp();
    Make();
    Wire();
    sway_->GetTransform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, c.degrees));
    Lower();
    Step(5);
    EXPECT_NEAR(follower_->Scale(), c.scale, 1e-3f);
    // Finishes the lowering, then raises with the same tilt, so the scale of 1 comes from the
    // direction of the move.
    Step(60);
    Raise();
    Step(5);
    EXPECT_FLOAT_EQ(follower_->Scale(), 1.0f);
  }
}

TEST_F(PuzzleItemLiftControlTest, TheLoopRunsDuringMovesAndRaisingStartsWithItsOwnSounds) {
  Make();
  Wire();
  Lower();
  Step();
  EXPECT_TRUE(Plays(loop_, "MoveLoopClip"));
  EXPECT_TRUE(loop_->Loop());
  Step(60);
  ASSERT_EQ(lift_->LiftState(), PuzzleItemLiftControl::kLowered);
  EXPECT_FALSE(loop_->IsPlaying());

  Raise();
  Step();
  EXPECT_TRUE(Plays(source_b_, "RaiseStartClipB"));
  EXPECT_TRUE(Plays(source_c_, "RaiseStartClipC"));
  int stops = 0;
  // The stop sound is looked for among the shared 3D sources. Its clip of 10 is long enough that
  // one started at the end of the lowering would still be playing and be counted here too.
  for (engine::AudioSource* shot : GameUtils::Sources3D()) {
    if (!Plays(shot, "StopClip")) continue;
    ++stops;
    EXPECT_EQ(shot->GetTransform()->Position(), Vector3(1, 2, 3)) << "at the loop source";
  }
  EXPECT_EQ(stops, 1);
  Step();
  EXPECT_TRUE(Plays(loop_, "MoveLoopClip"));
  // Stops on the frame of arrival, because the raised clip lasts only 0.5 and could be over if a
  // fixed number of steps ran on.
  ASSERT_TRUE(
      StepUntil([this] { return lift_->LiftState() == PuzzleItemLiftControl::kRaised; }, 60));
  // The arrival sound plays once on the loop's source, which no longer loops.
  EXPECT_TRUE(Plays(loop_, "RaisedClip"));
  EXPECT_FALSE(loop_->Loop());
  Step(60);
  EXPECT_FALSE(loop_->IsPlaying());
}

}  // namespace
}  // namespace cindral
