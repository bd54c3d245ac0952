/*
 * Turns a graph node's start and stop inputs into one Apply call that differs only in its first
 * argument, with the targets and the clear flag read from the sockets at each run.
 */
#include "engine/vscript/ParticlesNode.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace engine {

void ParticlesNode::Apply(bool start, const std::vector<GameObject*>& targets, bool clear) {
  for (GameObject* target : targets) {
    // Null entries and objects without a particle system are passed over silently, and the
    // remaining targets are still handled.
    if (target == nullptr) continue;
    auto* particles = target->GetComponent<ParticleSystem>();
    if (particles == nullptr) continue;
    if (clear) particles->Clear(true);
    if (start) {
      particles->Play(true);
    } else {
      particles->Stop(true, ParticleSystemStopBehavior::StopEmitting);
    }
  }
}

void ParticlesNode::DescribeSockets(NodeAdapter<ParticlesNode>& a) {
  // The handlers outlive this call, so they copy the socket indices.
  int target = a.Socket("Target", VariantList{});
  int clear = a.Socket("Clear Particles", false);
  a.Needs(target, "ParticleSystem");
  a.Input("Start Emitting",
          [=](ParticlesNode& n, const SocketValues& s) {
            n.Apply(true, s.Objects(target), s.Bool(clear));
          })
      .Input("Stop Emitting",
             [=](ParticlesNode& n, const SocketValues& s) {
               n.Apply(false, s.Objects(target), s.Bool(clear));
             })
      .Output("Out", &ParticlesNode::Out);
}

}  // namespace engine
