// Scenery scrolling past the scroller: the queue from the current track, recycling far ahead,
// looping and following tracks, short tracks, the rocking and the flicker light.
#include "game/scenefx/views/SceneryScroller.h"

#include <gtest/gtest.h>

#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/scenefx/lights/LightIntensityFader.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

// Fixture with one scene, one scroller on its default settings and a helper that builds tracks.
// Tests that count distance call Step(1, 0.0f) first, which starts the scroller and lays out the
// queue without moving it, and then step by a fixed dt.
class SceneryScrollerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The scene-file test names component types as text, so they have to be in the registry before
    // a scene is loaded.
    RegisterGameTypes(engine::TypeRegistry::Global());
    scene_ = MakeScene("Train");
    scroller_ = GameObject::CreateIn(scene_, "Scroller")->AddComponent<SceneryScroller>();
  }

  // Names the pieces after the track and their index, so Track("A", 3, true) hands out A0, A1, A2.
  // Each gets a renderer, which Shown() dereferences without a check, and an entry in names_ for
  // Queue().
  SceneryTrack* Track(const std::string& name, int pieces, bool loop, int visible = 2) {
    GameObject* object = GameObject::CreateIn(scene_, name);
    auto* track = object->AddComponent<SceneryTrack>();
    std::vector<engine::Ref<SceneryItem>> items;
    for (int i = 0; i < pieces; ++i) {
      GameObject* piece = GameObject::CreateIn(scene_, name + std::to_string(i));
      piece->AddComponent<engine::MeshRenderer>();
      items.emplace_back(piece->AddComponent<SceneryItem>());
      names_[items.back().Get()] = name + std::to_string(i);
    }
    track->SetItems(std::move(items));
    track->SetLoop(loop);
    track->SetVisibleCount(visible);
    return track;
  }

  // The names of the pieces on show, front first.
  std::vector<std::string> Queue() const {
    std::vector<std::string> out;
    // at() throws for a piece that Track() did not make, so the test that loads its pieces from
    // text reads object names instead.
    for (const auto& ref : scroller_->Active()) out.push_back(names_.at(ref.Get()));
    return out;
  }
  static bool Shown(const SceneryItem* item) {
    return item->GetComponent<engine::Renderer>()->Enabled();
  }

  engine::Scene* scene_ = nullptr;
  SceneryScroller* scroller_ = nullptr;
  std::map<const SceneryItem*, std::string> names_;
};

TEST_F(SceneryScrollerTest, LayoutQueuesTheFirstPiecesBehindTheScroller) {
  SceneryTrack* track = Track("A", 3, true);
  scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
  Step();
  EXPECT_EQ(Queue(), (std::vector<std::string>{"A0", "A1"}));
  // The step has already moved the queue a little: A1 starts at -60 and may now be anywhere up to
  // about -58.
  EXPECT_NEAR(track->Items()[1]->GetTransform()->Position().x, -60.0f + 1.0f, 1.01f);
  EXPECT_TRUE(Shown(track->Items()[0].Get()));
  EXPECT_FALSE(Shown(track->Items()[2].Get()));
}

TEST_F(SceneryScrollerTest, APieceAtTheScrollerIsRecycledJustAfterSixPointSixSevenSeconds) {
  SceneryTrack* track = Track("A", 3, true);
  scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
  Step(1, 0.0f);  // start and layout, nothing moves
  SceneryItem* first = track->Items()[0].Get();
  EXPECT_EQ(first->GetTransform()->Position().x, 0.0f);
  float dt = 0.01f;
  int frames = 0;
  // A frame of 0.01 covers 0.6 units. After 666 frames the piece is at 399.6 and still shown;
  // frame 667 takes it to 400.2, past the limit. The cap ends the loop should the piece stay
  // visible.
  while (Shown(first) && frames < 10000) {
    Step(1, dt);
    ++frames;
  }
  EXPECT_EQ(frames, 667) << "400 units at 60 per second";
  EXPECT_EQ(Queue(), (std::vector<std::string>{"A1", "A2"}));
  // Placed one length behind the piece placed last.
  EXPECT_NEAR(track->Items()[2]->GetTransform()->Position().x,
              track->Items()[1]->GetTransform()->Position().x - 60.0f, 1e-3f);
}

TEST_F(SceneryScrollerTest, ALoopingTrackHandsOutItsPiecesRoundAndRound) {
  SceneryTrack* track = Track("A", 3, true);
  scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
  // The short limit keeps the run brief. At 3 units a frame A0 reaches 30 after 10 frames, and A1,
  // which starts at -60, after 30.
  scroller_->SetRecycleDistance(30.0f);
  std::vector<std::string> fronts;
  Step(1, 0.0f);
  for (int i = 0; i < 600 && fronts.size() < 5; ++i) {
    std::string front = Queue().front();
    if (fronts.empty() || fronts.back() != front) fronts.push_back(front);
    Step(1, 0.05f);
  }
  EXPECT_EQ(fronts, (std::vector<std::string>{"A0", "A1", "A2", "A0", "A1"}));
}

TEST_F(SceneryScrollerTest, ASpentTrackHandsOverToItsNextTrack) {
  SceneryTrack* a = Track("A", 2, false);
  SceneryTrack* b = Track("B", 2, true);
  a->SetNextTrack(b);
  scroller_->SetTracks({engine::Ref<SceneryTrack>(a), engine::Ref<SceneryTrack>(b)});
  scroller_->SetRecycleDistance(30.0f);
  Step(1, 0.0f);
  // Laying out two visible pieces uses up track A, so when A0 is recycled its Next() gives null
  // and the free place goes to B0. A1 stays in front, as the queue can hold pieces of two tracks
  // at once.
  ASSERT_TRUE(StepUntil([&] { return Queue().front() != "A0"; }, 1000, 0.05f));
  EXPECT_EQ(Queue(), (std::vector<std::string>{"A1", "B0"}));
  EXPECT_EQ(scroller_->CurrentTrack(), b);
}

TEST_F(SceneryScrollerTest, AShortTrackLeavesTheQueueShortAndEmptyingItIsHarmless) {
  struct Case {
    int pieces;
    int visible;
    size_t queued;
  };
  // Without a loop or a next track nothing fills the places left over: one piece for three places
  // queues 1, an empty track 0, a full one 2. The layout is called directly, so no step is needed.
  for (Case c : {Case{1, 3, 1u}, Case{0, 2, 0u}, Case{2, 2, 2u}}) {
    SCOPED_TRACE(c.pieces);
    SceneryTrack* track = Track("T" + std::to_string(c.pieces), c.pieces, false, c.visible);
    scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
    scroller_->SetTrackAndLayout(0);
    EXPECT_EQ(scroller_->Active().size(), c.queued);
  }
  // Scroll everything away: the queue empties and scrolling goes on without a piece.
  scroller_->SetRecycleDistance(10.0f);
  // Ten seconds at 60 units a second carry the last case's second piece from -60 far past the
  // limit of 10.
  Step(200, 0.05f);
  EXPECT_TRUE(scroller_->Active().empty());
  Step(5, 0.05f);
  EXPECT_TRUE(scroller_->Running());
}

TEST_F(SceneryScrollerTest, StopHidesEveryPieceAndFreezesTheQueue) {
  SceneryTrack* track = Track("A", 3, true);
  scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
  Step(2);
  Vector3 at = track->Items()[0]->GetTransform()->Position();
  scroller_->Stop();
  Step(5);
  EXPECT_EQ(track->Items()[0]->GetTransform()->Position(), at);
  for (const auto& item : track->Items()) EXPECT_FALSE(Shown(item.Get()));
}

TEST_F(SceneryScrollerTest, FacesSwitchTheRockingAmplitudeAndAreLetGoOnDestroy) {
  SceneryTrack* track = Track("A", 2, true);
  Face* face = GameObject::CreateIn(scene_, "Window")->AddComponent<Face>();
  GameObject* cabin = GameObject::CreateIn(scene_, "Cabin");
  scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
  scroller_->SetWatchFaces({engine::Ref<Face>(face)});
  scroller_->SetWobble(cabin->GetTransform(), 3.0f, {0, 0, 1});
  Step();
  EXPECT_FLOAT_EQ(scroller_->Amplitude(), 0.1f);
  // The events are raised directly, so no camera has to focus the face.
  face->OnFocused.Invoke(face, {});
  EXPECT_FLOAT_EQ(scroller_->Amplitude(), 0.03f);
  face->OnUnfocused.Invoke(face, {});
  EXPECT_FLOAT_EQ(scroller_->Amplitude(), 0.1f);
  EXPECT_LE(engine::Quaternion::Angle(engine::Quaternion::Identity(),
                                      cabin->GetTransform()->LocalRotation()),
            0.1f + 1e-4f);
  // OnFocused may carry handlers besides the scroller's, so the count is taken first and must drop
  // by exactly one.
  int handlers = face->OnFocused.Count();
  engine::Destroy(scroller_->GetGameObject());
  Step();
  EXPECT_EQ(face->OnFocused.Count(), handlers - 1);
  EXPECT_EQ(face->OnUnfocused.Count(), 0);
}

TEST_F(SceneryScrollerTest, LightsOffHoldsTheFlickerLightAtZeroUntilLightsOn) {
  SceneryTrack* track = Track("A", 2, true);
  auto* lamp = GameObject::CreateIn(scene_, "Lamp")->AddComponent<engine::Light>();
  lamp->SetIntensity(1.0f);
  auto* other = GameObject::CreateIn(scene_, "Other")->AddComponent<engine::Light>();
  other->SetIntensity(2.0f);
  auto* fader = other->GetGameObject()->AddComponent<LightIntensityFader>();
  scroller_->SetTracks({engine::Ref<SceneryTrack>(track)});
  scroller_->SetFlickerLight(lamp, 0.5f, 2.0f);
  scroller_->SetSwitchableLights({engine::Ref<LightIntensityFader>(fader)});
  // A null transform leaves nothing to rock, and the light has to flicker all the same.
  scroller_->SetWobble(nullptr, 2.0f, {0, 0, 1});
  Step(3);
  // The flicker stays within 0.2 of its base of 0.5, so between 0.3 and 0.7, with a little room
  // for rounding.
  EXPECT_GE(lamp->Intensity(), 0.5f - 0.2f - 1e-4f);
  EXPECT_LE(lamp->Intensity(), 0.5f + 0.2f + 1e-4f);
  scroller_->LightsOff();
  EXPECT_TRUE(fader->IsOff());
  // Many steps show that zero is held and not overwritten by the next flicker. The other light
  // need only be below 2, since its fade may still be running.
  Step(30);
  EXPECT_EQ(lamp->Intensity(), 0.0f);
  EXPECT_LT(other->Intensity(), 2.0f) << "the switchable light fades through its own fader";
  scroller_->LightsOn();
  Step();
  EXPECT_GT(lamp->Intensity(), 0.0f);
  EXPECT_FALSE(fader->IsOff());
}

TEST_F(SceneryScrollerTest, AScrollerAuthoredInASceneFileRuns) {
  LoadSceneText("Ride", R"({"objects": [
      {"name": "P0", "components": [{"type": "MeshRenderer"}, {"type": "SceneryItem", "fields": {"Length": 30}}]},
      {"name": "P1", "components": [{"type": "MeshRenderer"}, {"type": "SceneryItem", "fields": {"Length": 30}}]},
      {"name": "Track", "components": [{"type": "SceneryTrack", "fields": {
         "Items": ["/P0#SceneryItem", "/P1#SceneryItem"], "Loop": true, "VisibleCount": 2}}]},
      {"name": "Ride", "components": [{"type": "SceneryScroller", "fields": {
         "Tracks": ["/Track#SceneryTrack"], "Speed": 30, "RecycleDistance": 15,
         "Direction": [0, 0, 1]}}]}]})");
  Step(1, 0.0f);
  auto* ride = GameObject::Find("/Ride")->GetComponent<SceneryScroller>();
  ASSERT_EQ(ride->Active().size(), 2u);
  EXPECT_NEAR(GameObject::Find("/P1")->GetTransform()->Position().z, -30.0f, 1e-4f);
  // At 1.5 units a frame P0 reaches the limit of 15 after 10 frames. Both pieces are on show, so
  // the track wraps to index 0 and hands out the very piece just taken from the front.
  ASSERT_TRUE(StepUntil([&] { return ride->Active().front()->GetGameObject()->Name() == "P1"; },
                        200, 0.05f));
  EXPECT_EQ(ride->Active().back()->GetGameObject()->Name(), "P0") << "looped round";
}

}  // namespace
}  // namespace cindral
