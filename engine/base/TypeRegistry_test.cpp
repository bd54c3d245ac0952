/*
 * Exercises the type registry from registration to use: classes describe their members in
 * RegisterType, and the tests then reach those members by name through TypeInfo. They cover
 * inheritance, conversion of field values, message calls, number ranges and the Variant
 * conversions underneath. The registry is shared by the whole process, so entries made by one test
 * remain for the next, and repeated registration must be harmless. Errors are checked through
 * LogCapture, which has to exist before the call that logs.
 */
#include "engine/base/TypeRegistry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

enum class Mode { kOff = 0, kOn = 1, kAuto = 2 };

// Serves both as a struct field of Thing and as the record passed by reference to Touch.
struct Limits {
  float min = 0.0f;
  float max = 1.0f;
  static void RegisterStruct(StructBuilder<Limits>& s) {
    s.Field("min", &Limits::min).Field("max", &Limits::max);
  }
};

// Has fields of many kinds, a property, a save-only field, and messages with no argument, a value
// and a reference.
class Thing : public Object {
 public:
  int count_ = 1;
  float speed_ = 2.0f;
  std::string label_ = "x";
  Mode mode_ = Mode::kOff;
  Vector3 offset_;
  std::vector<int> list_;
  Limits limits_;
  Ref<Object> target_;
  bool solved_ = false;
  int calls_ = 0;
  std::string last_;

  void Ping() { ++calls_; }
  void Say(std::string text) { last_ = text; }
  void Touch(const Limits& l) { limits_ = l; }
  float Speed() const { return speed_; }
  // The factor of ten shows that a value went through the setter: 3 is stored as 30.
  void SetSpeed(float s) { speed_ = s * 10.0f; }

  static void RegisterType(TypeBuilder<Thing>& t) {
    // The order of this chain is the order AllFields() must report.
    t.Field("count", &Thing::count_)
        .Field("label", &Thing::label_)
        .Field("mode", &Thing::mode_)
        .Field("offset", &Thing::offset_)
        .Field("list", &Thing::list_)
        .Field("limits", &Thing::limits_)
        .Field("target", &Thing::target_)
        .Property("speed", &Thing::Speed, &Thing::SetSpeed)
        .SaveField("solved", &Thing::solved_)
        .Message("Ping", &Thing::Ping)
        .Message("Say", &Thing::Say)
        .Message("Touch", &Thing::Touch)
        .ExecutionOrder(-50);
  }
};

class SpecialThing : public Thing {
 public:
  int extra_ = 0;
  // Hides Thing::Ping, which is not virtual. Adding 100 instead of 1 tells which of the two ran.
  void Ping() { calls_ += 100; }
  static void RegisterType(TypeBuilder<SpecialThing>& t) {
    t.Base<Thing>().Field("extra", &SpecialThing::extra_).Message("Ping", &SpecialThing::Ping);
  }
};

class TypeRegistryTest : public ::testing::Test {
 protected:
  // Runs before each test; after the first time both calls just return the existing entries.
  void SetUp() override {
    TypeRegistry::Global().Register<Thing>("Thing");
    TypeRegistry::Global().Register<SpecialThing>("SpecialThing");
  }
};

TEST_F(TypeRegistryTest, FactoryBaseAndOrder) {
  const TypeInfo* special = TypeRegistry::Global().Find("SpecialThing");
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->Base(), TypeRegistry::Global().Find<Thing>());
  EXPECT_TRUE(special->IsA("Thing"));
  EXPECT_FALSE(TypeRegistry::Global().Find<Thing>()->IsA("SpecialThing"));
  EXPECT_EQ(special->ExecutionOrder(), -50);  // inherited
  auto made = TypeRegistry::Global().Create("SpecialThing");
  // The factory returns a pointer to Object, so the cast proves the real class; a null result
  // would fail here too.
  ASSERT_NE(dynamic_cast<SpecialThing*>(made.get()), nullptr);
  EXPECT_EQ(made->Type(), special);
  EXPECT_EQ(made->TypeName(), "SpecialThing");
  EXPECT_EQ(TypeRegistry::Global().Create("NoSuchType"), nullptr);
  // Registering again is harmless and keeps the entry.
  EXPECT_EQ(&TypeRegistry::Global().Register<Thing>("Thing"), TypeRegistry::Global().Find<Thing>());
}

TEST_F(TypeRegistryTest, FieldsInDeclaredOrderBaseFirstWithFlags) {
  const TypeInfo* special = TypeRegistry::Global().Find<SpecialThing>();
  std::vector<std::string> names;
  for (const FieldInfo* f : special->AllFields()) names.push_back(f->name);
  // Properties and save-only fields take their place in the same list as plain members, and the
  // derived class's field comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"count", "label", "mode", "offset", "list", "limits",
                                             "target", "speed", "solved", "extra"}));
  // SaveField passes kSaved alone, which replaces the default kSerialized flag.
  EXPECT_TRUE(special->FindField("solved")->IsSaved());
  EXPECT_FALSE(special->FindField("solved")->IsSerialized());
  EXPECT_EQ(special->FindField("mode")->type.kind, FieldKind::kEnum);
  EXPECT_EQ(special->FindField("list")->type.element->kind, FieldKind::kInt);
  EXPECT_EQ(special->FindField("limits")->type.struct_info->fields.size(), 2u);
  EXPECT_EQ(special->FindField("target")->type.kind, FieldKind::kObjectRef);
}

TEST_F(TypeRegistryTest, FieldsGetAndSetThroughVariants) {
  SpecialThing t;
  Object other("other");
  const TypeInfo* type = t.Type();
  struct Case {
    const char* field;
    Variant value;
    bool ok;
  };
  // The cases run in order on one object, so the checks below see the last accepted value. For
  // count, 7 is set, 2.9 becomes 2, and "seven" is refused and leaves 2.
  const Case cases[] = {
      {"count", 7, true},
      {"count", 2.9f, true},  // numbers convert
      {"count", "seven", false},
      {"label", "hello", true},
      {"mode", 2, true},
      {"offset", Vector3(1, 2, 3), true},
      {"offset", 5, false},
      {"list", VariantList{1, 2, 3}, true},
      {"limits", VariantMap{{"max", 4.0f}}, true},
      {"target", Variant(&other), true},
      {"speed", 3.0f, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(type->FindField(c.field)->set(t, c.value), c.ok) << c.field;
  }
  EXPECT_EQ(t.count_, 2);
  EXPECT_EQ(t.label_, "hello");
  EXPECT_EQ(t.mode_, Mode::kAuto);
  // The refused 5 left the earlier vector in place.
  EXPECT_EQ(t.offset_, Vector3(1, 2, 3));
  EXPECT_EQ(t.list_, (std::vector<int>{1, 2, 3}));
  EXPECT_FLOAT_EQ(t.limits_.min, 0.0f);  // missing members keep their values
  EXPECT_FLOAT_EQ(t.limits_.max, 4.0f);
  EXPECT_EQ(t.target_.Get(), &other);
  EXPECT_FLOAT_EQ(t.speed_, 30.0f);  // through the setter
  EXPECT_FLOAT_EQ(type->FindField("speed")->get(t).AsFloat(), 30.0f);
  // A struct field reads back as a map keyed by member name.
  EXPECT_EQ(type->FindField("limits")->get(t).Find("max")->AsFloat(), 4.0f);
}

TEST_F(TypeRegistryTest, MessagesByNameWithMostDerivedFirst) {
  SpecialThing t;
  // Counts the errors of the two refused calls near the end of the test.
  LogCapture log;
  const TypeInfo* type = t.Type();
  EXPECT_TRUE(type->FindMessage("Ping")->invoke(t, Variant(), false));
  // 100 and not 1 or 101: only the most derived registration is called.
  EXPECT_EQ(t.calls_, 100);
  EXPECT_TRUE(type->FindMessage("Say")->invoke(t, Variant("hi"), true));
  EXPECT_EQ(t.last_, "hi");
  // A struct argument by reference arrives as a pointer.
  Limits l{5, 6};
  // Touch takes a reference to a type that is no Object, so invoke first looks for a pointer and
  // passes on the record it points to.
  EXPECT_TRUE(type->FindMessage("Touch")->invoke(t, Variant::Any(&l), true));
  EXPECT_FLOAT_EQ(t.limits_.max, 6.0f);
  // A missing or unfit argument is an error, not a crash.
  EXPECT_FALSE(type->FindMessage("Say")->invoke(t, Variant(), false));
  // A number is not converted to a string parameter.
  EXPECT_FALSE(type->FindMessage("Say")->invoke(t, Variant(3), true));
  EXPECT_EQ(log.Count(LogLevel::kError), 2);
  EXPECT_EQ(type->FindMessage("Nothing"), nullptr);
}

// Number fields with the values they may take, both ends included.
class Gauge : public Object {
 public:
  int notches_ = 4;
  float share_ = 0.5f;
  std::string label_;
  static void RegisterType(TypeBuilder<Gauge>& t) {
    // Range() applies to the field registered just before it, so each call must directly follow
    // its own field.
    t.Field("notches", &Gauge::notches_)
        .Range(1, 12)
        .Field("share", &Gauge::share_)
        .Range(0, 1)
        .Field("label", &Gauge::label_);
  }
};

// A value outside its field's range is named with the range, whatever kind of value it is; a
// field without a range takes anything.
TEST(FieldRangeTest, AValueOutsideItsFieldsRangeIsNamedWithTheRange) {
  // This test has no fixture, so it registers the class itself and uses the returned entry.
  const TypeInfo& type = TypeRegistry::Global().Register<Gauge>("Gauge");
  struct Case {
    const char* field;
    Variant value;
    const char* says;  // empty: in range
  };
  // NaN fails both comparisons and so lies outside, and "seven" cannot be read as a number at all.
  // The lowest int is written as a subtraction because 2147483648 does not fit an int literal.
  const Case cases[] = {
      {"notches", 1, ""},
      {"notches", 12, ""},
      {"notches", 0, "must be a whole number from 1 to 12, not 0"},
      {"notches", 13, "must be a whole number from 1 to 12, not 13"},
      {"notches", -2147483647 - 1, "must be a whole number from 1 to 12, not -2147483648"},
      {"notches", "seven", "must be a whole number from 1 to 12, not seven"},
      {"share", 0.0f, ""},
      {"share", 1.0f, ""},
      {"share", 1.5f, "must be a number from 0 to 1, not 1.5"},
      {"share", std::nanf(""), "must be a number from 0 to 1, not nan"},
      {"label", "anything", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value.ToString());
    EXPECT_EQ(OutOfRange(*type.FindField(c.field), c.value), c.says);
  }
  Gauge gauge;
  EXPECT_EQ(FieldsOutOfRange(gauge), "");
  gauge.share_ = -0.25f;
  EXPECT_EQ(FieldsOutOfRange(gauge), "'share' must be a number from 0 to 1, not -0.25");
  // Now both fields are outside their ranges, but only notches is reported, because it was
  // registered first and the check stops there.
  gauge.notches_ = 40;
  EXPECT_EQ(FieldsOutOfRange(gauge), "'notches' must be a whole number from 1 to 12, not 40");
}

class Misranged : public Object {
 public:
  std::string label_;
  static void RegisterType(TypeBuilder<Misranged>& t) {
    t.Field("label", &Misranged::label_).Range(0, 1);
  }
};

TEST(FieldRangeTest, ARangeIsForANumberField) {
  // Must come before Register: the error is logged while RegisterType runs, and that happens only
  // on the first registration of the class.
  LogCapture log;
  const TypeInfo& type = TypeRegistry::Global().Register<Misranged>("Misranged");
  EXPECT_TRUE(log.Contains(LogLevel::kError,
                           "Misranged: a range is for a number field registered just before it"));
  // The misplaced range is dropped, but the field itself stays registered.
  EXPECT_FALSE(type.FindField("label")->range);
}

TEST(VariantTest, ConversionsAndKinds) {
  EXPECT_EQ(Variant(3).AsFloat(), 3.0f);
  // The fraction is dropped, not rounded.
  EXPECT_EQ(Variant(2.7f).AsInt(), 2);
  EXPECT_TRUE(Variant(1).AsBool());
  // The argument of AsInt is returned when the value does not convert.
  EXPECT_EQ(Variant("x").AsInt(-1), -1);
  EXPECT_EQ(Variant(1e20f).AsInt(-1), -1);  // out of range gives the fallback
  EXPECT_TRUE(Variant().IsNull());
  EXPECT_EQ(Variant(Vector2(1, 2)).GetKind(), Variant::Kind::kVector2);
  int x = 0;
  EXPECT_FALSE(Variant(Vector2(1, 2)).TryGet(x));
  Object o("o");
  Object* p = nullptr;
  EXPECT_TRUE(Variant(&o).TryGet(p));
  EXPECT_EQ(p, &o);
  EXPECT_EQ(Variant(VariantList{1, "a"}).ToString(), "[1, a]");
  // Lists compare by their contents, not by identity.
  EXPECT_TRUE(Variant(VariantList{1, 2}) == Variant(VariantList{1, 2}));
}

}  // namespace
}  // namespace engine
