#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/TypeRegistry.h"
#include "game/save/SaveableBehaviour.h"

namespace engine {
class Component;
}

namespace cindral {

class HintLink;

// The hint singleton of the game scene, keyed by cross-scene keys. A hint is a candidate while
// both its available flag (set by level scripts) and its puzzle flag (set by the puzzle item or
// face it belongs to) are set. This holds the flags and the candidate list; stages, countdowns,
// the HUD and saving come with the hints issue, which also fills the table from the hint
// definition assets at wake.
class HintManager : public SaveableBehaviour {
 public:
  struct Entry {
    std::string key;
    int priority = 0;
    bool available = true;
    bool puzzle_active = false;
  };

  // The hint manager of the loaded game scene; null when there is none.
  static HintManager* Instance();

  void Awake() override;
  void OnDestroy() override;

  // Enters a hint under the key; a key already present keeps its entry (logged).
  void AddHint(const std::string& key, bool available = true, int priority = 0);
  bool HasHint(std::string_view key) const;

  // The puzzle flag, by the link's hint key, by scene and object name, or by key. A key
  // without a hint is ignored silently.
  void SetPuzzleActive(const HintLink* link, bool active);
  void SetPuzzleActiveInScene(std::string_view scene_name, std::string_view object_name,
                              bool active);
  void SetPuzzleActiveByKey(std::string_view key, bool active);
  // False (logged) for a key without a hint.
  bool IsPuzzleActiveByKey(std::string_view key) const;

  // The available flag, keyed by the component's own object. A key without a hint is logged.
  void SetHintAvailable(const engine::Component* component, bool available);
  void SetHintAvailableInScene(std::string_view scene_name, std::string_view object_name,
                               bool available);
  void SetHintAvailableByKey(std::string_view key, bool available);
  // False (logged) for a key without a hint.
  bool IsHintAvailable(const engine::Component* component) const;
  bool IsHintAvailableByKey(std::string_view key) const;

  // Keys of the hints that may be offered, in the order they became candidates.
  const std::vector<std::string>& Candidates() const { return candidates_; }
  bool IsCandidate(std::string_view key) const;

  static void RegisterType(engine::TypeBuilder<HintManager>& t);

 private:
  Entry* Find(std::string_view key);
  const Entry* Find(std::string_view key) const;
  void UpdateCandidate(const Entry& entry);

  std::map<std::string, Entry, std::less<>> entries_;
  std::vector<std::string> candidates_;
};

}  // namespace cindral
