/*
 * Pins down the contract of Event: call order, removal, changes made during a raise, and what
 * happens when an owner, a subscription or the event itself goes first. Handlers append to a
 * vector of strings or bump a counter, so the tests compare who was called and in what order.
 */
#include "engine/base/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

struct Args {
  int value = 0;
};

// A handler owner that derives from Object, which is what makes the event track its lifetime. Each
// call is logged as name and value, such as "a:1", into a vector the listener does not own.
class Listener : public Object {
 public:
  explicit Listener(std::vector<std::string>* calls, std::string name = "L")
      : Object(std::move(name)), calls_(calls) {}
  void OnEvent(Object*, const Args& a) {
    calls_->push_back(Name() + ":" + std::to_string(a.value));
  }
  void OnOther(Object*, const Args&) { calls_->push_back(Name() + ":other"); }

 private:
  std::vector<std::string>* calls_;
};

TEST(EventTest, AddingTwiceCallsTwiceAndRemoveTakesTheLastEqualHandler) {
  std::vector<std::string> calls;
  Listener a(&calls, "a");
  Listener b(&calls, "b");
  Event<Args> e;
  e.Add(&a, &Listener::OnEvent);
  e.Add(&b, &Listener::OnEvent);
  e.Add(&a, &Listener::OnEvent);
  e.Invoke(nullptr, Args{1});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1", "a:1"}));

  calls.clear();
  EXPECT_TRUE(e.Remove(&a, &Listener::OnEvent));  // the last one: order becomes a, b
  e.Add(&a, &Listener::OnOther);
  e.Invoke(nullptr, Args{2});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:2", "b:2", "a:other"}));

  // A different method of the same owner is a different handler.
  EXPECT_TRUE(e.Remove(&a, &Listener::OnOther));
  // The one OnOther entry is already gone, so nothing matches; the two OnEvent entries, a and b,
  // are untouched and make the count 2.
  EXPECT_FALSE(e.Remove(&a, &Listener::OnOther));
  EXPECT_EQ(e.Count(), 2);
}

TEST(EventTest, InvokeUsesASnapshot) {
  std::vector<std::string> calls;
  Event<Args> e;
  // Declared ahead of the first handler, which captures it by reference, and filled in once the
  // second handler exists.
  Subscription second;
  e.Add([&](Object*, const Args&) {
    calls.push_back("first");
    second.Remove();                                                 // still called this time
    e.Add([&](Object*, const Args&) { calls.push_back("added"); });  // only next time
  });
  second = e.Add([&](Object*, const Args&) { calls.push_back("second"); });
  e.Invoke(nullptr, Args{});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  calls.clear();
  // The list is now first and added. The first handler adds yet another entry during this raise,
  // which the snapshot leaves out, so "added" appears once.
  e.Invoke(nullptr, Args{});
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added"}));
}

TEST(EventTest, HandlersOfDestroyedOwnersAreSkippedAndDropped) {
  std::vector<std::string> calls;
  auto gone = std::make_unique<Listener>(&calls, "gone");
  Listener stays(&calls, "stays");
  Event<Args> e;
  e.Add(gone.get(), &Listener::OnEvent);
  // A lambda with an owner has no method key, but it is still tied to the owner's life and is
  // dropped with it.
  e.Add(gone.get(), [&](Object*, const Args&) { calls.push_back("lambda"); });
  e.Add(&stays, &Listener::OnEvent);
  gone.reset();
  // The two dead entries stay in the list until the next Invoke; Count already passes over them.
  EXPECT_EQ(e.Count(), 1);
  e.Invoke(nullptr, Args{3});
  EXPECT_EQ(calls, (std::vector<std::string>{"stays:3"}));
}

TEST(EventTest, ScopedSubscriptionRemovesItselfAndSurvivesTheEvent) {
  int n = 0;
  auto e = std::make_unique<Event<Args>>();
  {
    ScopedSubscription s = e->Add([&](Object*, const Args&) { ++n; });
    e->Invoke(nullptr, Args{});
  }
  e->Invoke(nullptr, Args{});
  EXPECT_EQ(n, 1);
  ScopedSubscription outlives = e->Add([&](Object*, const Args&) { ++n; });
  e.reset();  // the event goes first: removing later is harmless
  // The weak pointer no longer locks, so this only clears the id.
  outlives.Reset();
}

TEST(EventTest, CopyingAnEventDoesNotCopyItsHandlers) {
  int n = 0;
  Event<Args> e;
  e.Add([&](Object*, const Args&) { ++n; });
  Event<Args> copy = e;
  copy.Invoke(nullptr, Args{});
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(copy.HasHandlers());
}

TEST(EventTest, SenderReachesTheHandler) {
  Object sender("sender");
  Object* seen = nullptr;
  Event<> e;
  e.Add([&](Object* s, const EventArgs&) { seen = s; });
  e.Invoke(&sender);
  EXPECT_EQ(seen, &sender);
}

}  // namespace
}  // namespace engine
