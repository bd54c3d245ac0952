// The cross-scene event, camera mask and path nodes through a level graph, and ActiveToggle.
#include "game/scenefx/nodes/SendCrossSceneEventNode.h"

#include <gtest/gtest.h>

#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "game/mechanisms/path/PathFollower.h"
#include "game/mechanisms/path/PathSliderNetwork.h"
#include "game/mechanisms/path/PathSliderPoint.h"
#include "game/nodes/CrossSceneEventManager.h"
#include "game/scenefx/nodes/SceneFxNodesTestSupport.h"
#include "game/scenefx/scene/ActiveToggle.h"

namespace cindral {
namespace {

// Adds nothing to the shared fixture; it gives these tests their own suite name.
class SceneNodesTest : public testing::SceneFxNodesTest {};

TEST_F(SceneNodesTest, AnEventSentTwiceIsRecordedAndDeliveredOnce) {
  CrossSceneEventManager* manager = CrossSceneEventManager::Instance();
  ASSERT_NE(manager, nullptr);
  int sent = 0;
  // Counts deliveries, so the second send below must not reach the handler: sent stays at 1 and a
  // single record is kept.
  manager->EventSent.Add([&sent](engine::Object*, const CrossSceneEventManager::EventNameArgs& a) {
    EXPECT_EQ(a.event_name, "BellRung");
    ++sent;
  });
  Graph().send_event.In("BellRung");
  Graph().send_event.In("BellRung");
  EXPECT_EQ(sent, 1);
  EXPECT_TRUE(manager->HasFired("BellRung"));
  EXPECT_EQ(manager->Records().size(), 1u);
  EXPECT_TRUE(Graph().send_event.Out());
}

TEST_F(SceneNodesTest, TheMaskNodeSwitchesOnlyTheNamedLayersBit) {
  // Layer 9 owns bit 1 << 9, which is 0x200, and the table below is built on that.
  engine::LayerMask::SetLayerName(9, "Portal");
  struct Case {
    int mask;
    const char* layer;
    bool enabled;
    int expected;
  };
  // Each row is start mask, layer, switch and expected mask. Enabling Portal on 0x1 gives 0x1 |
  // 0x200 = 0x201, and disabling it on 0x201 gives 0x1 again. The last row starts with all bits
  // set and must lose only 0x200.
  const Case cases[] = {
      {0x1, "Portal", true, 0x201},    {0x201, "Portal", true, 0x201},  // already set
      {0x201, "Portal", false, 0x1},   {0x1, "Portal", false, 0x1},     // already clear
      {0x1, "NoSuchLayer", true, 0x1},                                  // names no layer
      {-1, "Portal", false, ~0x200},
  };
  for (const Case& c : cases) {
    camera_->SetCullingMask(c.mask);
    Graph().culling_mask.In(camera_, c.layer, c.enabled);
    EXPECT_EQ(camera_->CullingMask(), c.expected) << c.mask << c.layer << c.enabled;
  }
  // There is no result to compare; the call passes by returning.
  Graph().culling_mask.In(nullptr, "Portal", true);  // no camera: nothing
}

TEST_F(SceneNodesTest, PathNodesSwitchLinksUseablePointsAndTracking) {
  auto* hub = engine::GameObject::CreateIn(game_scene_, "Hub")->AddComponent<PathSliderNetwork>();
  auto* spur = engine::GameObject::CreateIn(game_scene_, "Spur")->AddComponent<PathSliderPoint>();
  auto* body = engine::GameObject::CreateIn(game_scene_, "Body")->AddComponent<PathFollower>();
  // The link starts disabled, so the hub can turn up among the spur's neighbours only through the
  // node call below.
  hub->AddLink(spur).enabled = false;
  Step();
  // The null entry and the spur, which was given no network of its own, must not stop the hub's
  // link from being enabled.
  Graph().path_point.In({hub->GetGameObject(), nullptr, spur->GetGameObject()}, 0, true);
  ASSERT_EQ(spur->Neighbours().size(), 1u);
  EXPECT_EQ(spur->Neighbours()[0].Get(), hub);
  // Disabling the link takes the hub out of the spur's neighbours again.
  Graph().path_point.In({hub->GetGameObject()}, 0, false);
  EXPECT_TRUE(spur->Neighbours().empty());

  // The lists here and in the tracking call mix a point with a follower; each node must act on its
  // own kind and pass over the other.
  Graph().point_useable.In({spur->GetGameObject(), body->GetGameObject()}, false);
  EXPECT_FALSE(spur->Useable());
  Graph().tracking.In({body->GetGameObject(), spur->GetGameObject()}, true);
  EXPECT_TRUE(body->Driven());
  Graph().tracking.In({body->GetGameObject()}, false);
  EXPECT_FALSE(body->Driven());
}

TEST_F(SceneNodesTest, ActiveToggleShowsAndHidesItsOwnObjectByMessage) {
  engine::GameObject* lamp = engine::GameObject::CreateIn(game_scene_, "Lamp");
  lamp->AddComponent<ActiveToggle>();
  // The message reaches the component by its method name, with the argument wrapped in a Variant.
  lamp->SendMessage("SetActive", engine::Variant(false));
  EXPECT_FALSE(lamp->ActiveSelf());
  // The lamp is inactive by now, so this also shows that the toggle can still be fetched and can
  // bring its own object back.
  lamp->GetComponent<ActiveToggle>()->SetActive(true);
  EXPECT_TRUE(lamp->ActiveSelf());
}

}  // namespace
}  // namespace cindral
