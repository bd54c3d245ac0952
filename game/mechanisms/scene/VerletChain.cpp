/*
 * Steps a chain of particles once per update: free particles integrate, then the links are relaxed
 * and the pins re-applied several times over, and last the particles are turned. No velocity is
 * stored; it is the difference between a particle's position and its previous position, so
 * changing only one of the two also changes its speed. Particles and links carry their own next
 * and previous pointers, which the add and remove methods keep in step. Start has to find both
 * lists finite first, because the later walks have no step limit.
 */
#include "game/mechanisms/scene/VerletChain.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/mechanisms/scene/ChainLink.h"
#include "game/mechanisms/scene/ChainParticle.h"

namespace cindral {

using engine::Vector3;

ChainParticle* VerletChain::FirstParticle() const { return first_particle_.Get(); }
ChainLink* VerletChain::FirstLink() const { return first_link_.Get(); }

// A list of exactly 1048576 members passes and one more fails, so a looping list is given up after
// a bounded walk.
bool VerletChain::ListsEnd() const {
  int n = 0;
  for (const ChainParticle* p = first_particle_.Get(); p != nullptr; p = p->NextParticle())
    if (++n > kMaxListLength) return false;
  n = 0;
  for (const ChainLink* l = first_link_.Get(); l != nullptr; l = l->NextLink())
    if (++n > kMaxListLength) return false;
  return true;
}

void VerletChain::Start() {
  if (!ListsEnd()) {
    engine::Log::Error("VerletChain: its particle or link list loops; the chain is switched off",
                       this);
    SetEnabled(false);
    return;
  }
  ChainParticle* first = first_particle_.Get();
  if (first == nullptr) return;
  engine::Transform* parent = first->GetTransform()->Parent();
  for (ChainParticle* p = first; p != nullptr; p = p->NextParticle())
    p->GetTransform()->SetParent(parent, true);
}

void VerletChain::Update() {
  Simulate(engine::Time::DeltaTime());
  Orient();
}

void VerletChain::Wake() {
  sleep_timer_ = 0.0f;
  SetEnabled(true);
}

void VerletChain::Sleep() {
  sleep_timer_ = 0.0f;
  SetEnabled(false);
}

void VerletChain::Translate(const Vector3& offset) {
  for (ChainParticle* p = first_particle_.Get(); p != nullptr; p = p->NextParticle()) {
    p->SetPosition(p->Position() + offset);
    p->SetPreviousPosition(p->PreviousPosition() + offset);
  }
}

void VerletChain::Simulate(float dt) {
  Integrate(dt);
  for (int i = 0; i < iterations_; ++i) {
    SolveLinks();
    ApplyPins();
  }
}

// Velocity here is distance per step, not per second: gravity of 9.81 at 60 steps a second adds
// about 0.0027 to each step. A particle that starts to fall therefore stays under kSettledStep for
// its first few steps, and the sleep delay bridges them.
void VerletChain::Integrate(float dt) {
  bool settled = true;
  for (ChainParticle* p = first_particle_.Get(); p != nullptr; p = p->NextParticle()) {
    // Setting the previous position too leaves no speed behind, and skipping the rest means that a
    // moving pin does not by itself count as unsettled.
    if (engine::Transform* pin = p->Pin()) {
      Vector3 at = pin->Position();
      p->SetPosition(at);
      p->SetPreviousPosition(at);
      continue;
    }
    Vector3 x = p->Position();
    Vector3 v = x - p->PreviousPosition();
    if (std::fabs(v.x) > kSettledStep || std::fabs(v.y) > kSettledStep ||
        std::fabs(v.z) > kSettledStep) {
      settled = false;
    }
    Vector3 a = (gravity_ + p->Force()) * p->ForceScale();
    Vector3 s = v + a * (dt * dt);
    // Only the sideways part gets the horizontal factor: with 0.5, a step of (0.2, -0.1, -0.2)
    // becomes (0.1, -0.1, -0.1).
    Vector3 up = Vector3::Up() * Vector3::Dot(s, Vector3::Up());
    Vector3 h = s - up;
    p->SetPosition(x + (h * horizontal_retention_ + up) * (velocity_retention_ * p->Retention()));
    // After this the links move only the position, so their corrections turn into velocity in the
    // next step.
    p->SetPreviousPosition(x);
  }
  if (settled && auto_sleep_) {
    sleep_timer_ += dt;
    if (sleep_timer_ > sleep_delay_) {
      sleep_timer_ = 0.0f;
      SetEnabled(false);
    }
  }
}

void VerletChain::SolveLinks() {
  bool backward = backward_next_;
  // The flip is per pass, so with an odd iteration count successive updates start from opposite
  // ends, which evens out the bias towards the links solved last.
  backward_next_ = !backward_next_;
  if (pass_observer_ != nullptr) pass_observer_(pass_context_, backward);
  if (backward) {
    for (ChainLink* l = LastLink(); l != nullptr; l = l->PreviousLink()) SolveLink(l);
  } else {
    for (ChainLink* l = first_link_.Get(); l != nullptr; l = l->NextLink()) SolveLink(l);
  }
}

// Keeps the midpoint and moves both ends equally: ends at 0 and 3 with a rest length of 1 go to 1
// and 2.
void VerletChain::SolveLink(ChainLink* link) {
  ChainParticle* pa = link->ParticleA();
  ChainParticle* pb = link->ParticleB();
  if (pa == nullptr || pb == nullptr) return;
  Vector3 a = pa->Position();
  Vector3 d = pb->Position() - a;
  float n = d.Magnitude();
  if (link->Slack() && n <= link->RestLength()) return;
  // Particles at one point give the link no direction; the next step separates them.
  if (!(n >= kMinDistance)) return;
  Vector3 m = a + d * 0.5f;
  Vector3 half = (d / n) * (link->RestLength() * 0.5f);
  pa->SetPosition(m - half);
  pb->SetPosition(m + half);
}

// Undoes what SolveLink did to pinned ends, so the free end takes up the error over several
// passes: linked to a pin at 0 with a rest length of 1, a particle at 3 goes to 2, 1.5 and then
// 1.25.
void VerletChain::ApplyPins() {
  for (ChainParticle* p = first_particle_.Get(); p != nullptr; p = p->NextParticle()) {
    if (engine::Transform* pin = p->Pin()) {
      Vector3 at = pin->Position();
      p->SetPosition(at);
      p->SetPreviousPosition(at);
    }
  }
}

void VerletChain::Orient() {
  for (ChainParticle* p = first_particle_.Get(); p != nullptr; p = p->NextParticle()) {
    Vector3 d;
    if (const ChainParticle* next = p->NextParticle()) {
      d = next->Position() - p->Position();
    } else if (const ChainParticle* previous = p->PreviousParticle()) {
      d = p->Position() - previous->Position();
    }
    // A single particle, or two at one point: no direction, the rotation stays.
    if (!(d.Magnitude() >= kMinDistance)) continue;
    if (!point_towards_next_) d = -d;
    Vector3 forward = Vector3::Cross(Vector3::Right(), d);
    // Along world right the cross product vanishes: take the next axis as the reference.
    if (!(forward.Magnitude() >= kMinDistance * d.Magnitude()))
      forward = Vector3::Cross(Vector3::Forward(), d);
    // Forward and up are both at right angles to d, so the chain's direction ends up along the
    // third local axis.
    Vector3 up = Vector3::Cross(forward, d);
    p->SetRotation(engine::Quaternion::LookRotation(forward, up));
  }
}

void VerletChain::AddParticle(ChainParticle* particle) {
  // Adding a listed particle again would clear its next pointer and drop everything behind it.
  if (particle == nullptr || ContainsParticle(particle)) return;
  ChainParticle* last = LastParticle();
  particle->SetNextParticle(nullptr);
  particle->SetPreviousParticle(last);
  if (last == nullptr) {
    first_particle_ = particle;
  } else {
    last->SetNextParticle(particle);
  }
}

void VerletChain::AddLink(ChainLink* link) {
  if (link == nullptr || ContainsLink(link)) return;
  ChainLink* last = LastLink();
  // After the first link, both ends have to be listed already, so particles go in before their
  // links; a refused link gives no message.
  if (last != nullptr &&
      (!ContainsParticle(link->ParticleA()) || !ContainsParticle(link->ParticleB()))) {
    return;
  }
  link->SetNextLink(nullptr);
  link->SetPreviousLink(last);
  if (last == nullptr) {
    first_link_ = link;
  } else {
    last->SetNextLink(link);
  }
}

// Links that name the particle stay listed and go on moving it until RemoveLink takes them out.
void VerletChain::RemoveParticle(ChainParticle* particle) {
  if (particle == nullptr || !ContainsParticle(particle)) return;
  ChainParticle* previous = particle->PreviousParticle();
  ChainParticle* next = particle->NextParticle();
  if (previous != nullptr) previous->SetNextParticle(next);
  if (next != nullptr) next->SetPreviousParticle(previous);
  if (first_particle_.Get() == particle) first_particle_ = next;
  particle->SetNextParticle(nullptr);
  particle->SetPreviousParticle(nullptr);
}

void VerletChain::RemoveLink(ChainLink* link) {
  if (link == nullptr || !ContainsLink(link)) return;
  ChainLink* previous = link->PreviousLink();
  ChainLink* next = link->NextLink();
  if (previous != nullptr) previous->SetNextLink(next);
  if (next != nullptr) next->SetPreviousLink(previous);
  if (first_link_.Get() == link) first_link_ = next;
  link->SetNextLink(nullptr);
  link->SetPreviousLink(nullptr);
}

bool VerletChain::ContainsParticle(const ChainParticle* particle) const {
  if (particle == nullptr) return false;
  for (const ChainParticle* p = first_particle_.Get(); p != nullptr; p = p->NextParticle())
    if (p == particle) return true;
  return false;
}

bool VerletChain::ContainsLink(const ChainLink* link) const {
  if (link == nullptr) return false;
  for (const ChainLink* l = first_link_.Get(); l != nullptr; l = l->NextLink())
    if (l == link) return true;
  return false;
}

ChainParticle* VerletChain::LastParticle() const {
  ChainParticle* p = first_particle_.Get();
  while (p != nullptr && p->NextParticle() != nullptr) p = p->NextParticle();
  return p;
}

ChainLink* VerletChain::LastLink() const {
  ChainLink* l = first_link_.Get();
  while (l != nullptr && l->NextLink() != nullptr) l = l->NextLink();
  return l;
}

// The sleep timer, the pass toggle and the observer are run state and are left out here.
void VerletChain::RegisterType(engine::TypeBuilder<VerletChain>& t) {
  using C = VerletChain;
  t.Base<engine::Behaviour>()
      .Field("Iterations", &C::iterations_)
      .Field("Gravity", &C::gravity_)
      .Field("VelocityRetention", &C::velocity_retention_)
      .Field("HorizontalRetention", &C::horizontal_retention_)
      .Field("FirstParticle", &C::first_particle_)
      .Field("FirstLink", &C::first_link_)
      .Field("PointTowardsNext", &C::point_towards_next_)
      .Field("AutoSleep", &C::auto_sleep_)
      .Field("SleepDelay", &C::sleep_delay_)
      .Message("Wake", &C::Wake)
      .Message("Sleep", &C::Sleep);
}

}  // namespace cindral
