#pragma once

// Shared by the tests of the Japanese area's graphs: the small graphs' fixture with the area's
// types known.
#include "engine/base/TypeRegistry.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"
#include "game/levels/LevelGraphTestSupport.h"
#include "game/levels/japan/RegisterJapanTypes.h"

namespace cindral::levels::testing {

class JapanGraphTest : public LevelGraphTest {
 protected:
  void SetUp() override {
    LevelGraphTest::SetUp();
    RegisterJapanTypes(engine::TypeRegistry::Global());
  }
};

// On a held item's icon camera: counts its icon renders (the stained-glass window renders the
// held items' icons again when it starts).
class IconRenderCounter : public engine::Behaviour, public engine::CameraCallbacks {
 public:
  void OnPreRender() override { ++renders; }
  int renders = 0;
};

}  // namespace cindral::levels::testing
