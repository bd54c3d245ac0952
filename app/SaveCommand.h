#pragma once

#include <string>

namespace cindral::app {

struct SaveOptions {
  std::string file;
};

// `cindral save FILE`: prints a save slot file as text (its header words, its slot record and
// each scene's saved records) through the game's own readers, so that a damaged file is
// reported as the game reports it.
class SaveCommand {
 public:
  static constexpr int kSound = 0;
  static constexpr int kDamaged = 1;     // reported, the file untouched
  static constexpr int kUnreadable = 2;  // missing or unreadable

  static int Run(const SaveOptions& options);
  // The text printed for a file's bytes; `damaged` tells whether the game would refuse it.
  static std::string Describe(const std::string& bytes, bool* damaged);
};

}  // namespace cindral::app
