// Forwarding an object's clips to the scene's shared animation host.
#include "game/rendering/AnimationClipForwarder.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "game/core/RegisterCoreTypes.h"

namespace cindral {
namespace {

using engine::Animation;
using engine::GameObject;

// Builds a scene with one host object before each test. Both clips live in the fixture, so they
// outlast the calls that hand out their addresses.
class AnimationClipForwarderTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterGameTypes(engine::TypeRegistry::Global());
    MakeScene("Game");
    GameObject* host = GameObject::Create("Host");
    host->AddComponent<AnimationClipHost>();
    host_ = host->AddComponent<Animation>();
  }

  // Files the clip under the state name "Open" whatever its own name is, which lets two objects
  // collide on one name. The own animation must be set before the first Step(), because Start
  // reads it to copy the clips.
  AnimationClipForwarder* Forwarder(const char* name, engine::AnimationClip* clip) {
    GameObject* object = GameObject::Create(name);
    auto* own = object->AddComponent<Animation>();
    own->AddClip(clip, "Open");
    auto* forwarder = object->AddComponent<AnimationClipForwarder>();
    forwarder->SetOwnAnimation(own);
    return forwarder;
  }

  Animation* host_ = nullptr;
  engine::AnimationClip first_{"First", 2.0f};
  engine::AnimationClip second_{"Second", 2.0f};
};

TEST_F(AnimationClipForwarderTest, TheHostKeepsTheFirstClipOfANameAndPlaysItForBoth) {
  AnimationClipForwarder* a = Forwarder("A", &first_);
  AnimationClipForwarder* b = Forwarder("B", &second_);
  // Start runs in this step, and the host has no clips until then. The expectation below holds
  // because A's Start comes before B's.
  Step();
  ASSERT_EQ(host_->GetClip("Open"), &first_);
  // Started locally first, so that the check for a local stop has something to stop.
  b->GetComponent<Animation>()->Play("Open");
  b->Play("Open");
  EXPECT_FALSE(b->GetComponent<Animation>()->IsPlaying("Open")) << "stopped locally";
  EXPECT_TRUE(host_->IsPlaying("Open"));
  EXPECT_EQ(host_->GetState("Open")->Clip(), &first_);
  // Clears the playback B caused; otherwise the last expectation would pass even if A's request
  // did nothing.
  host_->Stop();
  a->Play("Open");
  EXPECT_TRUE(host_->IsPlaying("Open"));
}

TEST_F(AnimationClipForwarderTest, AnUnknownNameStillStopsLocallyAndPlaysNothingOnTheHost) {
  AnimationClipForwarder* a = Forwarder("A", &first_);
  a->GetComponent<Animation>()->AddClip(&second_, "Close");
  Step();
  // Start has already copied "Close" to the host, so it is removed again to make the name unknown
  // there while the object still has it.
  host_->RemoveClip("Close");
  a->GetComponent<Animation>()->Play("Close");
  a->Play("Close");
  EXPECT_FALSE(a->GetComponent<Animation>()->IsPlaying());
  EXPECT_FALSE(host_->IsPlaying());
}

}  // namespace
}  // namespace cindral
