#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"

namespace cindral {

class ChainParticle;

// A joint of a Verlet chain that keeps two particles at its rest length; a slack link only
// pulls them together when stretched.
class ChainLink : public engine::Behaviour {
 public:
  // Joins the two particles: not slack, outside any list.
  void Initialise(ChainParticle* a, ChainParticle* b);

  ChainLink* NextLink() const { return next_link_.Get(); }
  void SetNextLink(ChainLink* link) { next_link_ = link; }
  ChainLink* PreviousLink() const { return previous_link_.Get(); }
  void SetPreviousLink(ChainLink* link) { previous_link_ = link; }
  ChainParticle* ParticleA() const { return particle_a_.Get(); }
  ChainParticle* ParticleB() const { return particle_b_.Get(); }

  float RestLength() const { return rest_length_; }
  void SetRestLength(float length) { rest_length_ = length; }
  bool Slack() const { return slack_; }
  void SetSlack(bool slack) { slack_ = slack; }

  // 0 without both particles.
  float CurrentLength() const;
  void MeasureRestLength() { rest_length_ = CurrentLength(); }
  engine::Vector3 Midpoint() const;

  static void RegisterType(engine::TypeBuilder<ChainLink>& t);

 private:
  engine::Ref<ChainLink> next_link_;
  engine::Ref<ChainLink> previous_link_;
  engine::Ref<ChainParticle> particle_a_;
  engine::Ref<ChainParticle> particle_b_;
  float rest_length_ = 1.0f;
  bool measure_in_editor_ = false;
  bool slack_ = false;
};

}  // namespace cindral
