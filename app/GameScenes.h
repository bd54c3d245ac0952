#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/levels/CrossAreaData.h"

namespace cindral::app {

// One scene of the game that is written from its graphs: the game scene or an area.
struct GameScenePlan {
  std::string scene;
  bool area = true;
  // The graph component of each graph that lives in the scene (a nested graph comes with the
  // graph that nests it).
  std::vector<std::string> hosts;
};

struct GameScenesOptions {
  std::string content_dir = "content/game";
  bool check = false;  // compare with the files on disk instead of writing them
};

// The game's scenes as content: each scene is the skeletons of the graphs that live in it,
// joined on the scene's own hand-made part (its frame file), with a host object per graph under
// "Graphs" (in the game scene, under its script master), written compact into the bundle its
// scene streams from, beside the bundles' manifest and each scene's (empty) asset lists.
class GameScenes {
 public:
  static constexpr int kDone = 0;
  static constexpr int kDrifted = 1;
  static constexpr int kUnusable = 2;
  static constexpr const char* kGameScene = levels::kHubScene;
  static constexpr const char* kHostsObject = "Graphs";
  static constexpr const char* kPlatform = "iOS";

  static const std::vector<GameScenePlan>& Scenes();
  static const GameScenePlan* Find(const std::string& scene);
  // Under the content folder.
  static std::string SceneFile(const GameScenePlan& plan);
  static std::string BundleOf(const GameScenePlan& plan);
  // The scene's hand-made part, under the content folder: frames/<Scene>.frame.json.
  static std::string FrameFile(const GameScenePlan& plan);
  // The host object's name for a graph component type: its graph's name and "Graph".
  static std::string HostName(const std::string& host_type);

  // Every generated file by its path under the content folder. Needs the registered types and
  // a World (one is made when none exists). Join clashes are appended to `clashes`, and what a
  // frame cannot build (each also logged as an error) to `frame_faults`, each prefixed with its
  // scene.
  static std::map<std::string, std::string> Files(const std::string& content_dir,
                                                  std::vector<std::string>* clashes = nullptr,
                                                  std::vector<std::string>* frame_faults = nullptr);
  // A generated file that differs from (or is missing in) the content folder, and where.
  struct Drift {
    std::string path;
    std::string where;  // FirstDifference's account, or "it is missing"
    bool repeated_key = false;  // the file gives a key twice in one object
    std::string Describe() const {
      return "'" + path + "' " +
             (repeated_key ? "repeats a key: " : "differs from what the graphs make: ") + where;
    }
  };
  static std::vector<Drift> Drifted(const std::string& content_dir,
                                    const std::map<std::string, std::string>& files);
  // Where a file's text first parts from what the graphs make: its line and column and, for a
  // scene file, the first object (by path) that differs and the part of it that does, quoted on
  // both sides. A key the file repeats is told first, at its place. Empty when they are equal.
  static std::string FirstDifference(const std::string& made, const std::string& file);

  // Write the files, or check them: 0 done (or current), 1 a file drifted, 2 unusable folder or
  // a frame that does not build whole.
  static int Run(const GameScenesOptions& options);
};

}  // namespace cindral::app
