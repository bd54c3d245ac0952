#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

enum class FullScreenMovieControlMode { kFull = 0, kMinimal = 1, kCancelOnInput = 2, kHidden = 3 };
enum class FullScreenMovieScalingMode { kNone = 0, kAspectFit = 1, kAspectFill = 2, kFill = 3 };

// Stand-in for the handheld device's full-screen movie player. Playing a movie holds the game
// as the device does: the call returns when the movie has ended, that is after the movie's
// scripted length of real time (0 unless scripted), which the World's real-time clock
// shows. Nothing is decoded or shown; each movie is recorded. Per World, main thread.
class Handheld {
 public:
  struct Movie {
    std::string path;
    Color background;
    FullScreenMovieControlMode control;
    FullScreenMovieScalingMode scaling;
    double started_at;  // real time since start-up
    float length;
  };

  Handheld() = delete;

  // False (with a warning) for an empty path or without a World.
  static bool PlayFullScreenMovie(
      const std::string& path, const Color& background = Color::Black(),
      FullScreenMovieControlMode control = FullScreenMovieControlMode::kFull,
      FullScreenMovieScalingMode scaling = FullScreenMovieScalingMode::kAspectFit);
  // How long the movie at that path plays (a negative or non-finite length counts as 0).
  static void ScriptMovieLength(const std::string& path, float seconds);
  static const std::vector<Movie>& Movies();
};

}  // namespace engine
