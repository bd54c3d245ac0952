/*
 * Holds the state of one chain element for the code that moves the chain; nothing here integrates
 * forces or applies the pin. Position and rotation are read from and written to the transform,
 * with no copy kept, so moving the object moves the particle.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace cindral {

// One element of a Verlet chain: its transform is the particle's position; the previous
// position carries its velocity. A pinned particle is held on its pin's transform.
class ChainParticle : public engine::Behaviour {
 public:
  // Starts at rest where it stands.
  void Start() override;

  ChainParticle* NextParticle() const { return next_particle_.Get(); }
  // Sets one direction only; the neighbour's previous pointer has to be set separately.
  void SetNextParticle(ChainParticle* particle) { next_particle_ = particle; }
  ChainParticle* PreviousParticle() const { return previous_particle_.Get(); }
  void SetPreviousParticle(ChainParticle* particle) { previous_particle_ = particle; }

  engine::Vector3 Position() const { return GetTransform()->Position(); }
  // Leaves the previous position behind, so a move from x = 0 to x = 1 also reads as a velocity of
  // one unit per step. To place a particle at rest, set both.
  void SetPosition(const engine::Vector3& position) { GetTransform()->SetPosition(position); }
  engine::Quaternion Rotation() const { return GetTransform()->Rotation(); }
  void SetRotation(const engine::Quaternion& rotation) { GetTransform()->SetRotation(rotation); }
  const engine::Vector3& PreviousPosition() const { return previous_position_; }
  void SetPreviousPosition(const engine::Vector3& position) { previous_position_ = position; }
  const engine::Vector3& Force() const { return force_; }
  // Replaces the force and does not add to it; the value stays until it is set again.
  void SetForce(const engine::Vector3& force) { force_ = force; }
  float ForceScale() const { return force_scale_; }
  void SetForceScale(float scale) { force_scale_ = scale; }
  float Retention() const { return retention_; }
  void SetRetention(float retention) { retention_ = retention; }
  engine::Transform* Pin() const { return pin_.Get(); }
  void SetPin(engine::Transform* pin) { pin_ = pin; }

  static void RegisterType(engine::TypeBuilder<ChainParticle>& t);

 private:
  engine::Ref<ChainParticle> next_particle_;
  engine::Ref<ChainParticle> previous_particle_;
  float force_scale_ = 1.0f;
  float retention_ = 1.0f;
  engine::Ref<engine::Transform> pin_;
  engine::Vector3 previous_position_;
  engine::Vector3 force_;
};

}  // namespace cindral
