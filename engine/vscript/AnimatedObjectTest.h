// Shared by the tests of the animation nodes: an object with a legacy animation of two
// one-second clips, "Open" and "Shake".
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"

namespace engine::testing {

class AnimatedObjectTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    MakeScene();
    lid_ = GameObject::Create("Lid");
    animation_ = lid_->AddComponent<Animation>();
    animation_->SetPlayAutomatically(false);
    for (const char* name : {"Open", "Shake"}) {
      clips_.push_back(std::make_unique<AnimationClip>(name, 1.0f));
      clips_.back()->SetCurve("", "Transform", "localPosition.x",
                              AnimationCurve::Linear(0, 0, 1, 1));
      animation_->AddClip(clips_.back().get());
    }
  }

  std::vector<std::unique_ptr<AnimationClip>> clips_;
  GameObject* lid_ = nullptr;
  Animation* animation_ = nullptr;
};

}  // namespace engine::testing
