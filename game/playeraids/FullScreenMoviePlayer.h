#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/core/TouchInterceptorClaim.h"

namespace cindral {

// Plays a full-screen movie behind a fade. While the screen fades, touches are held back from
// the game; they are given back once the movie has played, or when it could not. After the
// movie the covered screen is held for a while (scaled time, so a pause holds it), then fades
// back and MovieFinished is raised, once per movie.
class FullScreenMoviePlayer : public engine::Behaviour {
 public:
  static constexpr const char* kMovieFolder = "Movies";
  static constexpr int kIdle = 0;
  static constexpr int kArmed = 1;
  static constexpr int kPlayed = 2;
  static constexpr int kFinished = 3;

  void Start() override;
  void Update() override;

  void PlayMovie(const std::string& name, bool cancel_on_input, int scaling_mode);
  void PlayMovieWithFade(const std::string& name, bool cancel_on_input, int scaling_mode,
                         const engine::Color& colour, float fade_time);
  void OnFaded();
  int State() const { return state_; }
  float PostMovieHold() const { return post_movie_hold_; }
  void SetPostMovieHold(float seconds) { post_movie_hold_ = seconds; }
  float Countdown() const { return countdown_; }

  engine::Event<engine::EventArgs> MovieFinished;

  static void DescribeSockets(engine::NodeAdapter<FullScreenMoviePlayer>& a) {
    a.Raises("MovieFinished", &FullScreenMoviePlayer::MovieFinished);
  }

  static void RegisterType(engine::TypeBuilder<FullScreenMoviePlayer>& t);

 private:
  void ReleaseTouches();

  int state_ = kIdle;
  std::string movie_path_;
  bool cancel_on_input_ = false;
  engine::Color background_colour_{0.0f, 0.0f, 0.0f, 1.0f};
  int scaling_mode_ = 0;
  float post_movie_hold_ = 1.0f;
  float countdown_ = 0.0f;
  // Released by its owner only, and only while no one has installed another since.
  TouchInterceptorClaim touch_hold_;
};

}  // namespace cindral
