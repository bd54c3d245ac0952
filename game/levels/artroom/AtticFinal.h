#pragma once

#include <string>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphComponent.h"
#include "engine/vscript/ScriptGraph.h"

namespace cindral::levels {

// The attic's graph, the finale of the game ("FIN_Main"): arrival at the watched face, three
// scripted movers each opening a sub-level entry behind a cutscene (with an eyepiece check
// after the first two), three entries switching the environment presets, the attic item, the
// two-item offering, the second pickup, and the closing sequence whose movie ends the game
// through Level Complete. It finds its objects by name once and keeps its level data in the
// tables beside its declaration. Its three placed and seen flags are exposed, so the state
// saver beside its component keeps them.
//
// Level Complete follows only the closing movie this graph asked for: a hidden flag is set when
// the movie starts and cleared as its end passes, so a movie of another graph, or a second end,
// completes nothing. When the movie cannot start (no player object or component), the step
// logs an error and Level Complete runs in its place, so the game can still be finished.
class AtticFinal : public engine::ScriptGraph {
 public:
  static constexpr const char* kMenuPath = "uScript/Graphs/AtticFinal";
  static constexpr const char* kFriendlyName = "FIN_Main";
  // The exposed flags, in the component's order.
  static constexpr const char* kArtRoomItemPlaced = "artRoomItemPlaced";
  static constexpr const char* kAtticItemPlaced = "atticItemPlaced";
  static constexpr const char* kNamedCutsceneSaved = "namedCutsceneSaved";
  // Not exposed: a save never brings back a movie that was asked for.
  static constexpr const char* kClosingMovieRequested = "closingMovieRequested";

  // Object labels run from 1 (O001) to 87; 3-7 are the shared sources, 87 the moved object.
  static constexpr int kObjectCount = 87;

  AtticFinal();

  // The scene object name of a label (null for the moved object and outside the labels).
  static const char* ObjectName(int label);
  // The binding label of an object, "O001" and so on.
  static std::string ObjectLabel(int label);

  static void RegisterType(engine::TypeBuilder<AtticFinal>& t) { t.Base<engine::ScriptGraph>(); }

 private:
  class Declaration;
};

// Drives the AtticFinal graph and offers its three flags. Without a logic object (a version
// mismatch) a read logs an error and gives false, and a write logs an error and does nothing.
class AtticFinalComponent : public engine::GraphComponent {
 public:
  AtticFinalComponent();

  // Null after a version mismatch.
  AtticFinal* Graph() const { return LogicAs<AtticFinal>(); }

  bool ArtRoomItemPlaced() const { return Flag(AtticFinal::kArtRoomItemPlaced); }
  void SetArtRoomItemPlaced(bool value) { SetFlag(AtticFinal::kArtRoomItemPlaced, value); }
  bool AtticItemPlaced() const { return Flag(AtticFinal::kAtticItemPlaced); }
  void SetAtticItemPlaced(bool value) { SetFlag(AtticFinal::kAtticItemPlaced, value); }
  bool NamedCutsceneSaved() const { return Flag(AtticFinal::kNamedCutsceneSaved); }
  void SetNamedCutsceneSaved(bool value) { SetFlag(AtticFinal::kNamedCutsceneSaved, value); }

  static void RegisterType(engine::TypeBuilder<AtticFinalComponent>& t) {
    t.Base<engine::GraphComponent>().Description(AtticFinal::kMenuPath);
  }

 private:
  bool Flag(const char* name) const;
  void SetFlag(const char* name, bool value);
};

}  // namespace cindral::levels
