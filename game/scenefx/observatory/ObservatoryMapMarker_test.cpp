// The observatory map: the world-to-map mapping from its reference points, the heading
// indicators, coincident reference points, the face's unfocus, and the shown flag through the
// save system.
#include "game/scenefx/observatory/ObservatoryMapMarker.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider.h"
#include "game/camera/Face.h"
#include "game/scenefx/observatory/ObservatoryTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::Vector3;

// World: origin (10, 0, 10), axis 1 four units along +x, axis 2 three units along +z.
// Map: origin at (0, 0, 0), axis 1 two units up, axis 2 one unit along +x.
const Vector3 kA0{10, 0, 10};
const Vector3 kA1{14, 0, 10};
const Vector3 kA2{10, 0, 13};
const Vector3 kB0{0, 0, 0};
const Vector3 kB1{0, 2, 0};
const Vector3 kB2{1, 0, 0};

class ObservatoryMapMarkerTest : public testing::ObservatoryTest {
 protected:
  void SetUp() override {
    ObservatoryTest::SetUp();
    MakeObservatory();
    node_ = Node("A", {0, 0, 0});
    MakeRig(node_);
    // The rig stays put where a test sets it: its object is inactive, so it never starts.
    rig_->GetGameObject()->SetActive(false);
    face_ = engine::GameObject::CreateIn(game_scene_, "MapFace")->AddComponent<Face>();
    map_ = MakeMap("Map", kA1);
  }

  engine::Transform* Point(const std::string& name, const Vector3& at) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    object->GetTransform()->SetPosition(at);
    return object->GetTransform();
  }

  ObservatoryMapMarker* MakeMap(const std::string& name, const Vector3& world_axis1,
                                const Vector3& world_axis2 = kA2) {
    engine::GameObject* object = engine::GameObject::CreateIn(game_scene_, name);
    auto* map = object->AddComponent<ObservatoryMapMarker>();
    marker_ = Point(name + "Marker", {-5, -5, -5});
    map->SetMarker(marker_);
    for (int i = 0; i < 4; ++i) indicators_[i] = Point(name + "Heading" + std::to_string(i), {});
    map->SetHeadingIndicators(indicators_[0], indicators_[1], indicators_[2], indicators_[3]);
    map->SetMapPoints(Point(name + "B0", kB0), Point(name + "B1", kB1), Point(name + "B2", kB2));
    map->SetWorldPoints(Point(name + "A0", kA0), Point(name + "A1", world_axis1),
                        Point(name + "A2", world_axis2));
    map->SetFace(face_);
    map->SetRig(rig_);
    return map;
  }

  void PutRig(const Vector3& at, int heading = 0) {
    rig_->GetTransform()->SetPosition(at);
    rig_->Begin(node_, heading);  // not started: only the node and heading are taken
    rig_->GetTransform()->SetPosition(at);
  }

  bool Shown(int heading) const { return indicators_[heading]->GetGameObject()->ActiveSelf(); }
  bool MarkerShown() const { return marker_->GetGameObject()->ActiveSelf(); }

  GizmoPath* node_ = nullptr;
  Face* face_ = nullptr;
  ObservatoryMapMarker* map_ = nullptr;
  engine::Transform* marker_ = nullptr;
  engine::Transform* indicators_[4] = {};
};

TEST_F(ObservatoryMapMarkerTest, TheReferencePointsMapExactlyAndOthersFollowTheAxes) {
  Step();
  EXPECT_FALSE(MarkerShown());  // hidden at start
  struct Case {
    Vector3 rig;
    Vector3 marker;
  };
  const Case cases[] = {
      {kA0, kB0},
      {kA1, kB1},
      {kA2, kB2},
      {{12, 5, 11.5f}, {0.5f, 1, 0}},  // height off the world plane does not count
      {{6, 0, 10}, {0, -2, 0}},
  };
  for (const Case& c : cases) {
    PutRig(c.rig);
    map_->Show();
    EXPECT_TRUE(MarkerShown());
    EXPECT_LT((marker_->Position() - c.marker).Magnitude(), 1e-6f) << c.rig.x << ", " << c.rig.z;
  }
}

TEST_F(ObservatoryMapMarkerTest, OnlyTheIndicatorOfTheRigsHeadingIsShown) {
  Step();
  for (int heading = 0; heading < 4; ++heading) {
    PutRig(kA0, heading);
    map_->UpdatePlacement();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Shown(i), i == heading) << heading << " " << i;
  }
}

TEST_F(ObservatoryMapMarkerTest, AWorldAxisPointOnTheOriginIsAnErrorAndLeavesTheMarkerUnplaced) {
  engine::LogCapture& log = Logged();
  engine::DestroyImmediate(map_->GetGameObject());
  struct Case {
    Vector3 axis1;
    Vector3 axis2;
  };
  int n = 0;
  for (const Case& c : {Case{kA0, kA2}, Case{kA1, kA0}}) {
    ObservatoryMapMarker* map = MakeMap("Coincident" + std::to_string(n++), c.axis1, c.axis2);
    Step();
    EXPECT_FALSE(map->HasMapping());
    EXPECT_TRUE(log.Contains(LogLevel::kError, "lies on the world origin"));
    PutRig(kA1, 2);
    map->Show();
    EXPECT_EQ(marker_->Position(), Vector3(-5, -5, -5));
    EXPECT_TRUE(std::isfinite(marker_->Position().x));
    EXPECT_TRUE(Shown(2));  // the heading is still shown
  }
}

TEST_F(ObservatoryMapMarkerTest, LeavingTheFaceMovesTheMarkerAndADestroyedMapLeavesNoHandler) {
  Step();
  map_->Show();
  PutRig(kA2, 3);
  face_->Focus();
  face_->Unfocus();
  EXPECT_LT((marker_->Position() - kB2).Magnitude(), 1e-6f);
  EXPECT_TRUE(Shown(3));
  engine::DestroyImmediate(map_->GetGameObject());
  EXPECT_FALSE(face_->OnUnfocused.HasHandlers());
  face_->Focus();
  face_->Unfocus();
}

TEST_F(ObservatoryMapMarkerTest, TheShownFlagRoundTripsThroughTheSaveSystem) {
  Step();
  std::string hidden = SavedGameScene();
  PutRig(kA1, 1);
  map_->Show();
  std::string shown = SavedGameScene();
  marker_->SetPosition({-5, -5, -5});
  LoadGameScene(hidden);
  EXPECT_FALSE(MarkerShown());
  LoadGameScene(shown);
  EXPECT_TRUE(MarkerShown());
  EXPECT_LT((marker_->Position() - kB1).Magnitude(), 1e-6f);  // placed again by the load
  EXPECT_TRUE(Shown(1));

  // Restored before its first frame, the map keeps the marker shown.
  engine::DestroyImmediate(map_->GetGameObject());
  map_ = MakeMap("Map", kA1);
  LoadGameScene(shown);
  Step();
  EXPECT_TRUE(MarkerShown());
  EXPECT_LT((marker_->Position() - kB1).Magnitude(), 1e-6f);
}

}  // namespace
}  // namespace cindral
