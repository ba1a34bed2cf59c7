/*
 * Follows salon clients through the sample scene: they enter, queue, get new hair, pay and leave,
 * or wander when there is no station. The fixture patches the configs before Enter launches the
 * game. Clients come only after LetClientsIn, so a test can first settle gold and stations.
 */
#include "idle/clients/idle_clients_service.hpp"
#include "idle/hairs/idle_hairs_service.hpp"
#include "idle/idle_test.hpp"
#include "idle/stations/i_idle_station_service.hpp"
#include "platform/render/camera.hpp"

namespace tresses {
namespace {

/// The interlude in the sample scene, which has a floor to walk on and two station spots.
class ClientsTest : public IdleTest {
 protected:
  ClientsTest() {
    Patch("configs/idle/salons.json", R"({"sceneName": "ClientsSample"})");
    // Equal limits leave no room for chance in the spawn ratio.
    Patch("configs/idle/clients.json", R"({"clientSpawnRatioMin": 1, "clientSpawnRatioMax": 1})");
  }

  static IdleStationSpot& StationSpot(std::string_view name) {
    return At(fmt::format("Floor/{}", name)).Require<IdleStationSpot>();
  }
  static std::vector<Ref<IdleClientView>> Clients() { return Scenes::FindAll<IdleClientView>(); }
  static std::string HairOf(const IdleClientView& client) {
    return client.Owner().GetInChildren<IdleHairView>()->Owner().name;
  }
  static void LetClientsIn() {
    // The switch is reached through the concrete service; a cast to another type would throw.
    dynamic_cast<IdleClientsService&>(Resolve<IIdleClientsService>()).SetCanSpawnClients(true);
  }
  static void Buy(std::string_view name) {
    Resolve<IIdleStationService>().PurchaseStationAtSpot(StationSpot(name));
  }
};

TEST_F(ClientsTest, WalkQueueSitPayAndLeaveOnceTheSwitchIsOn) {
  Enter(5, 50);
  host->Run(10);
  EXPECT_TRUE(Clients().empty());
  // The tap buys the station for all 50 gold.
  host->Tap(Camera::Main()->WorldToScreenPoint(At("Floor/LeftStation").Position()));
  const Ref<IdleStationView> station = StationSpot("LeftStation").station;
  ASSERT_TRUE(station);
  EXPECT_EQ(Gold(), 0);

  LetClientsIn();
  host->Step(3);
  const Ref<IdleClientView> first = Clients().at(0);
  const std::string hairBefore = HairOf(*first);
  EXPECT_TRUE(first->_animatorCached->IsInState("Walk"));
  SecondsUntil(station->OnOperationStarted);
  EXPECT_THAT(first->Owner().Position(), IsNear(station->Owner().Position()));
  host->Run(1);
  EXPECT_TRUE(first->_animatorCached->IsInState("SitDown") || first->_animatorCached->IsInState("Seated"));
  // A quarter filled after one second means that the operation takes four.
  EXPECT_NEAR(station->timerView->_timerImage->fillAmount, 0.25f, 0.02f);
  // Now 3.5 of the 4 seconds are over: the first client still sits, two more wait in the queue,
  // and nobody has paid.
  host->Run(2.5f);
  ASSERT_EQ(Clients().size(), 3);
  for (size_t place = 0; place < 2; ++place) {
    EXPECT_THAT(Clients()[place + 1]->Owner().Position(),
                IsNear(station->queueSpots[place]->Owner().Position()));
  }
  EXPECT_EQ(Gold(), 0);

  SecondsUntil(station->OnOperationEnded);
  EXPECT_EQ(Gold(), 10);
  EXPECT_NE(HairOf(*first), hairBefore);
  // The client is destroyed when it leaves, so its position has to be noted on each frame while it
  // still exists.
  Vec3 lastSeen = kZero;
  SecondsUntil([&] {
    if (first) lastSeen = first->Owner().Position();
    return !first;
  });
  EXPECT_THAT(lastSeen, IsNear(At("Floor/Entrance").Position(), 0.4f));
  // The two waiting clients pay 10 each as well.
  SecondsUntil([] { return Gold() == 30; });

  Idle().EndIdle();
  host->Run(3);
  EXPECT_TRUE(Clients().empty());
}

TEST_F(ClientsTest, WithoutAStationTheyWanderButNeverToTheEntrance) {
  Enter(5, 0);
  LetClientsIn();
  host->Run(3);
  int framesAtASpot = 0;
  Clients().at(0)->OnArrived.Add(&listener, [&](const IdleClientView& client) {
    ++framesAtASpot;
    EXPECT_GT(glm::distance(client.Owner().Position(), At("Floor/Entrance").Position()), 1);
  });
  host->Run(60);
  // Without an arrival the distance check above would never have run.
  EXPECT_GT(framesAtASpot, 0);
  EXPECT_EQ(Clients().size(), 3);
}

TEST_F(ClientsTest, StationsAreBoughtOnceAndSavedWithThoseOfOtherSalons) {
  // The saved list has an empty entry, a duplicate and a station of another salon, yet just one
  // station may be built. With 49 gold a price of 50 is out of reach.
  Enter(5, 49, {{"SpotsBuiltIds", "RightStation;;Elsewhere;RightStation"}});
  EXPECT_EQ(Scenes::FindAll<IdleStationView>().size(), 1);
  Buy("LeftStation");
  EXPECT_FALSE(StationSpot("LeftStation").station);

  Resolve<IGoldService>().AddGold(101);
  for (const auto name : {"RightStation", "LeftStation", "LeftStation"}) Buy(name);
  // Of 49 + 101 = 150 gold just one purchase is charged, as RightStation already stands and the
  // second LeftStation is a repeat.
  EXPECT_EQ(Gold(), 100);
  EXPECT_EQ(Store::GetString("SpotsBuiltIds"), "Elsewhere;LeftStation;RightStation");
}

}  // namespace
}  // namespace tresses
