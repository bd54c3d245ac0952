/*
 * Runs whole frames on a small scene and checks which renderers each camera sees, the order of the
 * callbacks, nested renders, image effect chains and leak reports. Watcher and Effect components
 * add a line to a shared list on each call, and tests compare that list with the expected
 * sequence. The fixture supplies a main camera at z -10 and unit cubes to place before it. Nothing
 * is noted until a Step or an explicit Render.
 */
#include "engine/render/RenderPipeline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/render/Graphics.h"
#include "engine/render/GraphicsLog.h"
#include "engine/render/ImageEffect.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/WillRenderObjectReceiver.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// Points to the running test's calls_ from SetUp to TearDown. It is a global because AddComponent
// creates the components without a way to hand them the list.
std::vector<std::string>* g_calls = nullptr;

// Notes every call it gets, with the camera rendering at the time.
class Watcher : public Behaviour, public WillRenderObjectReceiver, public CameraCallbacks {
 public:
  void OnWillRenderObject() override { Note("will"); }
  void OnPreCull() override { Note("cull"); }
  void OnPreRender() override { Note("pre"); }
  void OnPostRender() override { Note("post"); }
  std::function<void()> on_will;

 private:
  void Note(const char* what) {
    Camera* current = Camera::Current();
    g_calls->push_back(Str(GetGameObject()->Name(), ":", what, "@",
                           current != nullptr ? current->GetGameObject()->Name() : "none"));
    // Called after the entry is stored, so whatever the hook triggers is listed behind it, as in
    // "Glass:will@Main" before "Reflected:will@Mirror".
    if (on_will && std::string(what) == "will") on_will();
  }
};

// Logs its source and destination and, unless told otherwise, copies one to the other.
class Effect : public Behaviour, public ImageEffect {
 public:
  void OnRenderImage(RenderTexture* source, RenderTexture* destination) override {
    g_calls->push_back(Str(tag, ":", source != nullptr ? source->Name() : "null", "->",
                           destination != nullptr ? destination->Name() : "screen"));
    // Renamed only after the call is noted, so the entry shows the names the pipeline gave. The
    // destination is renamed only if it is a temporary, which lets the next effect show whose
    // output it reads and leaves the camera's own target its name.
    if (source != nullptr) source->SetName(Str(tag, "-in"));
    if (destination != nullptr && destination->IsTemporary())
      destination->SetName(Str(tag, "-out"));
    // The result is dropped on purpose, so this temporary is still held when the camera's render
    // ends.
    if (keep_temporary) RenderTexture::GetTemporary(8, 8);
    Graphics::Blit(source, destination);
  }
  std::string tag;
  bool keep_temporary = false;
};

class RenderPipelineTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Watcher>("RenderPipelineTest.Watcher");
    TypeRegistry::Global().Register<Effect>("RenderPipelineTest.Effect");
    g_calls = &calls_;
    MakeScene();
    // Two opposite corners are enough to give the mesh a unit box, and culling looks at nothing
    // but the box.
    cube_.SetVertices({{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}});
    camera_ = MakeCamera("Main", 0.0f);
  }
  void TearDown() override {
    // The base goes first, so that a component called during its teardown still finds a list to
    // write to.
    EngineTest::TearDown();
    g_calls = nullptr;
  }

  Camera* MakeCamera(const std::string& name, float depth) {
    GameObject* object = GameObject::Create(name);
    auto* camera = object->AddComponent<Camera>();
    camera->SetDepth(depth);
    object->GetTransform()->SetPosition(Vector3(0, 0, -10));  // looking down +z at the origin
    return camera;
  }

  // A unit cube at the position, on the layer, watched.
  GameObject* MakeCube(const std::string& name, const Vector3& position, int layer = 0) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform()->SetPosition(position);
    object->SetLayer(layer);
    object->AddComponent<MeshFilter>()->SetSharedMesh(&cube_);
    object->AddComponent<MeshRenderer>();
    object->AddComponent<Watcher>();
    return object;
  }

  std::vector<const GraphicsCommand*> Renders() {
    return GraphicsLog::Current()->OfKind(GraphicsCommandKind::kCameraRender);
  }

  std::vector<std::string> calls_;
  // One mesh for every cube; as a fixture member it outlives TearDown.
  Mesh cube_{"Cube"};
  Camera* camera_ = nullptr;
};

TEST_F(RenderPipelineTest, CullsByMaskFrustumAndDrawnState) {
  MakeCube("Seen", Vector3(0, 0, 0));
  // The camera stands at z -10 and looks towards +z, so a cube at z -20 is behind it.
  MakeCube("Behind", Vector3(0, 0, -20));
  MakeCube("FarLeft", Vector3(-100, 0, 0));
  MakeCube("Masked", Vector3(1, 0, 0), 5);
  MakeCube("Off", Vector3(0, 1, 0))->GetComponent<MeshRenderer>()->SetEnabled(false);
  // The box reaches from 989.8 to 990.8, so it crosses the plane and must still count as seen.
  GameObject* edge = MakeCube("Edge", Vector3(0, 0, 990.3f));  // straddles the far plane at 990
  // Every layer but 5, the one Masked is on.
  camera_->SetCullingMask(~(1 << 5));
  Step();
  auto renders = Renders();
  ASSERT_EQ(renders.size(), 1u);
  EXPECT_EQ(renders[0]->camera, "Main");
  EXPECT_EQ(renders[0]->drawn, (std::vector<std::string>{"Seen", "Edge"}));
  EXPECT_TRUE(edge->GetComponent<MeshRenderer>()->IsVisible());
  // The receivers run for seen renderers only, in the order these were attached.
  EXPECT_EQ(calls_, (std::vector<std::string>{"Seen:will@Main", "Edge:will@Main"}));
  EXPECT_EQ(Camera::Current(), nullptr);
}

TEST_F(RenderPipelineTest, CamerasRenderByDepthWithTheirCallbacksInOrder) {
  Camera* overlay = MakeCamera("Overlay", 5.0f);
  overlay->GetGameObject()->AddComponent<Watcher>();
  camera_->GetGameObject()->AddComponent<Watcher>();
  // Its depth of -1 would put it before Main, so any entry of its own would come first if being
  // disabled did not keep it out.
  Camera* back = MakeCamera("Back", -1.0f);
  back->SetEnabled(false);
  MakeCube("Box", Vector3());
  Step();
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"Main:cull@Main", "Box:will@Main", "Main:pre@Main",
                                      "Main:post@Main", "Overlay:cull@Overlay", "Box:will@Overlay",
                                      "Overlay:pre@Overlay", "Overlay:post@Overlay"}));
  calls_.clear();
  back->Render();  // a disabled camera renders by hand
  // Back carries no Watcher, so only the box it sees leaves an entry.
  EXPECT_EQ(calls_, (std::vector<std::string>{"Box:will@Back"}));
}

TEST_F(RenderPipelineTest, ARenderInsideACallbackNestsAndRestoresTheCurrentCamera) {
  Camera* mirror = MakeCamera("Mirror", 0.0f);
  mirror->SetEnabled(false);
  // The masks keep the two renders apart: Mirror sees only layer 3, where Reflected is, and Main
  // only layer 0, where Glass is. If Mirror saw Glass too, its hook would render Mirror again and
  // again.
  mirror->SetCullingMask(1 << 3);
  MakeCube("Reflected", Vector3(), 3);
  GameObject* glass = MakeCube("Glass", Vector3());
  camera_->SetCullingMask(1);
  glass->GetComponent<Watcher>()->on_will = [&] {
    mirror->Render();
    g_calls->push_back(Str("back@", Camera::Current()->GetGameObject()->Name()));
  };
  Step();
  EXPECT_EQ(calls_,
            (std::vector<std::string>{"Glass:will@Main", "Reflected:will@Mirror", "back@Main"}));
  ASSERT_EQ(Renders().size(), 2u);
  // The inner render is logged first, since the outer one records its command only after all the
  // OnWillRenderObject calls.
  EXPECT_EQ(Renders()[0]->camera, "Mirror");
}

TEST_F(RenderPipelineTest, AHandlerDestroyingOtherObjectsIsSafe) {
  GameObject* first = MakeCube("First", Vector3());
  GameObject* second = MakeCube("Second", Vector3());
  // Second has passed culling by the time it is destroyed, so this tests that the pipeline looks
  // each renderer up again before using it.
  first->GetComponent<Watcher>()->on_will = [&] { DestroyImmediate(second); };
  Step();
  EXPECT_EQ(calls_, (std::vector<std::string>{"First:will@Main"}));
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(RenderPipelineTest, ImageEffectsChainInComponentOrderWithTemporaries) {
  RenderTexture target(4, 4);
  target.SetName("Target");
  camera_->SetTargetTexture(&target);
  camera_->SetClearFlags(CameraClearFlags::kSolidColor);
  camera_->SetBackgroundColor(Color::Green());
  for (const char* tag : {"A", "B", "C"})
    camera_->GetGameObject()->AddComponent<Effect>()->tag = tag;
  camera_->GetGameObject()->GetComponents<Effect>()[1]->SetEnabled(false);
  Step();
  // A reads the pipeline's copy of the target and writes a fresh temporary. C then reads that one
  // under the name A gave it and writes the real target; B is disabled and takes no part.
  EXPECT_EQ(calls_, (std::vector<std::string>{"A:Main image->TempBuffer", "C:A-out->Target"}));
  // The cleared image went through both copies.
  std::vector<Color> pixels;
  ASSERT_TRUE(target.ReadPixelsOut(pixels));
  // Green shows that the clear was copied to the first source, then through A and C, and back to
  // the target.
  EXPECT_EQ(pixels[0], Color::Green());
  // The chain returned each temporary it took itself.
  EXPECT_EQ(RenderTexture::TemporaryCount(), 0);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
}

TEST_F(RenderPipelineTest, ATemporaryLeftHeldByACameraCallbackIsReported) {
  auto* effect = camera_->GetGameObject()->AddComponent<Effect>();
  effect->tag = "Leaky";
  effect->keep_temporary = true;
  Step();
  // The taker is the object's name with the registered type name in brackets.
  EXPECT_TRUE(Logged().Contains(LogLevel::kError,
                                "temporary taken by 'Main (RenderPipelineTest.Effect)' while "
                                "camera 'Main' rendered was not released"));
  auto outstanding = RenderTexture::OutstandingTemporaries();
  // Just the effect's own temporary is left, as the chain released its source.
  ASSERT_EQ(outstanding.size(), 1u);
  EXPECT_EQ(outstanding[0].taker, "Main (RenderPipelineTest.Effect)");
}

TEST_F(RenderPipelineTest, ATemporaryKeptByAWillRenderReceiverIsNotALeak) {
  GameObject* glass = MakeCube("Glass", Vector3());
  RenderTexture* kept = nullptr;
  glass->GetComponent<Watcher>()->on_will = [&] {
    // Taken in the first frame only and held through the second, so the count must stay at one.
    // Camera renders set no taker around OnWillRenderObject, so it is not charged to the camera.
    if (kept == nullptr) kept = RenderTexture::GetTemporary(16, 16);
  };
  Step(2);
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 1);
}

TEST_F(RenderPipelineTest, ClearFlagsFillTheScreen) {
  camera_->SetClearFlags(CameraClearFlags::kSolidColor);
  camera_->SetBackgroundColor(Color::Blue());
  Step();
  std::unique_ptr<Texture2D> capture = Graphics::CaptureScreen();
  EXPECT_EQ(capture->GetPixel(3, 3), Color::Blue());
  camera_->SetBackgroundColor(Color::Red());
  // Clearing depth alone leaves the colours, so the blue of the frame before survives although the
  // background is now red.
  camera_->SetClearFlags(CameraClearFlags::kDepth);
  Step();
  EXPECT_EQ(Graphics::CaptureScreen()->GetPixel(0, 0), Color::Blue());
}

}  // namespace
}  // namespace engine
