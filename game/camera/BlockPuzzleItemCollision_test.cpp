/*
 * Builds a screen of box colliders in front of a face and checks what the blocker options do to
 * its layer, children and colliders. One test asks the camera controller whether a double-tap move
 * may pass, and another drives the colliders through a face's focus events. The screen is built
 * inactive, so its options are in place when Awake reads them.
 */
#include "game/camera/BlockPuzzleItemCollision.h"

#include <gtest/gtest.h>

#include "game/camera/CameraTestSupport.h"

namespace cindral {
namespace {

using engine::GameObject;
using engine::Vector3;

class BlockPuzzleItemCollisionTest : public testing::CameraTest {
 protected:
  // A screen of colliders between the camera at z = -10 and a face at the origin. The
  // component wakes once its options are set.
  BlockPuzzleItemCollision* MakeBlocker(bool camera, bool only_camera, bool puzzle_items,
                                        Face* controlling = nullptr) {
    GameObject* object = GameObject::CreateIn(scene_, "Screen");
    object->SetActive(false);
    object->GetTransform()->SetPosition({0, 0, -5});
    object->AddComponent<engine::BoxCollider>()->SetSize({6, 6, 0.2f});
    auto* blocker = object->AddComponent<BlockPuzzleItemCollision>();
    blocker->SetCameraBlocking(camera, only_camera);
    blocker->SetBlocking(puzzle_items);
    blocker->SetControllingFace(controlling);
    object->SetActive(true);
    return blocker;
  }

  int BlockerLayer() const { return engine::LayerMask::NameToLayer(BlockerLayerName()); }
};

TEST_F(BlockPuzzleItemCollisionTest, ACameraBlockingCopySitsOnTheSourceOnTheBlockerLayer) {
  BlockPuzzleItemCollision* blocker = MakeBlocker(true, false, true);
  GameObject* source = blocker->GetGameObject();
  ASSERT_EQ(source->GetTransform()->ChildCount(), 1);
  GameObject* copy = source->GetTransform()->GetChild(0)->GetGameObject();
  EXPECT_EQ(copy->Layer(), BlockerLayer());
  // The source must keep its own layer, or it would no longer block touches there.
  EXPECT_EQ(source->Layer(), 0);
  EXPECT_EQ(copy->GetComponent<BlockPuzzleItemCollision>(), nullptr);
  // At -5 like the source; a copy that kept its local position would sit at -10.
  EXPECT_TRUE(Vector3::Distance(copy->GetTransform()->Position(), {0, 0, -5}) < 1e-5f);
  EXPECT_EQ(copy->Name().find("(Clone)"), std::string::npos);
  // One collider of the source and one of the copy.
  EXPECT_EQ(blocker->Colliders().size(), 2u);
}

TEST_F(BlockPuzzleItemCollisionTest, OnlyBlockingTheCameraMovesTheObjectItself) {
  BlockPuzzleItemCollision* blocker = MakeBlocker(true, true, false);
  EXPECT_EQ(blocker->GetGameObject()->Layer(), BlockerLayer());
  // The object itself went to the blocker layer, so no child copy is needed.
  EXPECT_EQ(blocker->GetTransform()->ChildCount(), 0);
}

TEST_F(BlockPuzzleItemCollisionTest, TheBlockerLayerStopsDoubleTapMoves) {
  Face* home = MakeFace("Home", {0, 0, -20}, {0, 0, -10});
  Face* face = MakeFace("Face", {0, 0, 0}, {0, 0, -3});
  Step();
  ASSERT_TRUE(controller_->SetCurrentFace(home->GetGameObject()));
  // The same move is allowed before the screen exists, so the refusal below is down to the
  // blocker.
  EXPECT_TRUE(driver_->TryDoubleTapZoom(face->ViewCamera()));
  MakeBlocker(true, true, false);
  EXPECT_FALSE(driver_->TryDoubleTapZoom(face->ViewCamera()));
}

TEST_F(BlockPuzzleItemCollisionTest, TheControllingFaceSwitchesEveryCollider) {
  Face* face = MakeFace("Face", {0, 0, 10}, {0, 0, -3});
  BlockPuzzleItemCollision* blocker = MakeBlocker(true, false, true, face);
  // Asserted first, because the loop below would pass on an empty list.
  ASSERT_EQ(blocker->Colliders().size(), 2u);
  auto enabled = [blocker](bool expected) {
    for (const auto& collider : blocker->Colliders())
      EXPECT_EQ(collider.Get()->Enabled(), expected);
  };
  // Off from the start, before the face has had any focus event.
  enabled(false);
  face->Focus();
  enabled(true);
  face->Unfocus();
  enabled(false);
}

}  // namespace
}  // namespace cindral
