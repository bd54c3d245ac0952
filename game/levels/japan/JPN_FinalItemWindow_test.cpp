// The Japanese final item and the stained-glass window in one game: the window starting while the
// item is taken but its message not yet dismissed (the flag false) renders the held items' icons
// again; starting once the item is collected (the flag true) it leaves them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/CameraCallbacks.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "engine/vscript/ScriptMasterComponent.h"
#include "game/levels/japan/JPN_FinalItemTestSupport.h"
#include "game/levels/japan/JPN_StainedGlassWindow.h"
#include "game/playeraids/InventoryItemInstance.h"

namespace cindral::levels {
namespace {

using testing::kPickedItem;

class FinalItemWindowTest : public testing::JpnFinalItemTest {
 protected:
  // The window placed now with the area's script master, its start seen on the taken item's
  // icons.
  int WindowStartRenders() {
    InventoryItemInstance* instance = inventory_->FindItemInstance(kPickedItem);
    if (instance == nullptr) {
      ADD_FAILURE() << "the item is not held";
      return -1;
    }
    auto* counter = instance->IconCamera()->GetGameObject()->AddComponent<testing::IconRenderCounter>();
    engine::GameObject::CreateIn(game_scene_, std::string(engine::ScriptMaster::kObjectName))
        ->AddComponent<engine::ScriptMasterComponent>()
        ->SetPrimary(true);
    engine::GameObject::CreateIn(game_scene_, "WindowGraph")
        ->AddComponent<JPN_StainedGlassWindow_Component>();
    Step(3);
    return counter->renders;
  }
};

TEST_F(FinalItemWindowTest, TheWindowRendersTheIconsAgainOnlyWhileTheFinalItemIsNotCollected) {
  struct Case {
    const char* what;
    bool before_dismissal;
    int renders;  // the held item's large and small icon, or nothing
  };
  const Case cases[] = {
      {"taken, its message still up", true, 2},
      {"collected", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Build();
    TapTheTrigger();
    FramesUntil([&] { return pickup_->IsActive(); });
    Step(2);
    int renders = -1;
    TakeThePickup([&] {
      if (c.before_dismissal) renders = WindowStartRenders();
    });
    ASSERT_TRUE(Checkpointed(JPN_FinalItem::kCheckpoint));
    if (!c.before_dismissal) renders = WindowStartRenders();
    EXPECT_EQ(renders, c.renders);
    EXPECT_EQ(Errors(), 0) << Logged().Dump();
    Again();
  }
}

}  // namespace
}  // namespace cindral::levels
