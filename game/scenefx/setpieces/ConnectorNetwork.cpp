/*
 * Finds the path from a source node through touching pieces to further nodes, lights the nodes on
 * it and darkens the rest. Start picks the source node, the plane in which contacts are compared
 * and the touch events to listen to, so nodes and pieces must be set before it runs. A touch
 * switches evaluation on, and Update then calls Evaluate until the release timer runs out.
 * Evaluate walks the path recursively and gathers the dragged piece's contacts, which Spark
 * compares with those of the previous evaluation. Solving turns the lit nodes into sources and
 * lets the material pulse run down to its low level.
 */
#include "game/scenefx/setpieces/ConnectorNetwork.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "game/core/TouchInterface.h"
#include "game/puzzles/families/PuzzleItemSlider.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/setpieces/ConnectorNode.h"
#include "game/scenefx/setpieces/ConnectorPiece.h"

namespace cindral {

using engine::Transform;
using engine::Vector3;

namespace {

template <class T>
bool Has(const std::vector<T*>& list, const T* item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}
// Drops null and duplicates and keeps first-seen order. The search is linear, which suits the
// short lists built here.
template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (item != nullptr && !Has(list, item)) list.push_back(item);
}

}  // namespace

void ConnectorPulseSettings::RegisterStruct(engine::StructBuilder<ConnectorPulseSettings>& b) {
  using S = ConnectorPulseSettings;
  b.Field("speed", &S::speed)
      .Field("rendererA", &S::renderer_a)
      .Field("propertyA", &S::property_a)
      .Field("highA", &S::high_a)
      .Field("lowA", &S::low_a)
      .Field("slotA", &S::slot_a)
      .Field("rendererB", &S::renderer_b)
      .Field("propertyB", &S::property_b)
      .Field("highB", &S::high_b)
      .Field("lowB", &S::low_b)
      .Field("slotB", &S::slot_b);
}

void ConnectorNetwork::SetSolveAnimation(AnimationSaver* saver, std::string clip) {
  solve_animation_ = saver;
  solve_clip_ = std::move(clip);
}

void ConnectorNetwork::Start() {
  PuzzleItemCombo::Start();
  start_time_ = engine::Time::CurrentTime();

  // Stays in use when there is no first piece or it has no slider. The first piece alone sets the
  // plane for the whole network.
  Vector3 direction(0.0f, 0.0f, 1.0f);
  ConnectorPiece* first = pieces_.empty() ? nullptr : pieces_.front().Get();
  if (first != nullptr) {
    if (auto* slider = first->GetComponent<PuzzleItemSlider>())
      direction = first->GetTransform()->TransformDirection(slider->SlideAxis());
  }
  // A slide along (1, 0, 0) crossed with up (0, 1, 0) gives (0, 0, 1), so contacts are compared in
  // x and y and their depth in z is ignored.
  Vector3 normal = Vector3::Cross(direction, Vector3::Up());
  if (normal.SqrMagnitude() > 1e-12f) {
    plane_normal_ = normal.Normalized();
  } else {
    // A vertical slide has no plane across it: contacts are then compared in full.
    engine::Log::Warning(
        "ConnectorNetwork: the pieces slide vertically; contacts are compared "
        "in all three axes",
        this);
    // With a zero normal the projection in Meet subtracts nothing, which leaves the full distance.
    plane_normal_ = Vector3::Zero();
  }

  for (const engine::Ref<ConnectorPiece>& ref : pieces_) {
    ConnectorPiece* piece = ref.Get();
    if (piece == nullptr) {
      engine::Log::Error("ConnectorNetwork: a missing piece is skipped", this);
      continue;
    }
    auto* receiver = piece->GetComponent<TouchInterface>();
    if (receiver == nullptr) continue;  // a fixed piece
    subscriptions_.emplace_back(
        receiver->TouchStarted.Add(this, &ConnectorNetwork::OnPieceTouchStart));
    subscriptions_.emplace_back(receiver->TouchEnded.Add(this, &ConnectorNetwork::OnPieceTouchEnd));
  }

  for (const engine::Ref<ConnectorNode>& ref : nodes_) {
    ConnectorNode* node = ref.Get();
    if (node == nullptr) continue;
    // If several nodes qualify, the last in the list wins. End A is the outgoing end when the
    // source has one, and B otherwise. The choice holds for the whole network: each node is
    // entered at one end and left by the other.
    if (node->IsSource() && (node->GetEnd(false) != nullptr || node->GetEnd(true) != nullptr)) {
      start_node_ = node;
      outgoing_is_b_ = node->GetEnd(false) == nullptr;
    }
    // Taken once here, so a chain link set after Start is not in this list and its node would be
    // lit and darkened by the path like an ordinary one.
    if (ConnectorNode* next = node->Next()) chained_nodes_.emplace_back(next);
  }
  if (start_node_.Get() == nullptr)
    engine::Log::Error("ConnectorNetwork: no source node with an end; no path ever lights", this);

  subscriptions_.emplace_back(OnSolved.Add(this, &ConnectorNetwork::OnOwnSolved));
  ResetPulse();
  release_timer_ = 0.0f;
}

void ConnectorNetwork::OnPieceTouchStart(engine::Object* sender, const engine::EventArgs&) {
  auto* receiver = dynamic_cast<TouchInterface*>(sender);
  touched_piece_ = receiver != nullptr ? receiver->GetComponent<ConnectorPiece>() : nullptr;
  contacts_.clear();
  first_evaluation_ = true;
  // A negative timer means the piece is still held: Update does not count down, and evaluation
  // goes on until the touch ends.
  release_timer_ = -1.0f;
  evaluating_ = true;
  SetEnabled(true);
}

void ConnectorNetwork::OnPieceTouchEnd(engine::Object*, const engine::EventArgs&) {
  // The touched piece stays set after release, so a piece that is still sliding can go on making
  // sparks while the timer runs.
  release_timer_ = release_time_;
}

void ConnectorNetwork::OnOwnSolved(engine::Object*, const engine::EventArgs&) {
  // Brings the lit states up to date with the pieces' final positions before they are locked in
  // below.
  Evaluate();
  for (const engine::Ref<ConnectorNode>& ref : nodes_) {
    ConnectorNode* node = ref.Get();
    // A source ignores SetLit(false) unless it is frozen, so later evaluations leave these nodes
    // lit even if the pieces move away. The start node is not chosen again.
    if (node != nullptr && node->IsLit()) node->SetIsSource(true);
  }
  if (AnimationSaver* saver = solve_animation_.Get()) saver->PlayAndRecord(solve_clip_, true);
  finishing_pulse_ = true;
}

// Freezing sets a flag and nothing more. A lit node goes dark, and takes its chain with it, at its
// next SetLit call, whichever value that call passes.
void ConnectorNetwork::FreezeAllUnder(engine::GameObject* object) {
  if (object == nullptr) {
    engine::Log::Error("ConnectorNetwork.FreezeAllUnder: no object given; nothing is frozen");
    return;
  }
  for (ConnectorNode* node : object->GetComponentsInChildren<ConnectorNode>(true)) node->Freeze();
}

bool ConnectorNetwork::Meet(const Transform* a, const Transform* b) const {
  if (a == nullptr || b == nullptr) return false;
  Vector3 d = a->Position() - b->Position();
  // Depth along the plane normal does not count.
  d = d - plane_normal_ * Vector3::Dot(d, plane_normal_);
  // The tolerance is compared with a squared distance: the default 0.01 lets points up to 0.1
  // units apart meet.
  return d.SqrMagnitude() < contact_tolerance_;
}

// Keeps contacts unique and in the order found, since Spark compares two lists index by index.
void ConnectorNetwork::AddContact(Transform* point) {
  if (point == nullptr) return;
  for (const engine::Ref<Transform>& c : contacts_)
    if (c.Get() == point) return;
  contacts_.emplace_back(point);
}

// Finds the pieces touching this end, then pieces linked to those. Links are followed from the
// direct pieces and not from the linked ones: if P touches the end, Q links to P and R links just
// to Q, R is not found.
void ConnectorNetwork::PiecesAt(Transform* end, std::vector<ConnectorPiece*>& found) {
  ConnectorPiece* touched = touched_piece_.Get();
  std::vector<ConnectorPiece*> direct;
  for (const engine::Ref<ConnectorPiece>& ref : pieces_) {
    ConnectorPiece* piece = ref.Get();
    if (piece == nullptr) continue;
    for (const engine::Ref<Transform>& contact : piece->NodeContacts()) {
      if (!Meet(contact.Get(), end)) continue;
      AddOnce(direct, piece);
      // Records the node's end and not the piece's own point, so the same contact is recognised
      // from one evaluation to the next.
      if (piece == touched) AddContact(end);
    }
  }
  for (ConnectorPiece* p : direct) AddOnce(found, p);
  // One level of piece-to-piece links.
  for (ConnectorPiece* p : direct) {
    if (p->LinkContacts().empty()) continue;
    for (const engine::Ref<ConnectorPiece>& ref : pieces_) {
      ConnectorPiece* q = ref.Get();
      if (q == nullptr || q == p) continue;
      Transform* meeting = nullptr;
      for (const engine::Ref<Transform>& outer : q->LinkContacts()) {
        for (const engine::Ref<Transform>& inner : p->LinkContacts()) {
          if (Meet(outer.Get(), inner.Get())) {
            meeting = inner.Get();
            break;
          }
        }
        if (meeting != nullptr) break;
      }
      if (meeting == nullptr) continue;
      AddOnce(found, q);
      if (p == touched || q == touched) AddContact(meeting);
      break;
    }
  }
}

void ConnectorNetwork::NodesAt(const std::vector<ConnectorPiece*>& at,
                               const std::vector<ConnectorNode*>& reached,
                               std::vector<ConnectorNode*>& found) {
  ConnectorPiece* touched = touched_piece_.Get();
  for (const engine::Ref<ConnectorNode>& ref : nodes_) {
    ConnectorNode* node = ref.Get();
    if (node == nullptr || Has(reached, node) || Has(found, node)) continue;
    // The end opposite the outgoing one. A node without it cannot be entered by contact.
    Transform* incoming = node->GetEnd(!outgoing_is_b_);
    if (incoming == nullptr) continue;
    for (ConnectorPiece* piece : at) {
      bool meets = false;
      for (const engine::Ref<Transform>& contact : piece->NodeContacts()) {
        if (Meet(incoming, contact.Get())) {
          meets = true;
          break;
        }
      }
      if (!meets) continue;
      found.push_back(node);
      if (piece == touched) AddContact(incoming);
      // A chained node joins the path without touching a piece, so the search also goes on from
      // its own outgoing end. It must be in the network's node list for that.
      ConnectorNode* next = node->Next();
      if (next != nullptr &&
          std::any_of(nodes_.begin(), nodes_.end(),
                      [next](const engine::Ref<ConnectorNode>& n) { return n.Get() == next; }))
        AddOnce(found, next);
      break;
    }
  }
}

void ConnectorNetwork::Collect(ConnectorNode* from, std::vector<ConnectorNode*>& reached) {
  Transform* end = from->GetEnd(outgoing_is_b_);
  if (end == nullptr) return;
  std::vector<ConnectorPiece*> pieces;
  PiecesAt(end, pieces);
  if (pieces.empty()) return;
  std::vector<ConnectorNode*> nodes;
  NodesAt(pieces, reached, nodes);
  for (ConnectorNode* node : nodes) {
    // Reached meanwhile through another branch: already collected.
    if (Has(reached, node)) continue;
    // Must come before the recursive call: a ring of nodes would otherwise recurse without end.
    reached.push_back(node);
    Collect(node, reached);
  }
}

bool ConnectorNetwork::IsChained(const ConnectorNode* node) const {
  return std::any_of(chained_nodes_.begin(), chained_nodes_.end(),
                     [node](const engine::Ref<ConnectorNode>& n) { return n.Get() == node; });
}

void ConnectorNetwork::Evaluate() {
  ContactList previous = contacts_;
  contacts_.clear();
  std::vector<ConnectorNode*> reached;
  if (ConnectorNode* start = start_node_.Get()) {
    reached.push_back(start);
    Collect(start, reached);
  }
  // Darkening comes before lighting, so a chained node with two predecessors ends up lit when one
  // goes dark and the other lights in the same evaluation.
  for (const engine::Ref<ConnectorNode>& ref : nodes_) {
    ConnectorNode* node = ref.Get();
    if (node != nullptr && !Has(reached, node) && !IsChained(node)) node->SetLit(false);
  }
  // Chained nodes follow their predecessor.
  for (ConnectorNode* node : reached)
    if (!IsChained(node)) node->SetLit(true);
  // A new touch clears the contacts, so the first evaluation would take those already in place for
  // newly made ones.
  if (touched_piece_.Get() != nullptr && !first_evaluation_ && !spark_prefabs_.empty())
    Spark(previous);
  first_evaluation_ = false;
}

void ConnectorNetwork::Spark(const ContactList& previous) {
  auto same = [](const ContactList& a, const ContactList& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].Get() != b[i].Get()) return false;
    return true;
  };
  if (same(contacts_, previous)) return;
  // The longer list holds the points that were added or removed. At equal length the current list
  // is used, so sparks appear at the new points.
  const ContactList& larger = contacts_.size() >= previous.size() ? contacts_ : previous;
  const ContactList& smaller = &larger == &contacts_ ? previous : contacts_;
  std::vector<Transform*> difference;
  for (const engine::Ref<Transform>& c : larger) {
    Transform* t = c.Get();
    if (t == nullptr) continue;
    bool in_smaller = std::any_of(smaller.begin(), smaller.end(),
                                  [t](const engine::Ref<Transform>& s) { return s.Get() == t; });
    if (!in_smaller) AddOnce(difference, t);
  }
  float now = engine::Time::CurrentTime();
  // A piece that bridges two node ends takes the list from empty to two points, and both spark. A
  // change of one point or of four gives none.
  if (difference.size() != 2 || !(now - last_spark_time_ > spark_interval_)) return;
  for (Transform* point : difference) {
    int index = engine::Random::Range(0, static_cast<int>(spark_prefabs_.size()));
    engine::GameObject* prefab = spark_prefabs_[static_cast<size_t>(index)].Get();
    if (prefab == nullptr) {
      engine::Log::Error("ConnectorNetwork: a missing spark prefab is skipped", this);
      continue;
    }
    engine::Instantiate(prefab, point->Position(), point->Rotation());
    // Set when a spark is really created, so a missing prefab does not start the interval.
    last_spark_time_ = now;
  }
}

// A null renderer means the channel is unused and is passed over silently, while a bad slot logs
// an error on each call, which during a pulse is each frame.
void ConnectorNetwork::WriteChannel(engine::Renderer* renderer, int slot,
                                    const std::string& property, float value) {
  if (renderer == nullptr) return;
  std::vector<engine::Material*> materials = renderer->Materials();
  if (slot < 0 || static_cast<size_t>(slot) >= materials.size() || materials[slot] == nullptr) {
    engine::Log::Error("ConnectorNetwork: the pulse's material slot " + std::to_string(slot) +
                           " is not on the renderer",
                       renderer);
    return;
  }
  materials[static_cast<size_t>(slot)]->SetFloat(property, value);
}

void ConnectorNetwork::ResetPulse() {
  WriteChannel(pulse_.renderer_a.Get(), pulse_.slot_a, pulse_.property_a, pulse_.low_a);
  WriteChannel(pulse_.renderer_b.Get(), pulse_.slot_b, pulse_.property_b, pulse_.low_b);
}

void ConnectorNetwork::PulseStep() {
  float t = engine::Time::CurrentTime() - start_time_;
  // Maps the sine from -1..1 to 0..1. At speed 2 a cycle takes about 3.14 seconds, and with levels
  // 0.4 and 1.0 the midpoint p = 0.5 writes 0.7.
  float p = (std::sin(t * pulse_.speed) + 1.0f) * 0.5f;
  // Waits for the pulse to come near its low point, so the final step is small: with levels 0.4
  // and 1.0 it is at most 0.06.
  if (finishing_pulse_ && p < 0.1f) {
    ResetPulse();
    finishing_pulse_ = false;
    return;
  }
  WriteChannel(pulse_.renderer_a.Get(), pulse_.slot_a, pulse_.property_a,
               engine::Mathf::Lerp(pulse_.low_a, pulse_.high_a, p));
  WriteChannel(pulse_.renderer_b.Get(), pulse_.slot_b, pulse_.property_b,
               engine::Mathf::Lerp(pulse_.low_b, pulse_.high_b, p));
}

void ConnectorNetwork::Update() {
  if (evaluating_) {
    Evaluate();
    if (release_timer_ >= 0.0f) {
      release_timer_ -= engine::Time::DeltaTime();
      // The timer is reduced after Evaluate, so the frame in which it expires is still evaluated.
      // A release time of 0 gives one more evaluation when the frame time is above zero.
      if (release_timer_ < 0.0f) evaluating_ = false;
    }
  }
  if (GetState() == kActive || finishing_pulse_) PulseStep();
}

// Registers the configured fields. The start node, plane, chain list and subscriptions are worked
// out in Start instead.
void ConnectorNetwork::RegisterType(engine::TypeBuilder<ConnectorNetwork>& t) {
  using C = ConnectorNetwork;
  t.Base<PuzzleItemCombo>()
      .Field("nodes", &C::nodes_)
      .Field("pieces", &C::pieces_)
      .Field("contactTolerance", &C::contact_tolerance_)
      .Field("solveAnimation", &C::solve_animation_)
      .Field("solveClip", &C::solve_clip_)
      .Field("sparkPrefabs", &C::spark_prefabs_)
      .Field("pulse", &C::pulse_)
      .Field("sparkInterval", &C::spark_interval_)
      .Field("releaseTime", &C::release_time_);
}

}  // namespace cindral
