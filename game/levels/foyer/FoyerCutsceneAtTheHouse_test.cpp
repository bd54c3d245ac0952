// The foyer's cutscenes as the doll's house hears them: the house's graph runs beside the
// foyer's, as the hub's does while an area is played, and the controller reports each
// transition cutscene by its object's name when it has ended. The house saves its checkpoint on
// the crank handle's cutscene, and on no other of the foyer's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/cutscene/Cutscene.h"
#include "engine/scene/GameObject.h"
#include "engine/vscript/ScriptMaster.h"
#include "game/core/CindralController.h"
#include "game/core/GameEventArgs.h"
#include "game/levels/dollshouse/DollsHouseComponent.h"
#include "game/levels/dollshouse/DollsHouseData.h"
#include "game/levels/dollshouse/RegisterDollsHouseTypes.h"
#include "game/levels/foyer/FoyerAreaTestSupport.h"

namespace cindral::levels {
namespace {

class FoyerCutsceneAtTheHouseTest : public testing::FoyerAreaTest {
 protected:
  void SetUp() override {
    FoyerAreaTest::SetUp();
    RegisterDollsHouseTypes(engine::TypeRegistry::Global());
  }
  // The foyer with the house's graph placed before either starts.
  void BuildWithTheHouse() {
    BuildFoyer({}, nullptr, [&] {
      engine::GameObject* master = engine::ScriptMaster::Find();
      ASSERT_NE(master, nullptr);
      house_ = engine::GameObject::Create("DollsHouseGraph", master->GetTransform())
                   ->AddComponent<DollsHouseComponent>();
    });
    ASSERT_NE(house_, nullptr);
    ASSERT_NE(house_->Graph(), nullptr);
    controller_->CutsceneFinished.Add(
        [this](engine::Object*, const CutsceneEventArgs& e) { finished_.push_back(e.Name); });
  }
  bool HouseSaved() const { return Checkpointed(dollshouse::kCheckpoints[25]); }
  void StepThroughTheCutscene() {
    ASSERT_TRUE(controller_->IsCutscenePlaying());
    ASSERT_TRUE(StepUntil([&] { return !controller_->IsCutscenePlaying(); }, 300));
    StepUntilIdleCamera();
  }

  DollsHouseComponent* house_ = nullptr;
  std::vector<std::string> finished_;
};

TEST_F(FoyerCutsceneAtTheHouseTest, TheHouseSavesOnTheCrankHandlesCutsceneAndOnNoOtherOfTheFoyers) {
  BuildWithTheHouse();
  // The forward command's cutscene ends first: another name, nothing saved at the house.
  Command(Text(45));
  StepThroughTheCutscene();
  EXPECT_EQ(finished_, std::vector<std::string>{Name(71)});
  EXPECT_FALSE(HouseSaved());

  // The crank handle's message closed: the foyer plays its cutscene, the house saves once it ends.
  TakePickup(46);
  ASSERT_TRUE(Component<engine::Cutscene>(44)->IsPlaying());
  EXPECT_FALSE(HouseSaved()) << "saved before the cutscene ended";
  StepThroughTheCutscene();
  EXPECT_EQ(finished_, (std::vector<std::string>{Name(71), Name(44)}));
  EXPECT_TRUE(HouseSaved());
}

}  // namespace
}  // namespace cindral::levels
