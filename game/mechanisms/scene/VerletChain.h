#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class ChainLink;
class ChainParticle;

// A chain of scene objects simulated with Verlet steps: particles integrate under gravity and
// their own forces, links are relaxed in several passes (alternating direction, the toggle
// carried from update to update), pinned particles stay on their pins and every particle turns
// to follow the chain. With AutoSleep the chain switches itself off once it has been settled
// for SleepDelay; Wake starts it again.
class VerletChain : public engine::Behaviour {
 public:
  // Longer lists are taken for a loop in the scene's links.
  static constexpr int kMaxListLength = 1 << 20;
  // Below this two particles have no direction between them.
  static constexpr float kMinDistance = 1e-6f;
  // Each component of a free particle's step within this counts as settled.
  static constexpr float kSettledStep = 0.01f;

  // Puts every particle under the first particle's parent, so none moves another.
  void Start() override;
  void Update() override;

  void Wake();
  void Sleep();
  // Moves the whole chain (pins included) without giving it velocity.
  void Translate(const engine::Vector3& offset);
  void Simulate(float dt);

  // Building the lists.
  void AddParticle(ChainParticle* particle);
  void AddLink(ChainLink* link);
  void RemoveParticle(ChainParticle* particle);
  void RemoveLink(ChainLink* link);
  bool ContainsParticle(const ChainParticle* particle) const;
  bool ContainsLink(const ChainLink* link) const;
  ChainParticle* LastParticle() const;
  ChainLink* LastLink() const;

  ChainParticle* FirstParticle() const;
  ChainLink* FirstLink() const;
  int Iterations() const { return iterations_; }
  void SetIterations(int iterations) { iterations_ = iterations; }
  const engine::Vector3& Gravity() const { return gravity_; }
  void SetGravity(const engine::Vector3& gravity) { gravity_ = gravity; }
  void SetVelocityRetention(float retention) { velocity_retention_ = retention; }
  void SetHorizontalRetention(float retention) { horizontal_retention_ = retention; }
  void SetPointTowardsNext(bool towards) { point_towards_next_ = towards; }
  void SetAutoSleep(bool on) { auto_sleep_ = on; }
  void SetSleepDelay(float seconds) { sleep_delay_ = seconds; }
  // Called once per link relaxation pass with whether it walked backward (for tests).
  void SetPassObserver(void (*observer)(void* context, bool backward), void* context) {
    pass_observer_ = observer;
    pass_context_ = context;
  }

  static void RegisterType(engine::TypeBuilder<VerletChain>& t);

 private:
  void Integrate(float dt);
  void SolveLinks();
  static void SolveLink(ChainLink* link);
  void ApplyPins();
  void Orient();
  // Whether both lists end within kMaxListLength steps.
  bool ListsEnd() const;

  int iterations_ = 3;
  engine::Vector3 gravity_;
  float velocity_retention_ = 1.0f;
  float horizontal_retention_ = 1.0f;
  engine::Ref<ChainParticle> first_particle_;
  engine::Ref<ChainLink> first_link_;
  bool point_towards_next_ = false;
  bool auto_sleep_ = true;
  float sleep_delay_ = 0.5f;

  float sleep_timer_ = 0.0f;
  bool backward_next_ = true;
  void (*pass_observer_)(void*, bool) = nullptr;
  void* pass_context_ = nullptr;
};

}  // namespace cindral
