/*
 * Checks references to objects that may die, events and their handlers, and when log lines are
 * formatted. Handlers append to a Listener's text, so one string shows who was called, in which
 * order and with what. Allocations are counted around a raise.
 */
#include <fmt/format.h>

#include "support/allocation_counter.hpp"
#include "support/game_test.hpp"

/// Counts how often it is put into words.
struct Costly {
  // Points to a counter outside, so that a const value can still count.
  int* formatted;
};
template <>
struct fmt::formatter<Costly> : fmt::formatter<int> {
  // Counts first, then prints the new count through the formatter for int.
  auto format(const Costly& value, fmt::format_context& context) const {
    return fmt::formatter<int>::format(++*value.formatted, context);
  }
};

namespace tresses {
namespace {

// Both takes all that an Event<int, bool> passes and Neither takes nothing: a handler may leave
// out arguments from the end.
struct Listener : Object {
  std::string heard;
  void Both(int number, bool) { heard += std::to_string(number); }
  void Neither() { heard += "n"; }
};

TEST(RefTest, ReadsAsNoneOnceItsObjectIsGoneEvenWhenTheSlotIsReused) {
  auto first = std::make_unique<Listener>();
  const Ref ref(*first);
  EXPECT_EQ(ref.Get(), first.get());

  first.reset();
  // A new object may take the freed slot, and the old reference must not mistake it for its own.
  const Listener second;

  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->Neither(), std::runtime_error);
}

TEST(EventTest, CallsInOrderAndRemovesByOwnerAndMethod) {
  Event<int, bool> event;
  Listener listener;
  event.Add(&listener, &Listener::Both);
  event.Add(&listener, &Listener::Neither);
  event.Add(&listener, [&](int number) { listener.heard += number == 1 ? "a" : "b"; });

  event.Raise(1, true);
  event.Remove(&listener, &Listener::Both);
  event.Raise(2, true);
  event.RemoveAll(&listener);
  event.Raise(3, true);

  // The first raise gives "1", "n" and "a". The second, without Both, gives "n" and "b", and the
  // third reaches nobody.
  EXPECT_EQ(listener.heard, "1nanb");
}

TEST(EventTest, ChangesDuringARaiseCountFromTheNextOne) {
  Event<int, bool> event;
  Listener editor, removed, added;
  event.Add(&editor, [&](int number) {
    // The raise below calls this handler again, so without this return it would go on without end.
    if (number != 1) return;
    event.Remove(&removed, &Listener::Both);
    event.Add(&added, &Listener::Both);
    event.Raise(2, true);
  });
  event.Add(&removed, &Listener::Both);

  event.Raise(1, true);
  event.Raise(3, true);

  // The raise of 1 was under way when the handlers changed, so it still reaches the removed one
  // and passes the added one by. The raise of 2 inside it already goes by the new list.
  EXPECT_EQ(removed.heard, "1");
  EXPECT_EQ(added.heard, "23");
}

TEST(EventTest, AnEarlyOrLateHandlerKeepsItsPlaceWhoeverSubscribedFirst) {
  Event<int> event;
  Listener listener;
  // The name is captured by value, since the parameter is gone by the time the handler runs.
  const auto note = [&](const char* name) { return [&listener, name] { listener.heard += name; }; };
  event.Add(&listener, note("late "), EReaction::Late);
  event.Add(&listener, note("a "));
  event.Add(&listener, note("early "), EReaction::Early);
  event.Add(&listener, [&](int number) {
    listener.heard += "b ";
    if (number == 1) event.Add(&listener, note("added "), EReaction::Early);
  });

  event.Raise(1);
  EXPECT_EQ(std::exchange(listener.heard, {}), "early a b late ");
  // Among early handlers the order of subscribing holds, so "added" comes after "early".
  event.Raise(2);
  EXPECT_EQ(listener.heard, "early added a b late ");
}

TEST(EventTest, SkipsDeadOwnersAndGoesOnAfterAFailure) {
  LogCapture log;
  Event<> event;
  Listener first, last;
  auto doomed = std::make_unique<Listener>();
  event.Add(&first, [&] {
    // Dies during the raise, before its turn, while its handler is still subscribed.
    doomed.reset();
    Fail("broken");
  });
  event.Add(doomed.get(), [] { ADD_FAILURE() << "its owner is gone"; });
  event.Add(&last, &Listener::Neither);

  event.Raise();

  EXPECT_EQ(last.heard, "n");
  EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("a handler of Listener: broken"));
}

TEST(EventTest, RaisingAllocatesNothing) {
  Event<int, bool> event;
  Listener listener;
  const size_t beforeAdding = AllocationCount();
  event.Add(&listener, &Listener::Neither);
  const size_t beforeRaising = AllocationCount();
  event.Raise(1, true);
  EXPECT_EQ(AllocationCount(), beforeRaising);
  // Adding does allocate, which proves that the equality above is not that of a counter standing
  // still.
  EXPECT_GT(beforeRaising, beforeAdding) << "the counter works";
}

TEST(LogTest, FormatsInformationOnlyWhenVerbose) {
  const LogCapture log;
  int formatted = 0;
  Log::Info("{}", Costly{&formatted});
  Log::SetVerbose(false);
  Log::Info("{}", Costly{&formatted});
  // The second call must drop its line before its arguments are put into words.
  EXPECT_EQ(formatted, 1);
}

}  // namespace
}  // namespace tresses
