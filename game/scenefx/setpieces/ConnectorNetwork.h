#pragma once

#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/base/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/puzzles/framework/PuzzleItemCombo.h"
#include "game/save/AnimationSaver.h"
#include "game/scenefx/materials/SolveGlowFader.h"
#include "game/scenefx/setpieces/ConnectorNode.h"
#include "game/scenefx/setpieces/ConnectorPiece.h"

namespace cindral {

// The two material channels a connector network pulses while it is active.
struct ConnectorPulseSettings {
  float speed = 2.0f;  // radians per second of the sine
  engine::Ref<engine::Renderer> renderer_a;
  std::string property_a = SolveGlowFader::kPropertyA;
  float high_a = 1.0f;
  float low_a = 0.4f;
  int slot_a = 0;
  engine::Ref<engine::Renderer> renderer_b;
  std::string property_b = SolveGlowFader::kPropertyB;
  float high_b = 1.0f;
  float low_b = 0.0f;
  int slot_b = 0;

  static void RegisterStruct(engine::StructBuilder<ConnectorPulseSettings>& b);
};

// A lamp-and-conduit puzzle. From the start node's outgoing end a path runs into every piece
// touching it, from those pieces into every node whose incoming end touches them, and on from
// those nodes' outgoing ends; nodes on the path light, the others go dark. While a piece is
// dragged (and ReleaseTime after) the path is found every frame, and a drag that makes or
// breaks exactly one contact sparks at both its points. Solved as a combination of the puzzle
// items under it; solving locks the lit nodes lit and lets the pulse run out.
class ConnectorNetwork : public PuzzleItemCombo {
 public:
  void Start() override;
  void Update() override;

  void OnPieceTouchStart(engine::Object* sender, const engine::EventArgs& args);
  void OnPieceTouchEnd(engine::Object* sender, const engine::EventArgs& args);
  // Sets every node under the object frozen (level data calls it by name).
  static void FreezeAllUnder(engine::GameObject* object);

  // One evaluation of the path, as every frame of a drag runs it.
  void Evaluate();

  ConnectorNode* StartNode() const { return start_node_.Get(); }
  bool OutgoingIsB() const { return outgoing_is_b_; }
  const engine::Vector3& PlaneNormal() const { return plane_normal_; }
  bool IsEvaluating() const { return evaluating_; }
  bool IsFinishingPulse() const { return finishing_pulse_; }
  const std::vector<engine::Ref<engine::Transform>>& Contacts() const { return contacts_; }
  ConnectorPiece* TouchedPiece() const { return touched_piece_.Get(); }

  void SetNodes(std::vector<engine::Ref<ConnectorNode>> nodes) { nodes_ = std::move(nodes); }
  void SetPieces(std::vector<engine::Ref<ConnectorPiece>> pieces) { pieces_ = std::move(pieces); }
  void SetContactTolerance(float tolerance) { contact_tolerance_ = tolerance; }
  void SetSolveAnimation(AnimationSaver* saver, std::string clip);
  void SetSparkPrefabs(std::vector<engine::Ref<engine::GameObject>> prefabs) {
    spark_prefabs_ = std::move(prefabs);
  }
  ConnectorPulseSettings& Pulse() { return pulse_; }
  void SetSparkInterval(float seconds) { spark_interval_ = seconds; }
  void SetReleaseTime(float seconds) { release_time_ = seconds; }

  static void RegisterType(engine::TypeBuilder<ConnectorNetwork>& t);

 private:
  using ContactList = std::vector<engine::Ref<engine::Transform>>;

  void OnOwnSolved(engine::Object* sender, const engine::EventArgs& args);
  bool Meet(const engine::Transform* a, const engine::Transform* b) const;
  void AddContact(engine::Transform* point);
  void PiecesAt(engine::Transform* end, std::vector<ConnectorPiece*>& found);
  void NodesAt(const std::vector<ConnectorPiece*>& at, const std::vector<ConnectorNode*>& reached,
               std::vector<ConnectorNode*>& found);
  void Collect(ConnectorNode* from, std::vector<ConnectorNode*>& reached);
  void Spark(const ContactList& previous);
  void PulseStep();
  void ResetPulse();
  static void WriteChannel(engine::Renderer* renderer, int slot, const std::string& property,
                           float value);
  bool IsChained(const ConnectorNode* node) const;

  std::vector<engine::Ref<ConnectorNode>> nodes_;
  std::vector<engine::Ref<ConnectorPiece>> pieces_;
  float contact_tolerance_ = 0.01f;
  engine::Ref<AnimationSaver> solve_animation_;
  std::string solve_clip_;
  std::vector<engine::Ref<engine::GameObject>> spark_prefabs_;
  ConnectorPulseSettings pulse_;
  float spark_interval_ = 0.2f;
  float release_time_ = 2.0f;

  engine::Ref<ConnectorNode> start_node_;
  bool outgoing_is_b_ = false;
  engine::Vector3 plane_normal_{0.0f, 0.0f, 1.0f};
  std::vector<engine::Ref<ConnectorNode>> chained_nodes_;
  engine::Ref<ConnectorPiece> touched_piece_;
  ContactList contacts_;
  bool evaluating_ = false;
  bool first_evaluation_ = false;
  float release_timer_ = -1.0f;
  float last_spark_time_ = 0.0f;
  bool finishing_pulse_ = false;
  float start_time_ = 0.0f;
  std::vector<engine::ScopedSubscription> subscriptions_;
};

}  // namespace cindral
