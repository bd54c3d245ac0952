#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/platform/autoplay/HintPresumptionTables.h"

namespace engine {
class ScriptGraph;
}

namespace cindral::app {

// The names that join the game's level graphs to each other and to the scenes, read from the
// graphs' declarations as the game hosts them and from the written scene files, and each use
// checked against its other end: an event heard against a sender of that exact name, a
// blackboard entry read against a writer, an item against a giver, a hint or state target
// against its scene and an object of that name there, a lookup against the scene the graph runs
// in. It also sees kinds: what each step needs of the object it acts on (the component its node
// looks up, a network's links, a receiver's expected items), the hint definitions and links, the
// puzzle-state definitions, the givers and takers of every item and the objects the scene writer
// made only to stand for a name. What a scene holds is judged as the designer wrote it (its
// frame, the prefabs): what the scene writer adds to it is marked as added, and where each
// puzzle item stands is read from the faces a player reaches by touch from the area's first
// face. It reads; it plays nothing.
class LevelLinks {
 public:
  // What a use is checked against, or what a fault found in the facts alone is about.
  enum class Kind {
    kEvent,       // a cross-scene event heard
    kCustom,      // a custom event heard on the script master
    kCutscene,    // a finished cutscene compared by name
    kBlackboard,  // "Object/Variable" read
    kItem,        // an item compared, placed, removed or given a state
    kScene,       // a scene addressed by name
    kTarget,      // an object addressed in another scene: `addressed` holds that scene
    kObject,      // an object looked up by name in the scene the graph runs in
    kNeed,        // an object a step acts on through a component (`need`, and `field` filled)
    kHintTarget,  // an object whose hint a step switches: a definition under its key
    kHint,        // a hint addressed across scenes, in `addressed`
    kState,       // a puzzle state addressed across scenes, in `addressed`
    kPathLink,    // a network's link `index` that a step switches
    kShake,       // a camera shake played by name
    kStateSet,    // a puzzle state set by a step: `index` the state (-1: not known), `addressed`
                  // the scene when another's
    kArmed,       // a puzzle item a method step calls on (`need` its component), as a graph
                  // arms one to solve
    kHintSet,     // a hint's set switched to by a step: `index` the set (-1: not known),
                  // `addressed` the scene when another's
    // Found in the facts alone:
    kHintDefinition,  // a hint definition no link or step reaches
    kHintLink,        // a HintLink that reaches no definition of its own key
    kGiven,           // an item given: its definition, its taker, its one giver
    kStandIn,         // an object the scene writer made for a bound name, with no component
    kUnloadable,      // a written scene or prefab the game refuses whole (no JSON, a repeated key)
    kUnheld,          // a bound name no frame or prefab holds, made by the writer alone
    kUnheard,         // a receiver whose item is given, that nothing hears
    kOffFace,         // a bound puzzle item on no face a player reaches (or a listed one that is)
    kCovered,         // a touchable item no touch on its face reaches
    kUnhidden,        // a pickup without what hides it once taken
    kOpenGate,        // an item a chain activates that starts active
    kUnreachedFace,   // a face holding a touchable item that no touch from the first face reaches
    kAtOrigin,        // a touchable item standing at the scene's origin on no face
    kTrackless,       // a slider with no track: no axis or no length
    kUnsolvable,      // an item a graph arms or hints whose level data gives no way to solve it
    kPresumption,     // a hint set without its row of what its stages presume, or a row amiss
    kNeverFlagged,    // a HintLink whose hint nothing can ever give its puzzle flag
    kLinkCovered,     // a moving item that, at rest, covers a child face's or link's pick point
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
    // kTarget, kHint, kState: the scene addressed (kStateSet: when another).
    std::string addressed;
    // kNeed: the component ("A", or "A|B" for either) and a list field of it that must hold
    // something (empty: none).
    std::string need;
    std::string field;
    // kPathLink: the link; kHintTarget, kHint: 1 when the step makes the hint available;
    // kStateSet: the state.
    int index = -1;
    // kItem: the use takes the item (a receiver expects it, a step compares, places or
    // removes it).
    bool takes = false;
  };
  // A use whose other end is missing.
  struct Fault {
    Use use;
    std::string why;
    // "Scene / graph: where: kind 'name' why", one line.
    std::string Describe() const;
  };

  // A checkpoint a graph records: the scene the graph runs in, the graph, the name.
  struct Checkpoint {
    std::string scene;
    std::string graph;
    std::string name;
    bool operator==(const Checkpoint&) const = default;
  };

  // A component as a written scene or prefab holds it: its type, its text fields and its list
  // fields (each element as text: a string as it is, anything else as its JSON).
  struct ComponentFacts {
    std::string type;
    // Added by the scene writer: the frame's object does not carry it.
    bool added = false;
    std::map<std::string, std::string> texts;
    std::map<std::string, std::vector<std::string>> lists;
  };
  struct ObjectFacts {
    std::string file;
    // In the scene's frame or a prefab: made by hand, not by the scene writer.
    bool hand_made = false;
    // The frame or prefab file that holds it (empty: the writer made it).
    std::string frame;
    std::vector<ComponentFacts> components;
    // A puzzle item, when the scene's faces were read: the reached face that shows it (empty:
    // none).
    bool placed_read = false;
    std::string face;
  };
  // How a touch on a reached face that holds and shows a touchable item finds it, where it does
  // not find it alone: the ray from the face's view through its touch point meets other puzzle
  // items the face holds first (or as near), or the face holds only the item it is a part of.
  struct CoverFacts {
    std::string face;
    std::string item;
    std::vector<std::string> by;  // the items met first, nearest first
    std::string part_of;          // the held item it is a part of (`by` empty)
  };
  // A moving item that, at one of its rest poses, lies on the ray through a pick point of a child
  // face of its face: from the face's view, the ray through the point (a child face's collider or
  // a face link's, at its centre) meets the item's collider, so a tap there goes to the item and
  // a double tap never reaches the camera.
  struct LinkCoverFacts {
    std::string face;   // the face that holds the item
    std::string child;  // the child face picked there
    std::string pick;   // the object of the collider picked: the child face or its link
    std::string item;
    std::string rest;  // where the item rests then ("at the end of its track")
  };
  struct HintDefinitionFacts {
    std::string scene;
    std::string object;
    std::string key;  // scene + "::" + object, as the hint manager keys it
    bool available = true;
    std::vector<std::string> sets{};  // its hint sets' key prefixes
  };

  // Everything read: the uses, and what stands at their other ends.
  struct Facts {
    std::set<std::string> scenes;
    std::map<std::string, std::set<std::string>> objects;  // by scene
    // By scene, then by name (the first object of a name).
    std::map<std::string, std::map<std::string, ObjectFacts>> found;
    std::set<std::string> cutscenes;                       // objects with a Cutscene, any scene
    std::map<std::string, std::string> events_sent;        // name -> first sender
    // Events only a developer command's chain sends: name -> that sender.
    std::map<std::string, std::string> events_only_by_developer;
    std::map<std::string, std::string> custom_sent;
    std::map<std::string, std::string> blackboard_written;  // "Object/Variable" -> first writer
    std::map<std::string, std::string> items_given;         // item -> first giver
    std::map<std::string, std::vector<std::string>> givers;  // item -> every giver
    std::set<std::string> item_definitions;                  // the inventory's items
    // Hint definitions by resource path ("Hints/Foyer_FOY_Cube010"), and the puzzle-state
    // definitions' keys.
    std::map<std::string, HintDefinitionFacts> hint_definitions;
    std::set<std::string> state_keys;
    // Each puzzle-state definition's starting state, by resource path.
    std::map<std::string, int> state_defaults;
    std::vector<Use> uses;
    // The checkpoint names the graphs record, and each with its scene and graph (once, in
    // the order read).
    std::set<std::string> checkpoints;
    std::vector<Checkpoint> checkpoint_rows;
    // The graphs read, "Scene: Graph" (nested ones under their host's scene).
    std::vector<std::string> graphs;
    // The written scenes and prefabs the game would refuse to load, one fault each.
    std::vector<Fault> unloadable;
    // By scene: the frame file to edit, the first face the player starts from (when its faces
    // were read), the faces the graphs' steps move the camera to, and the receivers a graph,
    // a stand or a place item hears.
    std::map<std::string, std::string> frames;
    std::map<std::string, std::string> first_faces;
    std::map<std::string, std::set<std::string>> faces_moved_to;
    std::map<std::string, std::set<std::string>> receivers_heard;
    // By scene: for each touchable item that no reached face lets a touch find alone, how each
    // face that holds and shows it finds it, in the order of the items and the faces.
    std::map<std::string, std::vector<CoverFacts>> covered;
    // By scene: each pick point of a child face that a moving item of its face covers at rest,
    // once per point and item (its first rest pose that covers it), in the order of the faces.
    std::map<std::string, std::vector<LinkCoverFacts>> link_covered;
    // By scene: each face that holds and shows a touchable item and that no chain of touches
    // from the first face reaches (child faces, faces collected on the layer, face links, pinches
    // back, the eyepiece; every face taken as unlocked, the graphs' camera moves left out), with
    // the first such item; a player who pinches out of it or continues a game saved there (which
    // comes back in at the first face) is never shown it again.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> unreached_faces;
    // By scene: the touchable items standing at the scene's origin that no face holds and shows.
    std::map<std::string, std::vector<std::string>> at_origin;
    // By scene: the sliders a drag cannot move, each with what its track lacks.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> trackless;
    // By scene, then by name: the puzzle items (and selectors) whose level data gives a player
    // no way to solve them, each with its component and what it lacks.
    struct Unsolvable {
      std::string component;
      std::string lacks;
    };
    std::map<std::string, std::map<std::string, Unsolvable>> unsolvable;
    // By hint set prefix: the stage texts the default string table holds for it, once read.
    std::map<std::string, int> stage_texts;
    bool stage_texts_read = false;
    // What each hint set's stages presume (the level data's tables), with the faults met in
    // reading them, once read: without them no row is asked for.
    HintPresumptionTables presumptions;
    std::vector<std::string> presumption_faults;
    bool presumptions_read = false;
  };

  // Reads the game under `content_dir` (content/game). Needs the game's types registered and a
  // World.
  static Facts Gather(const std::string& content_dir);
  // The pieces Gather reads, one at a time (small fixtures read them so): a graph as a scene
  // hosts it; a scene file's or a prefab's text (its "objects", or the prefab object itself);
  // a hint or puzzle-state definition's text under its resource path; an inventory item.
  static void ReadGraph(engine::ScriptGraph& graph, const std::string& scene, Facts& facts);
  static void ReadScene(const std::string& scene, const std::string& file, const std::string& text,
                        bool hand_made, Facts& facts);
  // A written scene (`file`) beside the frame it was written from (`frame_file` under the
  // content folder): the frame's objects are the designer's, with the components the writer
  // added marked; the rest is the writer's.
  static void ReadWrittenScene(const std::string& scene, const std::string& file,
                               const std::string& text, const std::string& frame_file,
                               const std::string& frame_text, Facts& facts);
  // Where the scene's puzzle items stand: built from its text (the scene as written), the faces
  // a player reaches from its first face (its LevelSceneInfo's) and the faces the graphs read
  // so far move the camera to; and which touchable items no touch on those faces reaches. Read
  // the graphs first. Needs a World.
  static void ReadFaces(const std::string& scene, const std::string& text, Facts& facts);
  static void ReadDefinition(const std::string& resource_path, const std::string& text,
                             Facts& facts);
  static void ReadItemDefinition(const std::string& item, Facts& facts);
  // The default language's string table (its hint sets' stage texts), and one file of the
  // hint presumption tables; each marks its facts as read.
  static void ReadStringTable(const std::string& text, Facts& facts);
  static void ReadPresumptions(const std::string& text, const std::string& file, Facts& facts);

  // The checkpoint names recorded by the graphs the game's scenes host, read from the graphs'
  // declarations alone (no content file). Needs the game's types registered and a World.
  static std::set<std::string> DeclaredCheckpoints();
  // The same, each with the scene its graph runs in and the graph, in the scenes' order.
  static std::vector<Checkpoint> DeclaredCheckpointRows();
  // Those of the graphs whose host component types `hosted` names (every one when null).
  static std::vector<Checkpoint> DeclaredCheckpointRows(const std::set<std::string>* hosted);
  // The files the game would refuse, then the uses of `facts` whose other end is missing, in
  // the order read, then what the facts alone show (hint definitions and links, items,
  // stand-ins).
  static std::vector<Fault> Check(const Facts& facts);
};

}  // namespace cindral::app
