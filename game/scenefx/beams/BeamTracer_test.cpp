// The beam tracer in a small scene in front of the camera: reflectors, relays and blockers, the
// 60 degree rule on targets, a reflector dragged by a real finger, the fades and the save.
#include "game/scenefx/beams/BeamTracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/audio/AudioEventSource.h"
#include "game/core/TouchInterface.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/puzzles/families/FamilyTestSupport.h"
#include "game/puzzles/framework/PuzzleItemSolveRelay.h"
#include "game/scenefx/beams/BeamReflector.h"
#include "game/scenefx/beams/BeamRelay.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::LogLevel;
using engine::Quaternion;
using engine::Vector3;

constexpr float kZ = 6.0f;  // the plane of the beam, facing the camera
constexpr const char* kGlow = BeamTracer::kDefaultGlowProperty;

Quaternion Facing(const Vector3& forward) { return Quaternion::LookRotation(forward); }

class BeamTracerTest : public testing::FamilyTest {
 protected:
  void SetUp() override {
    PuzzleTest::SetUp();
    for (const char* name : {"Target", "Second"}) Define(name, PuzzleItem::kActive);
    shader_.AddProperty({kGlow, engine::ShaderPropertyType::kFloat, 0.0f, {}, ""});
    glow_.SetShader(&shader_);
    MakeBeamScene();
  }

  void MakeBeamScene() {
    reflectors_.clear();
    relays_.clear();
    blockers_.clear();
    targets_.clear();
    MakeGameScene();
    Build();
  }

  // The beam leaves (-3, 0) along +x in the plane z = kZ, with a segment prefab, an end marker
  // with a light and room for `segments` segments. Not started.
  void Build(int segments = 4, bool end_prefab = true) {
    GameObject* prefab = GameObject::CreateIn(game_scene_, "SegmentPrefab");
    prefab->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&glow_);
    prefab->SetActive(false);
    GameObject* end = nullptr;
    if (end_prefab) {
      end = GameObject::CreateIn(game_scene_, "EndPrefab");
      end->AddComponent<engine::Light>();
      end->SetActive(false);
    }
    GameObject* origin = GameObject::CreateIn(game_scene_, "Origin");
    origin->GetTransform()->SetPosition({-3, 0, kZ});
    origin->GetTransform()->SetRotation(Facing({1, 0, 0}));
    beam_ = GameObject::CreateIn(game_scene_, "Beam")->AddComponent<BeamTracer>();
    beam_->SetOrigin(origin->GetTransform());
    beam_->SetSegmentPrefab(prefab);
    beam_->SetEndPrefab(end);
    beam_->SetMaxSegments(segments);
  }

  GameObject* Box(const std::string& name, const Vector3& at, const Vector3& forward,
                  float size = 0.4f, engine::Transform* parent = nullptr) {
    GameObject* object = GameObject::CreateIn(game_scene_, name);
    if (parent != nullptr) object->GetTransform()->SetParent(parent, false);
    object->GetTransform()->SetPosition(at);
    object->GetTransform()->SetRotation(Facing(forward));
    object->AddComponent<engine::BoxCollider>()->SetSize({size, size, size});
    return object;
  }
  BeamReflector* Reflector(const Vector3& at, const Vector3& forward,
                           engine::Transform* parent = nullptr) {
    GameObject* object = Box("Mirror", at, forward, 0.4f, parent);
    auto* reflector = object->AddComponent<BeamReflector>();
    reflector->SetCollider(object->GetComponent<engine::Collider>());
    return reflector;
  }
  BeamRelay* Relay(const Vector3& at, const Vector3& forward, const Vector3& exit_at,
                   const Vector3& exit_forward) {
    GameObject* object = Box("Relay", at, forward);
    object->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(&glow_);
    auto* relay = object->AddComponent<BeamRelay>();
    relay->SetCollider(object->GetComponent<engine::Collider>());
    relay->SetRenderer(object->GetComponent<engine::MeshRenderer>());
    relay->SetPropertyName(kGlow);
    GameObject* exit = GameObject::CreateIn(game_scene_, "Exit");
    exit->GetTransform()->SetPosition(exit_at);
    exit->GetTransform()->SetRotation(Facing(exit_forward));
    relay->SetExit(exit->GetTransform());
    return relay;
  }
  // A solve relay facing `forward`, in the blockers so that the beam stops on it.
  PuzzleItemSolveRelay* Target(const std::string& name, const Vector3& at, const Vector3& forward) {
    auto* target = MakeItem<PuzzleItemSolveRelay>(name, at);
    target->GetTransform()->SetRotation(Facing(forward));
    blockers_.emplace_back(target->GetComponent<engine::Collider>());
    targets_.emplace_back(target);
    return target;
  }
  void Start(bool on = true) {
    beam_->SetReflectors(reflectors_);
    beam_->SetRelays(relays_);
    beam_->SetBlockers(blockers_);
    beam_->SetTargets(targets_);
    Step();
    if (on) beam_->SetBeamActive(true);
  }

  GameObject* Segment(int i) const { return beam_->Segments()[static_cast<size_t>(i)].Get(); }
  int Shown() const {
    int n = 0;
    for (const auto& s : beam_->Segments()) n += s->ActiveSelf() ? 1 : 0;
    return n;
  }
  Vector3 EndAt() const { return beam_->EndMarker()->GetTransform()->Position(); }
  static bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    return (a - b).Magnitude() < tolerance;
  }

  engine::Shader shader_{"Glow"};
  engine::Material glow_;
  BeamTracer* beam_ = nullptr;
  std::vector<engine::Ref<BeamReflector>> reflectors_;
  std::vector<engine::Ref<BeamRelay>> relays_;
  std::vector<engine::Ref<engine::Collider>> blockers_;
  std::vector<engine::Ref<PuzzleItemSolveRelay>> targets_;
};

TEST_F(BeamTracerTest, AReflectorTurnsTheBeamOntoATargetItStrikesHeadOn) {
  // A mirror at the origin of the plane facing back up-left sends the beam up to the target.
  reflectors_.emplace_back(Reflector({0, 0, kZ}, {-1, 1, 0}));
  PuzzleItemSolveRelay* target = Target("Target", {0, 3, kZ}, {0, -1, 0});
  Start();
  EXPECT_TRUE(target->IsSolved());
  EXPECT_EQ(beam_->SegmentIndex(), 2);
  EXPECT_EQ(Shown(), 2);
  // The first segment runs to the mirror's face, the second from there up to the target's.
  EXPECT_TRUE(Near(Segment(0)->GetTransform()->Position(), {-1.6f, 0, kZ}, 0.05f));
  // The mirror's face is a 0.4 box turned 45 degrees: struck 0.2 x sqrt 2 before its centre.
  EXPECT_NEAR(Segment(1)->GetTransform()->LocalScale().z, 2.5f, 1e-3f);
  EXPECT_TRUE(Near(EndAt(), {-0.2828f, 2.5f, kZ}));
  EXPECT_TRUE(beam_->EndMarker()->ActiveSelf());
}

TEST_F(BeamTracerTest, TargetsAreSolvedOnlyWhenStruckWithinSixtyDegreesOfTheirFacing) {
  struct Case {
    float degrees;  // between the target's facing and the beam coming at it
    bool solved;
  };
  const Case cases[] = {{0.0f, true}, {50.0f, true}, {59.0f, true}, {61.0f, false}, {80.0f, false}};
  PuzzleItemSolveRelay* target = Target("Target", {2, 0, kZ}, {-1, 0, 0});
  Start();
  for (const Case& c : cases) {
    // Turned about the plane's normal, facing back towards the beam by the angle.
    target->GetTransform()->SetRotation(Quaternion::AngleAxis(c.degrees, {0, 0, 1}) *
                                        Facing({-1, 0, 0}));
    Step();
    EXPECT_EQ(target->IsSolved(), c.solved) << c.degrees;
  }
}

TEST_F(BeamTracerTest, ARelayPassesTheBeamOnFromItsExitAndLightsTheFirstTwoRelays) {
  relays_.emplace_back(Relay({0, 0, kZ}, {-1, 0, 0}, {0, 2, kZ}, {1, 0, 0}));
  PuzzleItemSolveRelay* target = Target("Target", {3, 2, kZ}, {-1, 0, 0});
  Start();
  EXPECT_TRUE(target->IsSolved());
  EXPECT_EQ(beam_->SegmentIndex(), 2);
  EXPECT_TRUE(relays_[0]->Lit());
  // Fewer than two relays: the missing one is skipped.
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
  // Out of the beam the relay goes dark.
  relays_[0]->GetTransform()->SetPosition({0, -5, kZ});
  Step();
  EXPECT_FALSE(relays_[0]->Lit());
  EXPECT_FALSE(target->IsSolved());
  // The first two relays glow together while the beam passes any relay, the third never.
  relays_.emplace_back(Relay({-1, 0, kZ}, {-1, 0, 0}, {-1, 2, kZ}, {1, 0, 0}));
  relays_.emplace_back(Relay({0, -8, kZ}, {-1, 0, 0}, {0, -6, kZ}, {1, 0, 0}));
  beam_->SetRelays(relays_);
  Step();
  EXPECT_TRUE(target->IsSolved());
  EXPECT_TRUE(relays_[0]->Lit());
  EXPECT_TRUE(relays_[1]->Lit());
  EXPECT_FALSE(relays_[2]->Lit());
}

TEST_F(BeamTracerTest, MirrorsAndRelaysStruckFromBehindEndTheBeamThereWithTheEndMarker) {
  reflectors_.emplace_back(Reflector({0, 0, kZ}, {1, 1, 0}));  // its face turned away
  Start();
  EXPECT_EQ(beam_->SegmentIndex(), 1);
  EXPECT_TRUE(Near(EndAt(), {-0.28f, 0, kZ}, 0.05f));
  reflectors_[0]->GetTransform()->SetPosition({0, -5, kZ});
  BeamRelay* relay = Relay({1, 0, kZ}, {1, 0, 0}, {1, 2, kZ}, {1, 0, 0});
  relays_.emplace_back(relay);
  beam_->SetRelays(relays_);
  Step();
  EXPECT_EQ(beam_->SegmentIndex(), 1);
  EXPECT_TRUE(Near(EndAt(), {0.8f, 0, kZ}, 0.05f));
  EXPECT_FALSE(relay->Lit());
  // A relay whose exit is itself ends the beam without the end marker moving.
  relay->GetTransform()->SetRotation(Facing({-1, 0, 0}));
  relay->SetExit(relay->GetTransform());
  const Vector3 end = EndAt();
  Step();
  EXPECT_EQ(beam_->SegmentIndex(), 1);
  EXPECT_EQ(EndAt(), end);
}

TEST_F(BeamTracerTest, CollidersOutsideTheListsAreIgnoredAndBlockersStopTheBeam) {
  Box("Stranger", {-1, 0, kZ}, {-1, 0, 0});
  Start();
  EXPECT_EQ(beam_->SegmentIndex(), 1);
  EXPECT_TRUE(Near(EndAt(), {2, 0, kZ}));  // the full five units
  EXPECT_NEAR(Segment(0)->GetTransform()->LocalScale().z, 5.0f, 1e-4f);
  blockers_.emplace_back(Box("Wall", {0, 0, kZ}, {-1, 0, 0})->GetComponent<engine::Collider>());
  beam_->SetBlockers(blockers_);
  Step();
  EXPECT_TRUE(Near(EndAt(), {-0.2f, 0, kZ}));
  EXPECT_NEAR(Segment(0)->GetTransform()->LocalScale().z, 2.8f, 1e-3f);
}

TEST_F(BeamTracerTest, WithOneSegmentTheEndMarkerStaysPutOnceTheSegmentStrikesSomething) {
  engine::DestroyImmediate(beam_->GetGameObject());
  Build(1);
  BeamReflector* mirror = Reflector({0, -5, kZ}, {-1, 1, 0});
  reflectors_.emplace_back(mirror);
  PuzzleItemSolveRelay* target = Target("Target", {5, -5, kZ}, {-1, 0, 0});
  Start();
  EXPECT_TRUE(Near(EndAt(), {2, 0, kZ}));
  mirror->GetTransform()->SetPosition({0, 0, kZ});
  Step();
  EXPECT_EQ(Shown(), 1);
  EXPECT_NEAR(Segment(0)->GetTransform()->LocalScale().z, 3.0f - 0.2828f, 1e-3f);
  EXPECT_TRUE(Near(EndAt(), {2, 0, kZ}));  // not moved: the segments ran out
  // A target struck by that one segment is still solved.
  target->GetTransform()->SetPosition({1, 0, kZ});
  mirror->GetTransform()->SetPosition({0, -5, kZ});
  Step();
  EXPECT_TRUE(target->IsSolved());
  EXPECT_TRUE(Near(EndAt(), {2, 0, kZ}));
}

TEST_F(BeamTracerTest, MaxSegmentsBelowOneBecomesOneWithAWarning) {
  engine::DestroyImmediate(beam_->GetGameObject());
  Build(0);
  Start();
  EXPECT_EQ(beam_->MaxSegments(), 1);
  EXPECT_EQ(beam_->Segments().size(), 1u);
  EXPECT_TRUE(Logged().Contains(LogLevel::kWarning, "max segments"));
  EXPECT_EQ(Shown(), 1);
}

TEST_F(BeamTracerTest, FadingOnAndOffWithoutAnEndPrefabOrRelaysGlowsTheSegmentsAndHidesThem) {
  engine::DestroyImmediate(beam_->GetGameObject());
  Build(2, /*end_prefab=*/false);
  Start(false);
  beam_->SetBeamActive(true);
  StepUntil(
      [&] {
        return Segment(0)->GetComponent<engine::MeshRenderer>()->Material()->GetFloat(kGlow) >
               0.99f;
      },
      600);
  EXPECT_TRUE(beam_->Enabled());
  beam_->SetBeamActive(false);
  EXPECT_FALSE(beam_->Enabled());
  EXPECT_EQ(Shown(), 1);  // the last trace stays while it fades
  StepUntil([&] { return Shown() == 0; }, 600);
  EXPECT_EQ(Shown(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BeamTracerTest, TurningOffDuringAFadeOnStartsTheFadeOffFromFullGlowAndLight) {
  Start(false);
  StepUntil([&] { return Shown() == 0; }, 600);  // the switch-off of the start has run
  beam_->SetBeamActive(true);
  Step(3);
  engine::Material* glow = Segment(0)->GetComponent<engine::MeshRenderer>()->Material();
  auto* light = beam_->EndMarker()->GetComponent<engine::Light>();
  ASSERT_LT(glow->GetFloat(kGlow), 0.5f);
  beam_->SetBeamActive(false);
  // From full glow and light, less the fade's first step (rates 2 and 50 per second).
  const float dt = kFrameTime;
  EXPECT_NEAR(glow->GetFloat(kGlow), beam_->GlowOnValue() * (1.0f - 2.0f * dt), 1e-5f);
  EXPECT_NEAR(light->Intensity(), beam_->LightOnIntensity() * (1.0f - 50.0f * dt), 1e-5f);
  Step();
  EXPECT_LT(glow->GetFloat(kGlow), beam_->GlowOnValue());
  EXPECT_LT(light->Intensity(), beam_->LightOnIntensity());
}

// Back on before a switch-off has faded: that fade ends where it stands, neither stopping the
// hum nor hiding the beam, the hum starts again and the new fade rises from nothing.
TEST_F(BeamTracerTest, TurningOnDuringAFadeOffKeepsTheBeamShownAndFadesInFromNothing) {
  auto* hum = beam_->GetGameObject()->AddComponent<AudioEventSource>();
  hum->SetReference(MakeSound("Hum"));
  beam_->SetHum(hum);
  Start();
  engine::Material* glow = Segment(0)->GetComponent<engine::MeshRenderer>()->Material();
  StepUntil([&] { return glow->GetFloat(kGlow) > 0.99f; }, 600);
  beam_->SetBeamActive(false);
  Step(3);
  ASSERT_GT(glow->GetFloat(kGlow), 0.5f);
  hum->Stop();  // to see it played again
  beam_->SetBeamActive(true);
  EXPECT_TRUE(beam_->Enabled());
  EXPECT_TRUE(hum->IsPlaying());
  EXPECT_NEAR(glow->GetFloat(kGlow), beam_->GlowOnValue() * 2.0f * kFrameTime, 1e-5f);
  StepUntil([&] { return glow->GetFloat(kGlow) > 0.99f; }, 600);
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(hum->IsPlaying());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(BeamTracerTest, TheHumPlaysWhileTheBeamIsOn) {
  auto* hum = beam_->GetGameObject()->AddComponent<AudioEventSource>();
  hum->SetReference(MakeSound("Hum"));
  beam_->SetHum(hum);
  Start();
  EXPECT_TRUE(hum->IsPlaying());
  beam_->SetBeamActive(false);
  StepUntil([&] { return Shown() == 0; }, 600);
  EXPECT_FALSE(hum->IsPlaying());
}

TEST_F(BeamTracerTest, DraggingTheReflectorUndoesTheTargetUntilTheFingerLifts) {
  // The mirror hangs under a body on a short vertical path; a finger on the body drags it.
  GameObject* top_point = GameObject::CreateIn(game_scene_, "Top");
  top_point->GetTransform()->SetPosition({0, 0, kZ});
  GameObject* low_point = GameObject::CreateIn(game_scene_, "Low");
  low_point->GetTransform()->SetPosition({0, -2, kZ});
  auto* top = top_point->AddComponent<PathSliderPoint>();
  auto* low = low_point->AddComponent<PathSliderPoint>();
  top->Neighbours().emplace_back(low);
  low->Neighbours().emplace_back(top);
  GameObject* body_object = GameObject::CreateIn(game_scene_, "Body");
  body_object->SetActive(false);
  body_object->GetTransform()->SetPosition({0, 0, kZ});
  body_object->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 0.6f, 0.6f});
  body_object->AddComponent<TouchInterface>();
  auto* body = body_object->AddComponent<PathFollower>();
  body->SetStartPoints(top, low);
  body->SetMaxDragSpeed(30.0f);
  body_object->SetActive(true);
  reflectors_.emplace_back(Reflector({0, 0, kZ}, {-1, 1, 0}, body_object->GetTransform()));
  PuzzleItemSolveRelay* target = Target("Target", {0, 3, kZ}, {0, -1, 0});
  PuzzleItemSolveRelay* kept = Target("Second", {0, 3.5f, kZ}, {0, -1, 0});
  kept->GetTransform()->SetPosition({-3.6f, 0, kZ});  // behind the origin: never struck
  Start();
  ASSERT_TRUE(target->IsSolved());

  // A finger held on the body: no target is struck while it is down.
  Down({0, 0, kZ});
  Step();
  EXPECT_FALSE(target->IsSolved());
  Up();
  EXPECT_TRUE(target->IsSolved());

  // Dragged down out of the beam and let go there: undone and left undone.
  DragLine({0, 0, kZ}, {0, -2.2f, kZ}, 20);
  Hold();
  EXPECT_FALSE(target->IsSolved());
  Up();
  Hold();
  EXPECT_FALSE(target->IsSolved());
  EXPECT_EQ(beam_->SegmentIndex(), 1);
  // And back up into it.
  DragLine({0, -2, kZ}, {0, 0.2f, kZ}, 20);
  Hold();
  EXPECT_FALSE(target->IsSolved());
  Up();
  Hold();
  EXPECT_TRUE(target->IsSolved());
}

TEST_F(BeamTracerTest, ATargetThatKeepsItsSolvedStateStaysSolvedWhenTheBeamLeaves) {
  PuzzleItemSolveRelay* target = Target("Target", {1, 0, kZ}, {-1, 0, 0});
  target->SetKeepSolved(true);
  Start();
  ASSERT_TRUE(target->IsSolved());
  target->GetTransform()->SetPosition({1, 4, kZ});
  Step();
  EXPECT_TRUE(target->IsSolved());
}

TEST_F(BeamTracerTest, ABeamSavedOnComesBackOnAndIsTracedAtOnce) {
  PuzzleItemSolveRelay* target = Target("Target", {1, 0, kZ}, {-1, 0, 0});
  Start();
  ASSERT_TRUE(target->IsSolved());
  const std::string saved = SavedGameScene();

  Restart();
  MakeBeamScene();
  Target("Target", {1, 0, kZ}, {-1, 0, 0});
  beam_->SetBlockers(blockers_);
  beam_->SetTargets(targets_);
  LoadGameScene(saved);  // before the beam's first frame
  Step();
  EXPECT_TRUE(beam_->IsBeamActive());
  EXPECT_TRUE(beam_->Enabled());
  EXPECT_EQ(Shown(), 1);
  EXPECT_TRUE(Near(EndAt(), {0.5f, 0, kZ}));

  // And one saved off stays off.
  beam_->SetBeamActive(false);
  const std::string off = SavedGameScene();
  Restart();
  MakeBeamScene();
  LoadGameScene(off);
  Step();
  EXPECT_FALSE(beam_->IsBeamActive());
  EXPECT_FALSE(beam_->Enabled());
}

}  // namespace
}  // namespace cindral
