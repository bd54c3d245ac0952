/*
 * Runs one movie at a time through the states idle, armed, played and finished. PlayMovieWithFade
 * stores the request, arms the player and covers the screen; OnFaded, called when the cover is
 * complete, plays the movie and starts the countdown. Update runs the countdown out, starts the
 * fade back and raises MovieFinished. The fade back ends in OnFaded as well, but the player is
 * normally no longer armed by then, so that call only releases touches.
 */
#include "game/playeraids/FullScreenMoviePlayer.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/native/Handheld.h"
#include "engine/render/Camera.h"
#include "engine/scene/Time.h"
#include "game/core/ControlManagerBase.h"
#include "game/core/FadeManager.h"

namespace cindral {

namespace {

// Numbers outside 1 to 3, such as 7, give no scaling.
engine::FullScreenMovieScalingMode ScalingOf(int mode) {
  switch (mode) {
    case 1:
      return engine::FullScreenMovieScalingMode::kAspectFit;
    case 2:
      return engine::FullScreenMovieScalingMode::kAspectFill;
    case 3:
      return engine::FullScreenMovieScalingMode::kFill;
    default:
      return engine::FullScreenMovieScalingMode::kNone;
  }
}

}  // namespace

void FullScreenMoviePlayer::Start() { state_ = kIdle; }

void FullScreenMoviePlayer::Update() {
  if (state_ != kPlayed) return;
  countdown_ -= engine::Time::DeltaTime();
  // Exactly 0 still holds: a hold of 0.25 s at 1/64 s a frame lasts 16 frames and ends in the
  // 17th.
  if (countdown_ >= 0.0f) return;
  // Set before the event is raised, so a handler that starts the next movie keeps its armed state.
  state_ = kFinished;
  if (FadeManager* fade = FadeManager::Instance()) {
    // The fade may outlast the player, so the callback looks it up again instead of keeping a raw
    // pointer.
    engine::Ref<FullScreenMoviePlayer> self(this);
    fade->FadeIn(
        [self] {
          if (FullScreenMoviePlayer* player = self.Get()) player->OnFaded();
        },
        true, nullptr, 0.5f);
  } else {
    // Graphs wait on the event: it comes all the same.
    engine::Log::Error("No fade manager to fade back after the movie", this);
  }
  // Raised while the fade back still runs.
  if (MovieFinished.HasHandlers()) MovieFinished.Invoke(this);
}

void FullScreenMoviePlayer::PlayMovie(const std::string& name, bool cancel_on_input,
                                      int scaling_mode) {
  PlayMovieWithFade(name, cancel_on_input, scaling_mode, engine::Color(0.0f, 0.0f, 0.0f, 1.0f),
                    0.5f);
}

void FullScreenMoviePlayer::PlayMovieWithFade(const std::string& name, bool cancel_on_input,
                                              int scaling_mode, const engine::Color& colour,
                                              float fade_time) {
  std::string path = name;
  // With a main camera only the file name counts: "a/b/Intro.mp4" is looked for as Intro.mp4 in
  // the movie folder. Without one the name is used as given.
  if (engine::Camera::Main() != nullptr) {
    path = (std::filesystem::path(kMovieFolder) / std::filesystem::path(name).filename()).string();
  }
  // Must come before the cover starts, because OnFaded plays only for an armed player and is
  // called directly on two of the paths below.
  state_ = kArmed;
  background_colour_ = colour;
  scaling_mode_ = scaling_mode;
  movie_path_ = path;
  cancel_on_input_ = cancel_on_input;
  FadeManager* fade = FadeManager::Instance();
  if (fade == nullptr) {
    engine::Log::Error("No fade manager to cover the screen for the movie; it plays at once", this);
    OnFaded();
    return;
  }
  if (fade_time > 0.0f) {
    engine::Ref<FullScreenMoviePlayer> self(this);
    fade->FadeOut(
        [self] {
          if (FullScreenMoviePlayer* player = self.Get()) player->OnFaded();
        },
        true, colour, fade_time);
    // Every new touch is dropped until the movie has played.
    touch_hold_.Install([](const engine::Vector2&) { return false; });
  } else {
    // The movie starts within this same call, so no touch hold is needed.
    fade->SetCovered(colour);
    OnFaded();
  }
}

void FullScreenMoviePlayer::OnFaded() {
  if (state_ != kArmed) {
    ReleaseTouches();
    return;
  }
  engine::FullScreenMovieControlMode control = cancel_on_input_
                                                   ? engine::FullScreenMovieControlMode::kCancelOnInput
                                                   : engine::FullScreenMovieControlMode::kHidden;
  // A failure is logged and then takes the same path as a success, so the hold, the fade back and
  // MovieFinished still follow.
  if (!engine::Handheld::PlayFullScreenMovie(movie_path_, background_colour_, control,
                                             ScalingOf(scaling_mode_))) {
    engine::Log::Error("The full-screen movie did not play", this);
  }
  // Played or not, the game takes its touches again.
  ReleaseTouches();
  movie_path_.clear();
  // The hold is read here; changing it later affects only the next movie.
  countdown_ = post_movie_hold_;
  state_ = kPlayed;
}

void FullScreenMoviePlayer::ReleaseTouches() { touch_hold_.Release(); }

void FullScreenMoviePlayer::RegisterType(engine::TypeBuilder<FullScreenMoviePlayer>& t) {
  t.Base<engine::Behaviour>()
      .Field("moviePath", &FullScreenMoviePlayer::movie_path_)
      .Field("cancelOnInput", &FullScreenMoviePlayer::cancel_on_input_)
      .Field("backgroundColour", &FullScreenMoviePlayer::background_colour_)
      .Field("scalingMode", &FullScreenMoviePlayer::scaling_mode_)
      .Field("postMovieHold", &FullScreenMoviePlayer::post_movie_hold_);
}

}  // namespace cindral
