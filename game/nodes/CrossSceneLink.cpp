/*
 * Ties an object to a blackboard table under a key that is itself an object name. Awake turns a
 * set counterpart into the key; Start then makes sure the key's table exists and either reads from
 * it or, on the object whose own name is the key, fills it. The key has to be settled before Start
 * runs. Connect stands apart from this sequence and pairs two loaded links.
 */
#include "game/nodes/CrossSceneLink.h"

#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/scene/GameObject.h"
#include "game/nodes/ObjectSyncBlackboard.h"

namespace cindral {

void CrossSceneLink::Awake() { ResolveKey(); }

void CrossSceneLink::ResolveKey() {
  // Once the name is copied the reference is dropped, so a repeated call finds no counterpart and
  // leaves the key as it is.
  if (CrossSceneLink* counterpart = counterpart_.Get()) {
    key_ = counterpart->GetGameObject()->Name();
    counterpart_.Reset();
  }
}

void CrossSceneLink::Start() {
  ObjectSyncBlackboard* blackboard = ObjectSyncBlackboard::Instance();
  if (blackboard == nullptr) {
    engine::Log::Error(
        engine::Str("No blackboard exists; the link ", key_, " neither writes nor reads its state"),
        this);
    return;
  }
  // Must come before the read or write, which need the table. With the key Door, an object named
  // Door writes into a new table, while one named DoorCopy leaves it alone.
  bool existed = blackboard->EnsureObject(key_);
  bool same = key_ == GetGameObject()->Name();
  if (existed) {
    ReadFromBlackboard();
    engine::Log::Info(engine::Str("Cross-scene link read its state: ", GetGameObject()->Name()),
                      this);
  } else if (same) {
    WriteToBlackboard();
  }
}

void CrossSceneLink::Connect() {
  if (CrossSceneLink* counterpart = counterpart_.Get()) {
    // Names are taken crosswise: for links on A and B, A's key becomes B and B's key becomes A.
    // Both references are cleared, so the next Connect searches by key and sets them again.
    counterpart->key_ = GetGameObject()->Name();
    counterpart->counterpart_.Reset();
    key_ = counterpart->GetGameObject()->Name();
    counterpart_.Reset();
    return;
  }
  if (key_.empty()) {
    engine::Log::Error("Cannot connect a cross-scene link without a key", this);
    return;
  }
  engine::GameObject* found = engine::GameObject::Find(key_);
  if (found == nullptr) {
    engine::Log::Error(engine::Str("Cannot connect the cross-scene link: no object named ", key_),
                       this);
    return;
  }
  auto* link = found->GetComponent<CrossSceneLink>();
  if (link == nullptr) {
    engine::Log::Error("Cannot connect the cross-scene link: the object has no link", found);
    return;
  }
  counterpart_ = link;
  link->counterpart_ = this;
}

bool CrossSceneLink::MatchesName(const std::string& name) const {
  bool matches = key_ == name;
  engine::Log::Info(
      engine::Str(matches ? "Cross-scene link matches " : "Cross-scene link differs from ", name),
      this);
  return matches;
}

void CrossSceneLink::RegisterType(engine::TypeBuilder<CrossSceneLink>& t) {
  t.Base<engine::Behaviour>()
      .Field("Key", &CrossSceneLink::key_)
      .Field("Counterpart", &CrossSceneLink::counterpart_);
}

}  // namespace cindral
