// Mutated and generated scene files against the loader: whatever comes in, the scene is built
// or refused with a log line, then wakes, runs a frame and goes, without a crash, a sanitizer
// report or a run away. Deterministic seeds and a fixed number of rounds.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>

#include "engine/base/StringUtil.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFile.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

using nlohmann::json;

// Gives the mutations a struct inside a list that holds a list of its own, so a bad value can land
// below the level of a component's own fields.
struct Knot {
  int size = 0;
  std::vector<float> weights;
  static void RegisterStruct(StructBuilder<Knot>& s) {
    s.Field("size", &Knot::size).Field("weights", &Knot::weights);
  }
};

// Has scalar, text, vector, colour, curve, list, struct and reference fields, so that a value
// moved or swapped by a mutation meets many different field readers.
class Widget : public Behaviour {
 public:
  bool flag = false;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  Vector3 offset;
  Quaternion turn = Quaternion::Identity();
  Color tint;
  Rect area;
  AnimationCurve curve;
  std::vector<int> numbers;
  std::vector<Knot> knots;
  Ref<GameObject> other;
  Ref<Widget> peer;
  std::vector<Ref<GameObject>> others;

  // Makes the frame run in Exercise use values that came from the file. With the seed unchanged,
  // the root's flag is true and its count is 3, so one update gives 4.
  void Update() override { count += flag ? 1 : 0; }

  static void RegisterType(TypeBuilder<Widget>& t) {
    t.Base<Behaviour>()
        .Field("flag", &Widget::flag)
        .Field("count", &Widget::count)
        .Field("speed", &Widget::speed)
        .Field("label", &Widget::label)
        .Field("offset", &Widget::offset)
        .Field("turn", &Widget::turn)
        .Field("tint", &Widget::tint)
        .Field("area", &Widget::area)
        .Field("curve", &Widget::curve)
        .Field("numbers", &Widget::numbers)
        .Field("knots", &Widget::knots)
        .Field("other", &Widget::other)
        .Field("peer", &Widget::peer)
        .Field("others", &Widget::others);
  }
};

// Well-formed starting point for both mutation tests. It deliberately mixes forms: a placement by
// "rotation" and one by "euler", a "peer" named by component and one by object only, a Transform
// entry among the components, and an empty object as a child.
const char kSeed[] = R"({"name": "Seed", "objects": [
  {"name": "Root", "active": true, "layer": 5, "tag": "Player",
   "transform": {"position": [1, 2, 3], "rotation": [0, 0, 0, 1], "scale": [1, 2, 1]},
   "components": [
     {"type": "Widget", "enabled": true, "fields": {
       "flag": true, "count": 3, "speed": 2.5, "label": "root", "offset": [1, 0, 0],
       "turn": {"euler": [0, 45, 0]}, "tint": "#336699FF", "area": [0, 0, 10, 5],
       "curve": {"keys": [[0, 0], [1, 1, 0, 0]]}, "numbers": [1, 2, 3],
       "knots": [{"size": 2, "weights": [0.5]}], "other": "/Root/Arm/Hand",
       "peer": "/Root/Arm#Widget", "others": ["/Root", "/Root/Arm"]}},
     {"type": "Transform"}],
   "children": [
     {"name": "Arm", "transform": {"euler": [0, 0, 90]},
      "components": [{"type": "Widget", "fields": {"peer": "/Root", "count": -7}}],
      "children": [{"name": "Hand", "active": false, "children": [{}]}]}]},
  {"name": "Second", "components": [{"type": "Widget", "enabled": false}]}
]})";

class SceneFileFuzz : public testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    TypeRegistry::Global().Register<Widget>("Widget");
    // The builder reads text_ when the scene is loaded, not when it is registered, so one
    // registration serves every round. It drops the answer of BuildFromText and returns true, so
    // refused text still counts as a finished build.
    GetWorld().Scenes().RegisterBuilder("Fuzz", [this](Scene& scene) {
      SceneFile::BuildFromText(scene, text_, "fuzz.scene.json");
      return true;
    });
  }

  // Loads the text as the only scene, runs a frame and writes the scene back out.
  void Exercise(std::string text) {
    // Must be set before the load, since the builder takes its text from this member.
    text_ = std::move(text);
    Logged().Clear();
    Scene* scene = GetWorld().Scenes().LoadSceneNow("Fuzz", LoadSceneMode::kSingle);
    ASSERT_NE(scene, nullptr);
    Step();
    // Writing walks whatever objects and fields survived the load, so odd values must also pass
    // the way out. The "objects" key is expected even when the text was refused and the scene is
    // empty.
    json written = SceneFile::Write(*scene);
    EXPECT_TRUE(written.contains("objects"));
  }

  // A value of any JSON kind, the awkward ones often.
  json RandomValue(std::mt19937& rng, int depth = 0) {
    // The remainder runs from 0 to 13, and the default label takes only 13.
    switch (rng() % 14) {
      case 0: return nullptr;
      case 1: return rng() % 2 == 0;
      // The generator gives 0 to 4294967295; taking away 2147483648 spreads that over exactly the
      // signed 32-bit range.
      case 2: return static_cast<int64_t>(rng()) - (1ll << 31);
      case 3: return std::numeric_limits<int64_t>::min();
      case 4: return std::numeric_limits<uint64_t>::max();
      // Too large for a signed 64-bit integer, so a reader that assumes signed numbers is put to
      // the test. The next case is finite as a double but past the range of a float.
      case 5: return 1e300 * (rng() % 2 == 0 ? 1 : -1);
      case 6: return static_cast<double>(rng()) / 1000.0;
      case 7: return "/Root/Arm";
      case 8: return "#FFF";
      case 9: return std::string(rng() % 40, static_cast<char>('a' + rng() % 26));
      case 10: {
        json list = json::array();
        // Ends the recursion: values nest through these two cases only down to depth 4, where the
        // list or object stays empty.
        if (depth < 4)
          for (unsigned i = rng() % 5; i > 0; --i) list.push_back(RandomValue(rng, depth + 1));
        return list;
      }
      case 11: {
        // Three plain numbers have the right shape for a position or scale, so some mutations are
        // accepted and carry on into the built scene.
        json list = json::array();
        for (int i = 0; i < 3; ++i) list.push_back(static_cast<double>(rng() % 100));
        return list;
      }
      case 12: {
        json object = json::object();
        if (depth < 4)
          for (const char* key : {"keys", "euler", "center", "size", "name"})
            if (rng() % 3 == 0) object[key] = RandomValue(rng, depth + 1);
        return object;
      }
      default: {
        // Nested plain lists (deeper ones come as text in MutatedBytes: printing the tree here
        // recurses).
        json nested = json::array();
        // Each pass wraps the list so far in a new one, without recursion: a remainder of 299
        // gives 300 nested lists, the empty one at the core included.
        for (unsigned i = rng() % 300; i > 0; --i) nested = json::array({std::move(nested)});
        return nested;
      }
    }
  }

  // Replaces a random node of the tree with a random value, or deletes it.
  void MutateTree(json& j, std::mt19937& rng) {
    // Goes down at most 7 steps and stops early at a plain value or an empty container. With 0
    // steps the whole document is replaced.
    json* node = &j;
    for (int steps = static_cast<int>(rng() % 8); steps > 0; --steps) {
      if (node->is_object() && !node->empty()) {
        auto it = node->begin();
        // Iterators over a JSON object cannot jump by an offset, so std::advance moves step by
        // step.
        std::advance(it, rng() % node->size());
        if (rng() % 6 == 0) {
          // Erasing invalidates the iterator, so the walk has to end here rather than go on into
          // the removed value.
          node->erase(it);
          return;
        }
        node = &it.value();
      } else if (node->is_array() && !node->empty()) {
        node = &(*node)[rng() % node->size()];
      } else {
        break;
      }
    }
    *node = RandomValue(rng);
  }

  std::string text_;
};

// The text comes from dumping a tree, so it is always well-formed JSON and gets past the parser to
// the code that reads entries and fields. Each round starts from a fresh copy of the seed and
// takes 1 to 4 mutations.
TEST_F(SceneFileFuzz, MutatedTrees) {
  const json seed = json::parse(kSeed);
  std::mt19937 rng(1103);
  for (int round = 0; round < 600; ++round) {
    json j = seed;
    for (int m = 1 + static_cast<int>(rng() % 4); m > 0; --m) MutateTree(j, rng);
    SCOPED_TRACE(round);
    Exercise(j.dump());
  }
}

TEST_F(SceneFileFuzz, MutatedBytes) {
  const std::string seed = kSeed;
  std::mt19937 rng(77);
  const char kJsonBytes[] = "{}[]\":,0123456789-eE.tfn \\u";
  for (int round = 0; round < 1500; ++round) {
    std::string text = seed;
    for (int m = 1 + static_cast<int>(rng() % 4); m > 0; --m) {
      size_t at = rng() % text.size();
      switch (rng() % 6) {
        case 0:
          // Flipping the top bit of an ASCII byte gives 0x80 or more, so this case also produces
          // text that is not valid UTF-8.
          text[at] = static_cast<char>(text[at] ^ (1 << (rng() % 8)));
          break;
        case 5: {
          // Lists or objects nested far deeper than any scene, where a value may stand.
          size_t depth = 1000 + rng() % 30000;
          bool lists = rng() % 2 == 0;
          std::string open = lists ? "[" : R"({"a":)";
          std::string nest;
          for (size_t i = 0; i < depth; ++i) nest += open;
          // One value at the core and as many closers as openers keep the inserted piece
          // well-formed by itself. The repeated "a" is no duplicate key, since each one sits in
          // its own object.
          nest += "1";
          nest += std::string(depth, lists ? ']' : '}');
          text.insert(at, nest);
          break;
        }
        case 1:
          // sizeof counts the terminating zero of the literal; taking 1 off keeps it from being
          // picked.
          text[at] = kJsonBytes[rng() % (sizeof kJsonBytes - 1)];
          break;
        case 2:
          text.resize(at);
          break;
        case 3:
          // A copied stretch of up to 64 bytes can repeat whole keys or brackets.
          text.insert(at, text.substr(rng() % text.size(), 1 + rng() % 64));
          break;
        case 4:
          text.erase(at, 1 + rng() % 16);
          break;
      }
      // Cutting or erasing at position 0 can leave nothing, and the next mutation would then take
      // a remainder by zero.
      if (text.empty()) text = "{";
    }
    SCOPED_TRACE(round);
    Exercise(text);
  }
}

TEST_F(SceneFileFuzz, RandomNestingOfObjects) {
  std::mt19937 rng(5);
  for (int round = 0; round < 40; ++round) {
    // A random tree, sometimes past the depth limit, of objects with and without children.
    size_t depth = 1 + rng() % (SceneFile::kMaxDepth + 200);
    std::string text = R"({"objects": [)";
    for (size_t i = 0; i < depth; ++i) {
      // The next object follows the leaf in the same "children" list, so each level has a leaf
      // beside the chain. The innermost object has a leaf too, so the tree is depth + 1 levels
      // deep: a depth of 1000 already passes the limit.
      text += Str(i > 0 ? ", " : "", R"({"name": "N)", i % 7,
                  R"(", "components": [{"type": "Widget", "fields": {"peer": "/N0#Widget"}}],)",
                  R"( "children": [{"name": "Leaf"})");
    }
    for (size_t i = 0; i < depth; ++i) text += "]}";
    text += "]}";
    SCOPED_TRACE(depth);
    Exercise(text);
  }
}

}  // namespace
}  // namespace engine
