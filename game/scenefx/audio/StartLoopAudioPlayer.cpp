/*
 * Runs a sound as a state machine whose state is the clip on the main source: none is idle,
 * otherwise the start, loop or stop clip. SetPlaying records what is wanted and enables the
 * component; Update then moves one step a frame towards it through StepWanted or StepUnwanted, and
 * disables the component when there is nothing left to do. Other code that changes the main
 * source's clip therefore changes the state as well.
 */
#include "game/scenefx/audio/StartLoopAudioPlayer.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace cindral {

// A source set beforehand is kept. Clearing its clip puts the state machine at idle, whatever the
// source was set up with.
void StartLoopAudioPlayer::Awake() {
  if (!main_source_) main_source_ = GetComponent<engine::AudioSource>();
  if (engine::AudioSource* main = main_source_.Get()) {
    main->SetClip(nullptr);
    main->SetLoop(false);
  }
}

// Stopping enables the component too, since the stop clip is started by Update.
void StartLoopAudioPlayer::SetPlaying(bool playing) {
  if (playing == playing_) return;
  playing_ = playing;
  SetEnabled(true);
}

void StartLoopAudioPlayer::Play() { SetPlaying(true); }

void StartLoopAudioPlayer::Stop() { SetPlaying(false); }

void StartLoopAudioPlayer::ArmCountdown() {
  if (auto_stop_time_ > 0.0f) countdown_ = auto_stop_time_;
}

void StartLoopAudioPlayer::PlayOn(engine::AudioSource& source, engine::AudioClip* clip) {
  source.SetClip(clip);
  source.Play();
}

void StartLoopAudioPlayer::Update() {
  engine::AudioSource* main = main_source_.Get();
  if (main == nullptr) {
    if (!missing_logged_) {
      missing_logged_ = true;
      engine::Log::Error("Start-and-loop audio: there is no audio source to play on", this);
    }
    SetEnabled(false);
    return;
  }
  // Counted down before the step, so the frame in which the time runs out already takes the
  // unwanted path.
  if (countdown_ > 0.0f) {
    countdown_ -= engine::Time::DeltaTime();
    if (countdown_ < 0.0f && playing_) playing_ = false;
  }
  // Looping is dropped each frame and set again by StepWanted while the loop clip is on, so no
  // other clip inherits it.
  main->SetLoop(false);
  if (playing_) {
    StepWanted(*main);
  } else {
    StepUnwanted(*main);
  }
}

void StartLoopAudioPlayer::StepWanted(engine::AudioSource& main) {
  engine::AudioClip* clip = main.Clip();
  engine::AudioClip* start = start_clip_.Get();
  if (clip == nullptr) {
    if (start != nullptr && overlap_start_) {
      PlayOn(main, loop_clip_.Get());
      if (engine::AudioSource* second = second_source_.Get()) {
        second->SetLoop(false);
        PlayOn(*second, start);
      } else {
        engine::Log::Error("Start-and-loop audio: no second source for the start clip", this);
      }
      ArmCountdown();
    } else if (start != nullptr) {
      PlayOn(main, start);
    } else {
      PlayOn(main, loop_clip_.Get());
      ArmCountdown();
    }
  } else if (clip == start) {
    // The clip is not null here, so an unset start clip cannot match. The start clip does not
    // loop, so its end hands over to the loop.
    if (!main.IsPlaying()) {
      PlayOn(main, loop_clip_.Get());
      ArmCountdown();
    }
  } else if (clip == loop_clip_.Get()) {
    main.SetLoop(true);
  } else if (clip == stop_clip_.Get()) {
    // Wanted again while stopping: start over from the top next frame.
    main.Stop();
    main.SetClip(nullptr);
  }
}

void StartLoopAudioPlayer::StepUnwanted(engine::AudioSource& main) {
  engine::AudioClip* stop = stop_clip_.Get();
  // True after the stop clip has ended, and also when Stop came before anything had played.
  if (!main.IsPlaying()) {
    main.SetClip(nullptr);
    SetEnabled(false);
  } else if (main.Clip() != stop) {
    if (stop != nullptr) {
      PlayOn(main, stop);
    } else {
      main.Stop();
      main.SetClip(nullptr);
      SetEnabled(false);
    }
  }
}

void StartLoopAudioPlayer::RegisterType(engine::TypeBuilder<StartLoopAudioPlayer>& t) {
  using C = StartLoopAudioPlayer;
  t.Base<engine::Behaviour>()
      .Field("startClip", &C::start_clip_)
      .Field("loopClip", &C::loop_clip_)
      .Field("stopClip", &C::stop_clip_)
      .Field("autoStopTime", &C::auto_stop_time_)
      .Field("overlapStart", &C::overlap_start_)
      .Field("mainSource", &C::main_source_)
      .Field("secondSource", &C::second_source_)
      .Message("Play", &C::Play)
      .Message("Stop", &C::Stop);
}

}  // namespace cindral
