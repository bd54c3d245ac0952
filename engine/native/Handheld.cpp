/*
 * Simulates a blocking movie player by moving the World's real-time clock forward by the movie's
 * scripted length. Lengths are kept by path and have to be scripted before the movie is played;
 * each accepted movie is recorded in the same per-World state.
 */
#include "engine/native/Handheld.h"

#include <cmath>
#include <map>

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

class HandheldState : public WorldModule {
 public:
  std::map<std::string, float> lengths;
  std::vector<Handheld::Movie> movies;
};

const std::vector<Handheld::Movie> kNoMovies;

}  // namespace

bool Handheld::PlayFullScreenMovie(const std::string& path, const Color& background,
                                   FullScreenMovieControlMode control,
                                   FullScreenMovieScalingMode scaling) {
  World* world = World::Current();
  if (world == nullptr || path.empty()) {
    Log::Warning(world == nullptr ? "Handheld: no World to play a movie in"
                                  : "Handheld: a movie needs a path");
    return false;
  }
  HandheldState& state = world->Module<HandheldState>();
  auto it = state.lengths.find(path);
  float length = it != state.lengths.end() ? it->second : 0.0f;
  TimeState& clock = world->Clock();
  // Recorded before the clock moves, so started_at is the time the movie began. With the clock at
  // 3 and a length of 12.5, it holds 3 and the clock then reads 15.5.
  state.movies.push_back(
      {path, background, control, scaling, clock.realtime_since_startup, length});
  Log::Info(Str("Handheld: played the movie '", path, "' (", length, " s)"));
  // The game stood still while it played.
  clock.realtime_since_startup += length;
  return true;
}

void Handheld::ScriptMovieLength(const std::string& path, float seconds) {
  World* world = World::Current();
  if (world == nullptr) return;
  // A NaN, infinite or negative length would corrupt the clock or turn it back.
  if (!std::isfinite(seconds) || seconds < 0.0f) seconds = 0.0f;
  world->Module<HandheldState>().lengths[path] = seconds;
}

const std::vector<Handheld::Movie>& Handheld::Movies() {
  World* world = World::Current();
  return world != nullptr ? world->Module<HandheldState>().movies : kNoMovies;
}

}  // namespace engine
