// The faces a player reaches by touch, over a small house of faces:
//   Hall (the first face)
//   +- Study (a child face)          +- Lens: the Study's eyepiece view
//   |  +- Drawer (a child, picked by its link only)
//   +- Cellar (a child without a collider: it cannot be picked)
//   Attic: its parent is the Hall, but no face lists it (only a graph's move gets there)
#include "game/camera/FaceReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "game/camera/CameraTestSupport.h"
#include "game/camera/Face.h"
#include "game/camera/FaceLink.h"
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
    link->AddComponent<engine::BoxCollider>();
    link->AddComponent<FaceLink>();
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

}  // namespace
}  // namespace cindral
