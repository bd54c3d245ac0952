// Shared by the graph runtime tests: a scene, the script master's cache cleared around each
// test (it outlives a World), and the shared master object made on demand.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"

namespace engine::testing {

class GraphRuntimeTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ScriptMaster::ClearCache();
    MakeScene();
  }
  void TearDown() override {
    ScriptMaster::ClearCache();
    EngineTest::TearDown();
  }

  static GameObject* MakeMaster() {
    GameObject* master = GameObject::Create(std::string(ScriptMaster::kObjectName));
    master->AddComponent<ScriptMasterComponent>();
    return master;
  }
};

}  // namespace engine::testing
