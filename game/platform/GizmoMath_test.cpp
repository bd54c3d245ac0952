// The gizmo circle and its angle helper, and the value event relay beside them.
#include "game/platform/GizmoMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Near_test.h"
#include "engine/render/Gizmos.h"
#include "engine/render/GraphicsLog.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/platform/ValueEventRelay.h"

namespace cindral {
namespace {

using engine::GraphicsCommand;
using engine::GraphicsCommandKind;
using engine::Vector2;
using engine::Vector3;
using engine::math_test::Near;

// Each test starts in a new scene with the editor platform set, and checks drawing through the
// gizmo commands kept in the graphics log.
class GizmoMathTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GetWorld().MutableSettings().platform = "OSXEditor";  // gizmos exist in the editor only
    MakeScene();
    Step();
  }
  std::vector<const GraphicsCommand*> Gizmos() {
    return engine::GraphicsLog::Current()->OfKind(GraphicsCommandKind::kGizmo);
  }
};

TEST_F(GizmoMathTest, AngleDegreesCountsFromPlusYAndStaysInItsRange) {
  struct Case {
    Vector2 v;
    float degrees;
  };
  // The fifth case sits just below -X: atan2 gives about -180 + 5.7e-5 degrees, and the shift by
  // 90 brings it to the low end of the range, while exact -X gives the high end, 90.
  const Case cases[] = {{{0, 1}, 0.0f},
                        {{1, 0}, -90.0f},
                        {{-1, 0}, 90.0f},
                        {{0, -1}, -180.0f},
                        {{-1, -1e-6f}, -270.0f + 5.7e-5f},
                        {{1, 1}, -45.0f}};
  for (const Case& c : cases) EXPECT_NEAR(GizmoMath::AngleDegrees(c.v), c.degrees, 1e-3f);
  // Checks the range in 48 directions, 7.5 degrees apart. The one at 180 degrees falls on the
  // jump, where rounding of the sine decides between about 90 and about -270, and the bounds
  // accept both.
  for (float a = 0.0f; a < 360.0f; a += 7.5f) {
    float r = a * 0.017453292f;
    float d = GizmoMath::AngleDegrees(Vector2(std::cos(r), std::sin(r)));
    EXPECT_GE(d, -270.0f);  // above it in exact arithmetic; float rounding may land on it
    EXPECT_LE(d, 90.0f);
  }
}

TEST_F(GizmoMathTest, TheDefaultCircleIsFiftySegmentsOfAUnitCircleAroundACube) {
  engine::GameObject* object = engine::GameObject::Create("Marker");
  object->GetTransform()->SetPosition(Vector3(1, 2, 3));
  auto* gizmo = object->AddComponent<GizmoMath>();
  // Differs from the component's white, so the last check can tell a restored colour from one left
  // behind by the drawing.
  engine::Gizmos::SetColor(engine::Color::Green());
  gizmo->OnDrawGizmos();
  auto drawn = Gizmos();
  // One cube, drawn first, and 50 lines.
  ASSERT_EQ(drawn.size(), 51u);
  EXPECT_EQ(drawn[0]->mode, engine::Gizmos::kCube);
  EXPECT_TRUE(Near(drawn[0]->vertices[0], Vector3(1, 2, 3)));
  for (size_t i = 1; i < drawn.size(); ++i) {
    EXPECT_EQ(drawn[i]->mode, engine::Gizmos::kLine);
    EXPECT_EQ(drawn[i]->color, engine::Color::White());
    // Ends one radius from the centre and level with it put the whole circle in the XZ plane.
    for (const Vector3& end : drawn[i]->vertices) {
      EXPECT_NEAR((end - Vector3(1, 2, 3)).Magnitude(), 1.0f, 1e-5f);
      EXPECT_NEAR(end.y, 2.0f, 1e-5f);
    }
  }
  // From local +Z toward -X, closing where it began.
  EXPECT_TRUE(Near(drawn[1]->vertices[0], Vector3(1, 2, 4)));
  EXPECT_LT(drawn[1]->vertices[1].x, 1.0f);
  // The last end is computed at 360 degrees, not copied from the start point, hence the wider
  // tolerance.
  EXPECT_TRUE(Near(drawn[50]->vertices[1], Vector3(1, 2, 4), 1e-4f));
  EXPECT_EQ(engine::Gizmos::Color(), engine::Color::Green());  // put back
}

TEST_F(GizmoMathTest, TheCircleFollowsTheTransformAndNoSegmentsDrawOnlyTheCube) {
  engine::GameObject* object = engine::GameObject::Create("Turned");
  object->GetTransform()->SetLocalScale(Vector3(2, 2, 2));
  object->GetTransform()->SetRotation(engine::Quaternion::Euler(90, 0, 0));
  GizmoMath::DrawCircle(*object->GetTransform(), 4, 1.0f, engine::Color::Red());
  auto drawn = Gizmos();
  ASSERT_EQ(drawn.size(), 5u);
  // Local +Z turned by 90 degrees about X, scaled by 2.
  EXPECT_TRUE(Near(drawn[1]->vertices[0], Vector3(0, -2, 0), 1e-4f));
  // The first of 4 segments ends at 90 degrees, which is local -X. Turning about X leaves that
  // axis where it is, and the scale doubles its length.
  EXPECT_TRUE(Near(drawn[1]->vertices[1], Vector3(-2, 0, 0), 1e-4f));
  EXPECT_EQ(drawn[1]->color, engine::Color::Red());
  engine::GraphicsLog::Current()->Clear();
  // The segment loop counts up from 1, so neither 0 nor -3 enters it and each call leaves one
  // cube.
  for (int segments : {0, -3}) {
    GizmoMath::DrawCircle(*object->GetTransform(), segments, 1.0f, engine::Color::Red());
  }
  // The earlier result was read before the log was cleared, so it is fetched again.
  drawn = Gizmos();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0]->mode, engine::Gizmos::kCube);
  EXPECT_EQ(drawn[1]->mode, engine::Gizmos::kCube);
}

TEST_F(GizmoMathTest, TheRelayRaisesItsValueToItsHandlersOnly) {
  auto* relay = engine::GameObject::Create("Relay")->AddComponent<ValueEventRelay>();
  relay->Raise(relay);  // no handlers: nothing happens
  engine::GameObject* value = engine::GameObject::Create("Value");
  std::vector<engine::Object*> seen;
  auto subscription =
      relay->Raised.Add([&](engine::Object* sender, const ValueEventRelay::ValueEventArgs& args) {
        EXPECT_EQ(sender, relay);
        seen.push_back(args.Value());
      });
  relay->Raise(value);
  // Null is a value like the others here: the handler still runs and records it.
  relay->Raise(nullptr);
  EXPECT_EQ(seen, (std::vector<engine::Object*>{value, nullptr}));
  subscription.Remove();
  // With the subscription removed, the count stays at 2.
  relay->Raise(value);
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace
}  // namespace cindral
