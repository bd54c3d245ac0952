// The switchable path points of the written scenes, on their own: every link joins its owner to
// another point of the same scene, and switching it joins and separates the two ends as
// neighbours, so a graph's link switch always moves the path.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/GameContentTestSupport.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/mechanisms/path/PathSliderNetwork.h"

namespace cindral::app {
namespace {

using nlohmann::json;

class PathNetworksTest : public testing::GameContentTest {
 protected:
  // The written scene's path points alone: its graphs and the rest of the area stay out.
  engine::Scene* LoadPoints(const std::string& scene, const std::string& bundle) {
    std::ifstream file(testing::GameContent() / "streaming" / "AssetBundles" / "iOS" / bundle /
                       (scene + ".scene.json"));
    std::stringstream text;
    text << file.rdbuf();
    json written = json::parse(text.str(), nullptr, false);
    if (written.is_discarded()) return nullptr;
    json points = json::array();
    for (const json& object : written.value("objects", json::array())) {
      for (const json& component : object.value("components", json::array())) {
        const std::string type = component.value("type", "");
        if (type == "PathSliderNetwork" || type == "PathSliderPoint") {
          points.push_back(object);
          break;
        }
      }
    }
    return LoadSceneText(scene, json({{"objects", points}}).dump());
  }
};

TEST_F(PathNetworksTest, EveryLinkOfAWrittenSceneJoinsAndSeparatesItsTwoEnds) {
  struct Case {
    const char* scene;
    const char* bundle;
    size_t networks;  // the graphs of the area switch links of this many points
  };
  const Case cases[] = {
      {"Curiosity", "curiosity_scene", 31},  // the globe's junctions and turntable points
      {"Garden", "garden_scene", 6},         // the columns' links
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    engine::Scene* scene = LoadPoints(c.scene, c.bundle);
    ASSERT_NE(scene, nullptr);
    Step();
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
    std::vector<PathSliderNetwork*> networks;
    for (engine::GameObject* object : scene->GetRootGameObjects())
      if (auto* network = object->GetComponent<PathSliderNetwork>()) networks.push_back(network);
    EXPECT_EQ(networks.size(), c.networks);
    for (PathSliderNetwork* network : networks) {
      const std::string name = network->GetGameObject()->Name();
      ASSERT_FALSE(network->Links().empty()) << name;
      for (int k = 0; k < static_cast<int>(network->Links().size()); ++k) {
        SCOPED_TRACE(name + " link " + std::to_string(k));
        const PathSliderNetwork::Link& link = network->Links()[static_cast<size_t>(k)];
        PathSliderPoint* a = link.point_a.Get();
        PathSliderPoint* b = link.point_b.Get();
        ASSERT_EQ(a, network) << "a link starts at its owner";
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b, a);
        EXPECT_EQ(b->GetGameObject()->GetScene(), scene);
        // The start applied the written flag to both ends.
        EXPECT_EQ(a->Contains(b), link.enabled);
        EXPECT_EQ(b->Contains(a), link.enabled);
        network->SetLink(k, true);
        EXPECT_TRUE(a->Contains(b) && b->Contains(a));
        network->SetLink(k, false);
        EXPECT_FALSE(a->Contains(b) || b->Contains(a));
      }
    }
    EXPECT_EQ(Logged().Count(engine::LogLevel::kError), 0) << Logged().Dump();
  }
}

}  // namespace
}  // namespace cindral::app
