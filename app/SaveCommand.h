#pragma once

#include <map>
#include <string>

namespace cindral::app {

struct SaveOptions {
  std::string file;
};

// Checkpoint names by the hash the slot record stores.
using CheckpointNames = std::map<int, std::string>;

// `cindral save FILE`: prints a save slot file as text (its header words, every field of its
// slot record and every saved field of each scene's records) through the game's own readers,
// so that a damaged file is reported as the game reports it.
class SaveCommand {
 public:
  static constexpr int kSound = 0;
  static constexpr int kDamaged = 1;     // reported, the file untouched
  static constexpr int kUnreadable = 2;  // missing or unreadable

  static int Run(const SaveOptions& options);
  // The text printed for a file's bytes; `damaged` tells whether the game would refuse it.
  // Checkpoints found in `names` are printed by name, the stored number beside.
  static std::string Describe(const std::string& bytes, bool* damaged,
                              const CheckpointNames& names = {});
  // The checkpoints the game records: those its graphs declare, and the demo's. Needs the
  // game's types registered; builds the graphs in a World of its own when none is current.
  static CheckpointNames KnownCheckpoints();
};

}  // namespace cindral::app
