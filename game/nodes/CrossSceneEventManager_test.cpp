/*
 * Exercises sending, delivery per scene, saving and the check node against a manager in a test
 * game scene. The fixture gathers the names raised by the manager's two events in sent_ and
 * received_, and the tests compare those lists with the scenes marked in the records. Listening
 * for deliveries is a separate step, because DeliverPending stops at once while EventReceived has
 * no handler.
 */
#include "game/nodes/CrossSceneEventManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/nodes/CheckIncomingEventNode.h"
#include "game/save/SaveTestSupport.h"

namespace cindral {
namespace {

using engine::LogLevel;
using engine::SceneManager;
using Strings = std::vector<std::string>;

class CrossSceneEventTest : public testing::SaveTest {
 protected:
  void SetUp() override {
    SaveTest::SetUp();
    StartGame();
  }

  // Runs again after a world restart, so it fetches the manager anew and empties both lists. Only
  // EventSent is hooked here; tests that want deliveries call Listen themselves.
  void StartGame() {
    game_ = MakeSaveScene("Game", /*game_scene=*/true);
    events_ = CrossSceneEventManager::Instance();
    ASSERT_NE(events_, nullptr);
    sent_.clear();
    received_.clear();
    events_->EventSent.Add(
        events_, [this](engine::Object*, const auto& a) { sent_.push_back(a.event_name); });
  }

  // A receiver listening to both events, as the receive-event component does.
  void Listen() {
    auto handler = [this](engine::Object*, const CrossSceneEventManager::EventNameArgs& a) {
      received_.push_back(a.event_name);
    };
    events_->EventReceived.Add(events_, handler);
  }

  // The controller makes an area active and then delivers.
  void Enter(engine::Scene* scene) {
    // The switch has to come first, because DeliverPending marks and checks the name of whichever
    // scene is active.
    ASSERT_TRUE(SceneManager::SetActiveScene(scene));
    events_->DeliverPending();
  }

  engine::Scene* game_ = nullptr;
  CrossSceneEventManager* events_ = nullptr;
  Strings sent_;
  Strings received_;
};

TEST_F(CrossSceneEventTest, AnEventReachesEachSceneOnceAndOutlivesTheArea) {
  Listen();
  events_->SendEvent("GateOpened");
  EXPECT_EQ(sent_, Strings{"GateOpened"});
  // The sending scene is marked although nothing was received there: it was served through
  // EventSent.
  EXPECT_EQ(events_->Records()[0].delivered_scenes, Strings{"Game"});

  engine::Scene* garden = SceneManager::CreateScene("Garden");
  Enter(garden);
  // The second entry finds "Garden" already marked, so received_ still holds one name.
  Enter(garden);
  EXPECT_EQ(received_, Strings{"GateOpened"});

  // Leaving and loading the area again delivers nothing new; another area hears it once.
  Enter(game_);
  SceneManager::UnloadSceneAsync(garden);
  Step();
  // A new scene object under a used name: the match is by name, so nothing is delivered. "Kitchen"
  // accounts for the second entry in received_.
  Enter(SceneManager::CreateScene("Garden"));
  Enter(SceneManager::CreateScene("Kitchen"));
  EXPECT_EQ(received_, (Strings{"GateOpened", "GateOpened"}));
  EXPECT_EQ(events_->Records()[0].delivered_scenes, (Strings{"Game", "Garden", "Kitchen"}));
}

TEST_F(CrossSceneEventTest, AnEventFiresOnce) {
  events_->SendEvent("Bell");
  // This send is logged, then returns before it adds a record or raises EventSent.
  events_->SendEvent("Bell");
  EXPECT_EQ(sent_, Strings{"Bell"});
  EXPECT_EQ(events_->Records().size(), 1u);
  // Both sends are logged.
  int logged = 0;
  for (const std::string& line : Logged().Messages(LogLevel::kInfo))
    if (line.find("Bell") != std::string::npos) ++logged;
  EXPECT_EQ(logged, 2);
  EXPECT_TRUE(events_->HasFired("Bell"));
  // Names are compared exactly, including case.
  EXPECT_FALSE(events_->HasFired("bell"));
}

TEST_F(CrossSceneEventTest, DeliveryWithoutListenersWaitsForThem) {
  events_->SendEvent("Bell");
  engine::Scene* attic = SceneManager::CreateScene("Attic");
  Enter(attic);
  // Without a handler the loop returns before marking, so "Attic" is still owed the event and gets
  // it from the next call, once Listen has run.
  EXPECT_EQ(events_->Records()[0].delivered_scenes, Strings{"Game"});
  Listen();
  events_->DeliverPending();
  EXPECT_EQ(received_, Strings{"Bell"});
}

TEST_F(CrossSceneEventTest, AReceiverMaySendWhileEventsAreDelivered) {
  events_->SendEvent("First");
  // "Second" is sent while the loop stands at record 0. SendEvent marks it with "Study" straight
  // away, so when the loop reaches index 1 it skips that record and received_ holds only "First".
  events_->EventReceived.Add(events_, [this](engine::Object*, const auto& a) {
    received_.push_back(a.event_name);
    if (a.event_name == "First") events_->SendEvent("Second");
  });
  Enter(SceneManager::CreateScene("Study"));
  EXPECT_EQ(received_, Strings{"First"});
  EXPECT_EQ(events_->Records()[1].delivered_scenes, Strings{"Study"});
}

TEST_F(CrossSceneEventTest, FiredEventsAndTheirScenesAreSaved) {
  events_->SendEvent("GateOpened");
  Listen();
  Enter(SceneManager::CreateScene("Garden"));
  // Back in the game scene before the next send, so "LampLit" is marked for "Game" only and
  // remains pending for "Garden".
  Enter(game_);
  events_->SendEvent("LampLit");
  std::string saved = CaptureSceneXml(game_);

  RestartWorld();
  StartGame();
  ApplySceneXml(game_, saved);
  EXPECT_TRUE(events_->HasFired("GateOpened"));
  EXPECT_TRUE(events_->HasFired("LampLit"));
  EXPECT_EQ(events_->LoadOrder(), 2);

  Listen();
  Enter(SceneManager::CreateScene("Garden"));
  // "GateOpened" came back with "Garden" among its scenes, so only "LampLit" is new there.
  EXPECT_EQ(received_, Strings{"LampLit"});
  // Loading rebuilds the records directly and not through SendEvent, so EventSent stays silent.
  EXPECT_TRUE(sent_.empty());
  EXPECT_EQ(Logged().Count(LogLevel::kError), 0) << Logged().Dump();
}

TEST_F(CrossSceneEventTest, CheckNodeMatchesOnlyEqualFiredNames) {
  CheckIncomingEventNode check;
  // Equal names are not enough while the event has not been fired.
  check.In("Bell", "Bell");
  EXPECT_FALSE(check.Matched());
  EXPECT_TRUE(check.Unmatched());
  events_->SendEvent("Bell");
  check.In("Bell", "Bell");
  EXPECT_TRUE(check.Matched());
  // "Bell" has been fired by now, but the names differ, and the match from the previous call must
  // not linger.
  check.In("Gong", "Bell");
  EXPECT_FALSE(check.Matched());
  EXPECT_TRUE(check.Unmatched());
}

}  // namespace
}  // namespace cindral
