// The level links' reading of where things stand: the faces a player reaches from an area's first
// face, the items a touch there finds (or not), what stands in front of the faces' links, and the
// items whose level data gives no way to solve them. It builds each scene to read it.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/LevelLinks.h"
#include "engine/base/Log.h"
#include "engine/base/StringUtil.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/camera/Face.h"
#include "game/camera/FaceReach.h"
#include "game/core/TouchInterface.h"
#include "game/platform/autoplay/AutoPlayTouchEverything.h"
#include "game/puzzles/framework/PuzzleItem.h"
#include "game/puzzles/items/PuzzleItemSelector.h"
#include "game/puzzles/items/WayToSolve.h"
#include "game/scenefx/levelprops/LevelSceneInfo.h"

namespace cindral::app {

using engine::Str;

namespace {

void CollectObjects(engine::GameObject& object, std::vector<engine::GameObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.Children()) CollectObjects(*child, out);
}

// A puzzle item a pick stops at, by its own colliders; a touchable one has its touch receiver.
struct Pickable {
  engine::GameObject* object = nullptr;
  std::vector<engine::Collider*> colliders;
  bool touchable = false;
};

// Where the ray first meets one of the colliders; false when it meets none.
bool NearestHit(const std::vector<engine::Collider*>& colliders, const engine::Ray& ray,
                float& distance) {
  bool met = false;
  for (engine::Collider* collider : colliders) {
    engine::RaycastHit hit;
    if (!collider->RaycastShape(ray, hit, engine::Mathf::Infinity)) continue;
    if (!met || hit.distance < distance) distance = hit.distance;
    met = true;
  }
  return met;
}

// Active as the scene is written, it and its parents (a scene being read is never woken).
bool ActiveAsWritten(const engine::GameObject& object) {
  for (const engine::Transform* at = object.GetTransform(); at != nullptr; at = at->Parent())
    if (!at->GetGameObject()->ActiveSelf()) return false;
  return true;
}

// The object the face holds that is the object or has it as a part (null: none).
engine::GameObject* HeldWith(Face& face, engine::GameObject& object) {
  for (engine::Transform* at = object.GetTransform(); at != nullptr; at = at->Parent())
    if (FaceHolding({&face}, *at->GetGameObject()) != nullptr) return at->GetGameObject();
  return nullptr;
}

// Two colliders met this close are met together: which one a pick takes is not to be relied on.
constexpr float kSameDistance = 1e-4f;

// How the touches on the reached faces find the touchable items, judged as a pick judges a
// touch: from the face's view through the item's touch point, the first puzzle item the face
// holds that the ray meets is the one touched, and an item the face does not hold is passed.
// An item some face shows alone, with nothing met before it, is left out.
std::vector<LevelLinks::CoverFacts> Covers(const FaceReach& reach,
                                           const std::vector<engine::GameObject*>& objects) {
  std::vector<Pickable> pickables;
  for (engine::GameObject* object : objects) {
    if (object->GetComponent<PuzzleItem>() == nullptr || !ActiveAsWritten(*object)) continue;
    Pickable pickable{object, object->GetComponents<engine::Collider>(),
                      object->GetComponent<TouchInterface>() != nullptr};
    if (!pickable.colliders.empty()) pickables.push_back(std::move(pickable));
  }
  std::map<const engine::GameObject*, std::vector<LevelLinks::CoverFacts>> judged;
  std::set<const engine::GameObject*> alone;
  for (Face* face : reach.Reached()) {
    engine::Camera* view = face->FindViewCamera();
    if (view == nullptr) continue;
    // The face's puzzle items its view shows, each with what the face holds of it.
    std::vector<std::pair<const Pickable*, engine::GameObject*>> shown;
    for (const Pickable& pickable : pickables) {
      engine::GameObject* held = HeldWith(*face, *pickable.object);
      if (held != nullptr && FaceReach::Shows(*face, FaceReach::TouchPoint(*pickable.object)))
        shown.emplace_back(&pickable, held);
    }
    for (const auto& [item, held] : shown) {
      if (!item->touchable || alone.count(item->object) != 0) continue;
      LevelLinks::CoverFacts cover{face->GetGameObject()->Name(), item->object->Name(), {}, ""};
      if (held != item->object) {
        cover.part_of = held->Name();
      } else {
        const engine::Ray ray = view->ViewportPointToRay(
            view->WorldToViewportPoint(FaceReach::TouchPoint(*item->object)));
        float own = 0.0f;
        if (!NearestHit(item->colliders, ray, own)) continue;  // its own shape missed: edge on
        std::vector<std::pair<float, std::string>> met;
        for (const auto& [other, other_held] : shown) {
          float at = 0.0f;
          if (other != item && other_held == other->object &&
              NearestHit(other->colliders, ray, at) && at <= own + kSameDistance)
            met.emplace_back(at, other->object->Name());
        }
        if (met.empty()) {
          alone.insert(item->object);
          judged.erase(item->object);
          continue;
        }
        std::stable_sort(met.begin(), met.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [at, name] : met) cover.by.push_back(std::move(name));
      }
      judged[item->object].push_back(std::move(cover));
    }
  }
  // In the scene's order.
  std::vector<LevelLinks::CoverFacts> out;
  for (const Pickable& pickable : pickables)
    if (auto covers = judged.find(pickable.object); covers != judged.end())
      out.insert(out.end(), covers->second.begin(), covers->second.end());
  return out;
}

// The moving items of each reached face, each at every pose it rests in or ends its travel at,
// against the pick points of the face's child faces (their colliders and their links'): a
// double tap at a point its view shows reaches the camera only when no puzzle item of the face
// lies on the ray there, whichever rest the item has come to.
std::vector<LevelLinks::LinkCoverFacts> LinkCovers(
    const FaceReach& reach, const std::vector<engine::GameObject*>& objects) {
  std::vector<LevelLinks::LinkCoverFacts> out;
  std::vector<PuzzleItem*> movers;
  for (engine::GameObject* object : objects) {
    auto* item = object->GetComponent<PuzzleItem>();
    if (item == nullptr || !ActiveAsWritten(*object) ||
        object->GetComponents<engine::Collider>().empty())
      continue;
    if (!item->RestPoses().empty()) movers.push_back(item);
  }
  for (Face* face : reach.Reached()) {
    engine::Camera* view = face->FindViewCamera();
    if (view == nullptr) continue;
    const engine::Vector3 looking = view->GetTransform()->Forward();
    std::vector<PuzzleItem*> held;
    for (PuzzleItem* mover : movers)
      if (FaceHolding({face}, *mover->GetGameObject()) != nullptr) held.push_back(mover);
    if (held.empty()) continue;
    for (Face* child : reach.ChildrenOf(*face)) {
      if (!child->IsWithinViewAngle(looking)) continue;
      for (engine::Collider* pick : FaceReach::PickColliders(*child)) {
        const engine::Vector3 point = pick->Bounds().Center();
        if (!FaceReach::Shows(*face, point)) continue;
        const engine::Ray ray = view->ViewportPointToRay(view->WorldToViewportPoint(point));
        for (PuzzleItem* mover : held) {
          engine::Transform* moved = mover->GetTransform();
          const engine::Vector3 position = moved->LocalPosition();
          const engine::Quaternion rotation = moved->LocalRotation();
          const std::vector<engine::Collider*> colliders =
              mover->GetGameObject()->GetComponents<engine::Collider>();
          for (const PuzzleItem::RestPose& pose : mover->RestPoses()) {
            moved->SetLocalPosition(pose.local_position);
            moved->SetLocalRotation(pose.local_rotation);
            // A touch goes to a puzzle item of the face wherever along the ray it stands, before
            // or behind the point: the face's own colliders do not stop the item's pick.
            float at = 0.0f;
            const bool covers = NearestHit(colliders, ray, at);
            moved->SetLocalPosition(position);
            moved->SetLocalRotation(rotation);
            if (!covers) continue;
            out.push_back({face->GetGameObject()->Name(), child->GetGameObject()->Name(),
                           pick->GetGameObject()->Name(), mover->GetGameObject()->Name(),
                           pose.where});
            break;
          }
        }
      }
    }
  }
  return out;
}

// What a slider's track lacks for a drag to move it (empty: nothing).
std::string MissingTrack(const engine::GameObject& object) {
  const auto* item = object.GetComponent<PuzzleItem>();
  return item != nullptr ? item->MissingTrack() : std::string();
}

// The puzzle items and selectors of the scene whose level data gives no way to solve them.
void ReadUnsolvable(const std::string& scene, const std::vector<engine::GameObject*>& objects,
                    LevelLinks::Facts& facts) {
  for (engine::GameObject* object : objects) {
    const auto* item = object->GetComponent<PuzzleItem>();
    const auto* selector = object->GetComponent<PuzzleItemSelector>();
    if (item == nullptr && selector == nullptr) continue;
    std::string lacks = NoWayToSolve(*object);
    if (lacks.empty()) continue;
    std::string component = "PuzzleItemSelector";
    if (item != nullptr) {
      const PuzzleItem& held = *item;
      component = engine::ShortClassName(typeid(held));
    }
    facts.unsolvable[scene].emplace(object->Name(),
                                    LevelLinks::Facts::Unsolvable{component, lacks});
  }
}

// Where a player finds the scene's touchable items again by touch alone, as after a pinch out of
// a face or a continued game: the faces reached from the first face without the graphs' camera
// moves, the items no face shows standing at the origin, and the sliders with no track.
void ReadTouchReach(const std::string& scene, Face* first, const engine::Scene* built,
                    const std::vector<engine::GameObject*>& objects, LevelLinks::Facts& facts) {
  const FaceReach touch({first}, built);
  std::vector<Face*> faces;
  std::vector<engine::GameObject*> touchable;
  for (engine::GameObject* object : objects) {
    if (Face* face = object->GetComponent<Face>()) faces.push_back(face);
    if (AutoPlayToucher::IsTouchable(*object)) touchable.push_back(object);
  }
  auto shows = [](Face& face, const engine::GameObject& object) {
    return FaceHolding({&face}, object) != nullptr &&
           FaceReach::Shows(face, FaceReach::TouchPoint(object));
  };
  // An item a reached face shows is found again there, whatever other faces show it.
  std::set<const engine::GameObject*> found_again;
  for (engine::GameObject* object : touchable)
    for (Face* face : touch.Reached())
      if (shows(*face, *object)) {
        found_again.insert(object);
        break;
      }
  std::set<std::string> told;
  for (Face* face : faces) {
    const std::string& name = face->GetGameObject()->Name();
    if (touch.Reaches(face) || told.count(name) != 0) continue;
    for (engine::GameObject* object : touchable) {
      if (found_again.count(object) != 0 || !shows(*face, *object)) continue;
      facts.unreached_faces[scene].emplace_back(name, object->Name());
      told.insert(name);
      break;
    }
  }
  const auto& found = facts.found[scene];
  std::set<std::string> seen;
  for (engine::GameObject* object : touchable) {
    const std::string& name = object->Name();
    if (!seen.insert(name).second) continue;
    auto facts_of = found.find(name);
    const bool hand_made = facts_of != found.end() && facts_of->second.hand_made;
    if (std::string lacks = MissingTrack(*object); !lacks.empty() && hand_made)
      facts.trackless[scene].emplace_back(name, lacks);
    if (!hand_made || object->GetTransform()->Position().SqrMagnitude() > 1e-8f) continue;
    if (std::none_of(faces.begin(), faces.end(), [&](Face* face) { return shows(*face, *object); }))
      facts.at_origin[scene].push_back(name);
  }
}

}  // namespace

void LevelLinks::ReadFaces(const std::string& scene, const std::string& text, Facts& facts) {
  engine::World* world = engine::World::Current();
  if (world == nullptr) {
    engine::Log::Error("Level links: no World to build the scenes in");
    return;
  }
  engine::Scene* built = world->Scenes().CreateEditingScene(scene);
  bool whole = false;
  {
    // The scene's own faults are the writer's and the game's to tell.
    engine::LogCapture quiet;
    whole = engine::SceneFile::BuildFromText(*built, text, scene);
  }
  std::vector<engine::GameObject*> objects;
  for (const auto& root : built->Roots()) CollectObjects(*root, objects);
  if (whole) ReadUnsolvable(scene, objects, facts);
  Face* first = nullptr;
  for (engine::GameObject* object : objects)
    if (auto* info = object->GetComponent<LevelSceneInfo>(); info != nullptr && first == nullptr)
      first = info->FirstFace();
  if (!whole || first == nullptr) {
    if (!whole) engine::Log::Error(Str("Level links: the scene ", scene, " does not build"));
    world->Scenes().CloseEditingScene(built);
    return;
  }
  // From the first face, and the faces the graphs' steps move the camera to.
  std::vector<Face*> from = {first};
  const std::set<std::string>& moved = facts.faces_moved_to[scene];
  for (engine::GameObject* object : objects)
    if (moved.count(object->Name()) != 0) from.push_back(object->GetComponent<Face>());
  FaceReach reach(from, built);
  facts.first_faces[scene] = first->GetGameObject()->Name();
  std::set<std::string> read;
  for (engine::GameObject* object : objects) {
    if (object->GetComponent<PuzzleItem>() == nullptr || !read.insert(object->Name()).second)
      continue;
    auto found = facts.found[scene].find(object->Name());
    if (found == facts.found[scene].end()) continue;
    found->second.placed_read = true;
    Face* face = reach.FaceShowing(*object);
    found->second.face = face != nullptr ? face->GetGameObject()->Name() : std::string();
  }
  facts.covered[scene] = Covers(reach, objects);
  facts.link_covered[scene] = LinkCovers(reach, objects);
  ReadTouchReach(scene, first, built, objects, facts);
  world->Scenes().CloseEditingScene(built);
}

}  // namespace cindral::app
