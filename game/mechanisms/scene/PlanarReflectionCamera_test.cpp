// The planar mirror: when a viewer gets a reflection, one render a frame however many
// receivers ask, the mirrored camera, and receivers that would reflect themselves.
#include "game/mechanisms/scene/PlanarReflectionCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Mesh.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"
#include "game/mechanisms/scene/PlanarReflectionReceiver.h"

namespace cindral {
namespace {

using engine::Vector3;

// The one layer the mirror draws; receivers are put on layer 0 unless a test asks otherwise, so
// they stay out of the reflection.
constexpr int kReflectedLayer = 4;

class PlanarReflectionTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    // Two opposite corners are enough to span a box from -0.5 to 0.5 on each axis.
    cube_.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    // The tests also call Render directly, when no camera is drawing; the mirror then falls back
    // on the main camera, which the tag makes this one.
    eye->SetTag("MainCamera");
    eye->GetTransform()->SetPosition({0, 5, -10});
    eye->GetTransform()->SetRotation(engine::Quaternion::Euler(20, 0, 0));
    camera_ = eye->AddComponent<engine::Camera>();
    engine::GameObject* mirror = engine::GameObject::Create("Mirror");
    mirror_ = mirror->AddComponent<PlanarReflectionCamera>();
    mirror_->SetCullingMask(1 << kReflectedLayer);
    mirror_->SetTextureSize(64, 64);
  }

  // A reflective box in front of the camera with its own material.
  PlanarReflectionReceiver* MakeReceiver(const Vector3& position, int layer = 0) {
    // The fixture owns the materials. Each is allocated separately, so its address stays valid
    // when the vector grows, and its index follows the order in which receivers were made.
    materials_.push_back(std::make_unique<engine::Material>());
    engine::GameObject* object = engine::GameObject::Create("Reflective");
    object->SetLayer(layer);
    object->GetTransform()->SetPosition(position);
    object->AddComponent<engine::MeshFilter>()->SetSharedMesh(&cube_);
    object->AddComponent<engine::MeshRenderer>();
    auto* receiver = object->AddComponent<PlanarReflectionReceiver>();
    receiver->SetMaterials({engine::Ref<engine::Material>(materials_.back().get())});
    receiver->SetMirror(mirror_);
    return receiver;
  }

  engine::Texture* ShownBy(size_t index) const {
    return materials_[index]->GetTexture(PlanarReflectionReceiver::kTextureProperty);
  }
  // Counts the logged camera draws by name, which keeps the viewer's own draw out of the number.
  int ReflectionRenders() const {
    int n = 0;
    for (const engine::GraphicsCommand* c :
         engine::GraphicsLog::Current()->OfKind(engine::GraphicsCommandKind::kCameraRender))
      if (c->camera == PlanarReflectionCamera::kCameraObjectName) ++n;
    return n;
  }

  engine::Mesh cube_{"Cube"};
  engine::Camera* camera_ = nullptr;
  PlanarReflectionCamera* mirror_ = nullptr;
  std::vector<std::unique_ptr<engine::Material>> materials_;
};

TEST_F(PlanarReflectionTest, TheViewerMustBeAboveThePlaneAndWithinTheMaximumDistance) {
  struct Case {
    float height;
    bool reflected;
  };
  // The mirror lies at the origin, so the height is the distance that counts. At height 10 the
  // viewer is about 14.1 away in a straight line and still gets a reflection; the limit itself is
  // included, 0 is not.
  mirror_->SetMaxDistance(10.0f);
  for (Case c : {Case{0.0f, false}, Case{-1.0f, false}, Case{10.0f, true}, Case{10.5f, false},
                 Case{3.0f, true}}) {
    SCOPED_TRACE(c.height);
    camera_->GetTransform()->SetPosition({0, c.height, -10});
    // Time has to move on between cases, or Render would return the texture already drawn for the
    // previous one.
    Step();
    EXPECT_EQ(mirror_->Render() != nullptr, c.reflected);
  }
}

TEST_F(PlanarReflectionTest, ReceiversSharingAMirrorCauseOneRenderAFrame) {
  MakeReceiver({-1, 0, 0});
  MakeReceiver({1, 0, 0});
  Step();
  // The first receiver to ask causes the draw, and the second is given the same texture.
  EXPECT_EQ(ReflectionRenders(), 1);
  EXPECT_EQ(mirror_->RenderCount(), 1);
  ASSERT_NE(ShownBy(0), nullptr);
  EXPECT_EQ(ShownBy(0), ShownBy(1));
  EXPECT_EQ(ShownBy(0), mirror_->CachedTexture());
  Step();
  EXPECT_EQ(mirror_->RenderCount(), 2);
  EXPECT_EQ(ShownBy(0), mirror_->CachedTexture());  // the same pooled texture again
}

TEST_F(PlanarReflectionTest, TheReflectionCameraMirrorsTheViewerAndOnlyRendersOnRequest) {
  MakeReceiver({0, 0, 0});
  // The receiver's request during this step is what creates and poses the reflection camera.
  Step();
  engine::Camera* reflection = mirror_->GetReflectionCamera();
  ASSERT_NE(reflection, nullptr);
  // The camera stays disabled, so it draws only through the mirror's explicit call.
  EXPECT_FALSE(reflection->Enabled());
  EXPECT_EQ(reflection->GetTransform()->Parent(), mirror_->GetTransform());
  Vector3 p = reflection->GetTransform()->Position();
  EXPECT_NEAR(p.x, 0.0f, 1e-4f);
  // Mirrored in the plane y = 0, the viewer's height of 5 becomes -5 while x and z stay the same.
  EXPECT_NEAR(p.y, -5.0f, 1e-4f);
  EXPECT_NEAR(p.z, -10.0f, 1e-4f);
  Vector3 f = reflection->GetTransform()->Forward();
  Vector3 viewer = camera_->GetTransform()->Forward();
  // The viewer is pitched by 20 degrees; its reflection is pitched by as much the other way and
  // still looks along z in the same direction.
  EXPECT_NEAR(f.y, -viewer.y, 1e-4f);
  EXPECT_NEAR(f.z, viewer.z, 1e-4f);
  EXPECT_EQ(reflection->CullingMask(), 1 << kReflectedLayer);
  EXPECT_EQ(reflection->BackgroundColor(), engine::Color(0, 0, 0, 1));
  EXPECT_EQ(reflection->TargetTexture(), mirror_->CachedTexture());
}

TEST_F(PlanarReflectionTest, TheTextureIsReplacedOnlyWhenItsSizeChanges) {
  MakeReceiver({0, 0, 0});
  Step();
  engine::RenderTexture* first = mirror_->CachedTexture();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Width(), 64);
  Step();
  EXPECT_EQ(mirror_->CachedTexture(), first);
  // Both sides change here, though a difference in either one is enough for the mirror to replace
  // its texture.
  mirror_->SetTextureSize(32, 16);
  Step();
  ASSERT_NE(mirror_->CachedTexture(), nullptr);
  EXPECT_EQ(mirror_->CachedTexture()->Width(), 32);
  EXPECT_EQ(mirror_->CachedTexture()->Height(), 16);
}

TEST_F(PlanarReflectionTest, AReceiverOnAReflectedLayerLogsAndSetsNothing) {
  MakeReceiver({0, 0, 0}, kReflectedLayer);
  // A mask of -1 has every bit set, so the viewer does draw the box's layer, and the missing
  // reflection comes from the receiver's refusal, not from the box being skipped.
  camera_->SetCullingMask(-1);
  Step();
  // The receiver meets the same conflict in a second frame, and the error count below must still
  // be 1.
  Step();
  EXPECT_EQ(ShownBy(0), nullptr);
  EXPECT_EQ(mirror_->RenderCount(), 0);
  EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 1);
  EXPECT_TRUE(Logged().Contains(engine::LogLevel::kError, "would reflect itself"));
}

TEST_F(PlanarReflectionTest, ADisabledMirrorOrOneWithoutViewerGivesNothing) {
  MakeReceiver({0, 0, 0});
  mirror_->SetReflectionEnabled(false);
  Step();
  // With the mirror disabled, Render returns null before it creates a camera or a texture.
  EXPECT_EQ(ShownBy(0), nullptr);
  EXPECT_EQ(ReflectionRenders(), 0);
  // The mirror is on again and has drawn nothing in this test, so a null result can only come from
  // the lack of a viewer.
  mirror_->SetReflectionEnabled(true);
  camera_->SetEnabled(false);
  Step();
  EXPECT_EQ(mirror_->Render(), nullptr);  // no camera rendering and no main camera
}

}  // namespace
}  // namespace cindral
