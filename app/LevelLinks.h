#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace cindral::app {

// The names that join the game's level graphs to each other and to the scenes, read from the
// graphs' declarations as the game hosts them and from the written scene files, and each use
// checked against its other end: an event heard against a sender of that exact name, a
// blackboard entry read against a writer, an item against a giver, a hint or state target
// against its scene and an object of that name there, a lookup against the scene the graph runs
// in. It reads; it plays nothing.
class LevelLinks {
 public:
  // What a use is checked against.
  enum class Kind {
    kEvent,       // a cross-scene event heard
    kCustom,      // a custom event heard on the script master
    kCutscene,    // a finished cutscene compared by name
    kBlackboard,  // "Object/Variable" read
    kItem,        // an item compared, placed, removed or given a state
    kScene,       // a scene addressed by name
    kTarget,      // an object addressed in another scene: `scene` holds that scene
    kObject,      // an object looked up by name in the scene the graph runs in
  };
  static const char* KindName(Kind kind);

  // One place that uses a name: the graph (its class), the node or binding label with its
  // class or socket, and the scene the graph runs in.
  struct Use {
    Kind kind = Kind::kObject;
    std::string name;
    std::string graph;
    std::string where;
    std::string scene;
  };
  // A use whose other end is missing.
  struct Fault {
    Use use;
    std::string why;
    std::string Describe() const;
  };

  // A checkpoint a graph records: the scene the graph runs in, the graph, the name.
  struct Checkpoint {
    std::string scene;
    std::string graph;
    std::string name;
    bool operator==(const Checkpoint&) const = default;
  };

  // Everything read: the uses, and what stands at their other ends.
  struct Facts {
    std::set<std::string> scenes;
    std::map<std::string, std::set<std::string>> objects;  // by scene
    std::set<std::string> cutscenes;                       // objects with a Cutscene, any scene
    std::map<std::string, std::string> events_sent;        // name -> first sender
    std::map<std::string, std::string> custom_sent;
    std::map<std::string, std::string> blackboard_written;  // "Object/Variable" -> first writer
    std::map<std::string, std::string> items_given;         // item -> first giver
    std::vector<Use> uses;
    // The checkpoint names the graphs record, and each with its scene and graph (once, in
    // the order read).
    std::set<std::string> checkpoints;
    std::vector<Checkpoint> checkpoint_rows;
    // The graphs read, "Scene: Graph" (nested ones under their host's scene).
    std::vector<std::string> graphs;
  };

  // Reads the game under `content_dir` (content/game). Needs the game's types registered and a
  // World.
  static Facts Gather(const std::string& content_dir);
  // The checkpoint names recorded by the graphs the game's scenes host, read from the graphs'
  // declarations alone (no content file). Needs the game's types registered and a World.
  static std::set<std::string> DeclaredCheckpoints();
  // The same, each with the scene its graph runs in and the graph, in the scenes' order.
  static std::vector<Checkpoint> DeclaredCheckpointRows();
  // Those of the graphs whose host component types `hosted` names (every one when null).
  static std::vector<Checkpoint> DeclaredCheckpointRows(const std::set<std::string>* hosted);
  // The uses of `facts` whose other end is missing, in the order read.
  static std::vector<Fault> Check(const Facts& facts);
};

}  // namespace cindral::app
