// The faces a player reaches by touch, over a small house of faces:
//   Hall (the first face)
//   +- Study (a child face)          +- Lens: the Study's eyepiece view
//   |  +- Drawer (a child, picked by its link only, which the study's view shows)
//   +- Cellar (a child without a collider: it cannot be picked)
//   Attic: its parent is the Hall, but no face lists it (only a graph's move gets there)
#include "game/camera/FaceReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/EngineTest.h"
#include "game/camera/CameraLimitsPitch.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/Face.h"
#include "game/camera/FaceLink.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/playeraids/GogglesReactiveBase.h"

namespace cindral {
namespace {

using engine::GameObject;

class FaceReachTest : public testing::CameraTest {
 protected:
  void SetUp() override {
    CameraTest::SetUp();
    hall_ = MakeFace("Hall", {0, 0, 0}, {0, 0, -10});
    study_ = MakeFace("Study", {-3, 0, 0}, {0, 0, -4});
    attic_ = MakeFace("Attic", {0, 5, 0}, {0, 0, -4});
    // The drawer's only collider is its link's, placed in the study's view.
    GameObject* drawer = GameObject::CreateIn(scene_, "Drawer");
    GameObject* link = GameObject::Create("DrawerLink", drawer->GetTransform());
    link->GetTransform()->SetPosition({-3, 0, 0});
    link->AddComponent<engine::BoxCollider>();
    link->AddComponent<FaceLink>();
    // Its view looks along +z, as the others do: a face without one cannot be picked.
    GameObject* drawer_view = GameObject::Create("DrawerView", drawer->GetTransform());
    drawer_view->GetTransform()->SetPosition({-3, 0, -2});
    drawer_view->AddComponent<engine::Camera>()->SetEnabled(false);
    drawer_view->AddComponent<CameraLimitsPitch>();
    drawer_ = drawer->AddComponent<Face>();
    cellar_ = GameObject::CreateIn(scene_, "Cellar")->AddComponent<Face>();
    GameObject* lens = GameObject::CreateIn(scene_, "Lens");
    lens_ = lens->AddComponent<Face>();
    lens->AddComponent<GogglesReactiveBase>()->SetNormalFace(study_);
    hall_->ChildFaces().push_back(study_->GetTransform());
    hall_->ChildFaces().push_back(cellar_->GetTransform());
    study_->ChildFaces().push_back(drawer_->GetTransform());
    for (Face* face : {study_, cellar_, attic_}) face->SetParentFace(hall_);
    drawer_->SetParentFace(study_);
    lens_->SetParentFace(study_);
    hall_->SetParentFace(nullptr);
    Step();
  }

  static std::vector<std::string> Names(const std::vector<Face*>& faces) {
    std::vector<std::string> names;
    for (const Face* face : faces) names.push_back(face->GetGameObject()->Name());
    return names;
  }

  Face* hall_ = nullptr;
  Face* study_ = nullptr;
  Face* drawer_ = nullptr;
  Face* cellar_ = nullptr;
  Face* attic_ = nullptr;
  Face* lens_ = nullptr;
};

TEST_F(FaceReachTest, ChildFacesWithAColliderParentsAndEyepieceViewsAreReached) {
  std::vector<std::string> reached = Names(FacesReachedByTouch({hall_}));
  EXPECT_EQ(reached, (std::vector<std::string>{"Hall", "Study", "Drawer", "Lens"}));
  // Locks are not read: the answer does not change while a graph keeps a face locked.
  drawer_->Lock();
  EXPECT_EQ(Names(FacesReachedByTouch({hall_})), reached);
}

TEST_F(FaceReachTest, AFaceOnlyAGraphMovesToReachesItsParentButIsNotReachedFromIt) {
  std::vector<Face*> from_attic = FacesReachedByTouch({attic_});
  EXPECT_EQ(Names(from_attic),
            (std::vector<std::string>{"Attic", "Hall", "Study", "Drawer", "Lens"}));
  std::vector<Face*> from_hall = FacesReachedByTouch({hall_, nullptr});
  EXPECT_EQ(std::count(from_hall.begin(), from_hall.end(), attic_), 0);
}

TEST_F(FaceReachTest, AnObjectStandsOnItsOwnFaceAListingFaceOrOneThatTakesEveryObject) {
  GameObject* key = GameObject::CreateIn(scene_, "Key");
  GameObject* coin = GameObject::CreateIn(scene_, "Coin");
  const std::vector<Face*> reached = FacesReachedByTouch({hall_});
  EXPECT_EQ(FaceHolding(reached, *key), nullptr);
  drawer_->PuzzleObjects().emplace_back(key->GetTransform());
  EXPECT_EQ(FaceHolding(reached, *key), drawer_);
  EXPECT_EQ(FaceHolding(reached, *study_->GetGameObject()), study_);
  // On a face no touch reaches it stands nowhere the player can get to.
  attic_->PuzzleObjects().emplace_back(coin->GetTransform());
  EXPECT_EQ(FaceHolding(reached, *coin), nullptr);
  EXPECT_EQ(FaceHolding(reached, *attic_->GetGameObject()), nullptr);
  lens_->SetContainsAll(true);
  EXPECT_EQ(FaceHolding(reached, *coin), lens_);
}

// --- The same read from a scene as written (not woken): children picked where the view shows
// them, parents gone back to, eyepiece views, faces the level's steps move to; and which face
// shows an object.

// A face at x along the row, its view 10 in front, its collider a 2 by 2 plate.
std::string FaceText(const std::string& name, float x, const std::string& fields,
                     const std::string& children = "", const std::string& components = "") {
  return "{\"name\": \"" + name + "\", \"transform\": {\"position\": [" + std::to_string(x) +
         ", 0, 10]}, \"components\": [{\"type\": \"BoxCollider\", \"fields\": {\"size\": [2, 2, "
         "0.2]}}, {\"type\": \"Face\", \"fields\": {" +
         fields + "}}" + components + "], \"children\": [{\"name\": \"" + name +
         "View\", \"transform\": {\"position\": [0, 0, -10]}, \"components\": [{\"type\": "
         "\"Camera\", \"enabled\": false}, {\"type\": \"CameraLimitsFixed\"}]}" +
         children + "]}";
}

std::string ItemText(const std::string& name, float x, float y) {
  return "{\"name\": \"" + name + "\", \"transform\": {\"position\": [" + std::to_string(x) + ", " +
         std::to_string(y) + ", 9.5]}, \"components\": [{\"type\": \"BoxCollider\"}]}";
}

// First shows Near (beside it) and, by its link, Linked (far off to the side); Hidden stands
// where First's view does not reach. Moved is reached only by a step, and its parent Above by
// going back from it. Eyepiece is Near's eyepiece view.
const std::string& SceneText() {
  static const std::string text =
      "{\"objects\": [" +
      FaceText("First", 0,
               "\"Locked\": false, \"ChildFaces\": [\"/Near#Transform\", \"/Hidden#Transform\", "
               "\"/Linked#Transform\"]") +
      ", " + FaceText("Near", 2, "\"PuzzleObjects\": [\"/OnNear#Transform\"]") + ", " +
      FaceText("Hidden", 100, "\"ContainsAll\": true") + ", " +
      FaceText("Linked", 200, "\"ContainsAll\": true",
               ", {\"name\": \"LinkedLink\", \"transform\": {\"position\": [-199, 1, 0]}, "
               "\"components\": [{\"type\": \"BoxCollider\"}, {\"type\": \"FaceLink\"}]}") +
      ", " + FaceText("Moved", 300, "\"ContainsAll\": true, \"ParentFace\": \"/Above#Face\"") +
      ", " + FaceText("Above", 400, "\"ContainsAll\": true") + ", " +
      FaceText("Apart", 500, "\"ContainsAll\": true") + ", " +
      FaceText(
          "Eyepiece", 600, "\"ContainsAll\": true", "",
          ", {\"type\": \"GogglesReactiveBase\", \"fields\": {\"normalFace\": \"/Near#Face\"}}") +
      ", " + ItemText("OnNear", 2, 0.2f) + ", " + ItemText("NotListed", 2, -0.2f) + ", " +
      ItemText("OnHidden", 100, 0) + ", " + ItemText("OnAbove", 400, 0) + ", " +
      ItemText("BehindFirst", 0, -20) + "]}";
  return text;
}

class WrittenFaceReachTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    RegisterGameTypes(engine::TypeRegistry::Global());
    EngineTest::SetUp();
    scene_ = GetWorld().Scenes().CreateEditingScene("Reach");
    ASSERT_TRUE(engine::SceneFile::BuildFromText(*scene_, SceneText(), "reach.scene.json"));
  }
  void TearDown() override {
    GetWorld().Scenes().CloseEditingScene(scene_);
    EngineTest::TearDown();
  }
  engine::GameObject* Object(const std::string& name) const {
    for (const auto& root : scene_->Roots())
      if (root->Name() == name) return root.get();
    return nullptr;
  }
  Face* FaceOf(const std::string& name) const {
    engine::GameObject* object = Object(name);
    return object != nullptr ? object->GetComponent<Face>() : nullptr;
  }
  engine::Scene* scene_ = nullptr;
};

TEST_F(WrittenFaceReachTest, TheFacesAPlayerBringsTheCameraTo) {
  FaceReach reach({FaceOf("First"), FaceOf("Moved")}, scene_);
  struct Case {
    const char* face;
    bool reached;
  };
  const Case cases[] = {
      {"First", true},    {"Near", true},   // shown beside the first face
      {"Hidden", false},                    // a child the view does not show
      {"Linked", true},                     // by the link the view shows
      {"Moved", true},    {"Above", true},  // a step moves there; a pinch goes back from it
      {"Eyepiece", true},                   // the eyepiece switched on at Near
      {"Apart", false},
  };
  for (const Case& c : cases) EXPECT_EQ(reach.Reaches(FaceOf(c.face)), c.reached) << c.face;
}

TEST_F(WrittenFaceReachTest, AnObjectStandsOnTheReachedFaceThatHoldsAndShowsIt) {
  FaceReach reach({FaceOf("First"), FaceOf("Moved")}, scene_);
  struct Case {
    const char* object;
    const char* face;  // null: on no reached face
  };
  const Case cases[] = {
      {"OnNear", "Near"},        // one of its puzzle objects
      {"NotListed", nullptr},    // shown by Near, which does not hold it
      {"OnHidden", nullptr},     // on a face no one reaches
      {"OnAbove", "Above"},      // the face holds all it shows
      {"BehindFirst", nullptr},  // behind every view
  };
  for (const Case& c : cases) {
    Face* face = reach.FaceShowing(*Object(c.object));
    EXPECT_EQ(face != nullptr ? face->GetGameObject()->Name() : std::string("(none)"),
              c.face != nullptr ? c.face : "(none)")
        << c.object;
  }
}

// Without the step's face, what only the step reaches is not reached.
TEST_F(WrittenFaceReachTest, AFaceOnlyAStepMovesToIsReachedOnlyWithTheStep) {
  FaceReach reach({FaceOf("First")}, scene_);
  EXPECT_FALSE(reach.Reaches(FaceOf("Moved")));
  EXPECT_FALSE(reach.Reaches(FaceOf("Above")));
  EXPECT_TRUE(reach.Reaches(FaceOf("Linked")));
}

}  // namespace
}  // namespace cindral
