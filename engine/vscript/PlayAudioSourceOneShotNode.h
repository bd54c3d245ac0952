#pragma once

#include <vector>

#include "engine/base/TypeRegistry.h"
#include "engine/vscript/GraphLogic.h"
#include "engine/vscript/NodeAdapter.h"

namespace engine {

class AudioClip;
class GameObject;

// The library node "Play AudioSource (One Shot)": on every target with an audio source, plays
// Audio Clip once at the source's volume (the source's own clip when none is given); a target
// without an audio source is skipped with a warning.
class PlayAudioSourceOneShotNode : public GraphLogic {
 public:
  static constexpr const char* kFriendlyName = "Play AudioSource (One Shot)";

  void In(const std::vector<GameObject*>& targets, AudioClip* clip);
  bool Out() const { return true; }

  static void DescribeSockets(NodeAdapter<PlayAudioSourceOneShotNode>& a);
  static void RegisterType(TypeBuilder<PlayAudioSourceOneShotNode>& t) { t.Base<GraphLogic>(); }
};

}  // namespace engine
