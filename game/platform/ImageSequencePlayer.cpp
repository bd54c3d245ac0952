#include "game/platform/ImageSequencePlayer.h"

#include "engine/scene/Time.h"

namespace cindral {

void ImageSequencePlayer::Start() {
  if (play_on_start_) Play();
}

void ImageSequencePlayer::Play() {
  current_sheet_ = -1;
  phase_start_ = engine::Time::CurrentTime();
  SetEnabled(true);
}

void ImageSequencePlayer::RegisterType(engine::TypeBuilder<ImageSequencePlayer>& t) {
  t.Base<engine::Behaviour>()
      .Field("playOnStart", &ImageSequencePlayer::play_on_start_)
      .Field("loopOnly", &ImageSequencePlayer::loop_only_)
      .Message("Play", &ImageSequencePlayer::Play);
}

}  // namespace cindral
