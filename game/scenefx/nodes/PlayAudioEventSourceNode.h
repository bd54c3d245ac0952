#pragma once

#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/vscript/NodeAdapter.h"
#include "game/scenefx/nodes/PlayNodeBase.h"

namespace engine {
class GameObject;
}

namespace cindral {

class AudioEventSource;

// The "Play Audio Event Source" node: starts every audio event source on the targets and raises
// Finished once the last one started has stopped.
class PlayAudioEventSourceNode : public PlayNodeBase {
 public:
  static constexpr const char* kFriendlyName = "Play Audio Event Source";
  static constexpr const char* kDescription = "Play the specified Audio Event Source";
  static constexpr const char* kCategory = "Actions/Cindral/Audio";

  PlayAudioEventSourceNode();
  ~PlayAudioEventSourceNode() override;

  void In(const std::vector<engine::GameObject*>& target);
  bool Update();

  AudioEventSource* WatchedSource() const { return watched_source_.Get(); }

  static void DescribeSockets(engine::NodeAdapter<PlayAudioEventSourceNode>& a);
  static void RegisterType(engine::TypeBuilder<PlayAudioEventSourceNode>& t);

 private:
  engine::Ref<AudioEventSource> watched_source_;
  bool watching_ = false;
};

}  // namespace cindral
