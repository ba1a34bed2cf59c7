/*
 * Tests the container with small services that write their name into a shared trace when they are
 * constructed. Hen and Egg need each other, Fox is built only when asked for, and the trace is
 * bound in a parent container so that finding it proves the lookup goes upwards. The order of the
 * words in the trace is the order of construction.
 */
#include "support/game_test.hpp"

namespace tresses {
namespace {

using Trace = std::string;
struct Unbound {};

struct IHen : Service {};
struct IEgg : Service {};

struct Hen : IHen {
  IEgg* egg = nullptr;
  // References are required dependencies and a pointer is an optional one, which is null if
  // nothing is bound. A question mark in the trace would mean that the unbound type was found.
  void Construct(Trace& trace, IEgg& itsEgg, Unbound* optional) {
    egg = &itsEgg;
    trace += optional ? "?" : "hen ";
  }
};
struct Egg : IEgg {
  IHen* hen = nullptr;
  void Construct(Trace& trace, IHen& itsHen) {
    hen = &itsHen;
    trace += "egg ";
  }
};
struct Fox : Service {
  void Construct(Trace& trace) { trace += "fox "; }
};

TEST(ContainerTest, BuildsCirclesOnceAndLazyServicesOnDemand) {
  Trace trace;
  Container parent;
  parent.BindInstance(trace);
  Container container(&parent);
  container.Bind<Fox>();
  container.Bind<IHen, Hen>(ECreation::NonLazy);
  container.Bind<IEgg, Egg>(ECreation::NonLazy);

  container.Build();
  // Hen is bound first, but her construction needs the egg, so Egg's Construct runs before hers.
  // Egg in turn receives a hen that exists but is not yet constructed, which is why it may only
  // keep the address.
  EXPECT_EQ(trace, "egg hen ");
  auto& hen = static_cast<Hen&>(container.Resolve<IHen>());
  // The circle must close on the same two objects, not on a second hen made for the egg.
  EXPECT_EQ(static_cast<Egg*>(hen.egg)->hen, &hen);

  // Asked for twice, the fox is built once, as the single word in the trace shows.
  container.Resolve<Fox>();
  container.Resolve<Fox>();
  EXPECT_EQ(trace, "egg hen fox ");
  EXPECT_EQ(&container.Resolve<Container>(), &container);
}

TEST(ContainerTest, NamesWhatIsMissingOrBoundTwice) {
  using testing::ThrowsMessage;
  Container container;
  container.Bind<Fox>();
  EXPECT_THAT([&] { container.Resolve<IHen>(); }, ThrowsMessage<std::exception>("nothing is bound to IHen"));
  EXPECT_THAT([&] { container.Bind<Fox>(); }, ThrowsMessage<std::exception>("Fox is bound twice"));
}

}  // namespace
}  // namespace tresses
