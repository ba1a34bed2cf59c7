/*
 * Follows a customer's request through a visit: the phone sprite before the start, the requested
 * state and condition id until the finish, and silence when the stage has no request. LaunchWith
 * patches and saves stage 1 before it launches, then waits for the customer to arrive. The tests
 * then move the stage on and read what the request service answers.
 */
#include "flow/requests/i_customer_requests_service.hpp"
#include "platform/animation/animator.hpp"
#include "support/visit_test.hpp"

namespace tresses {
namespace {

class RequestsTest : public VisitTest {
 protected:
  static ICustomerRequestsService& Requests() { return Resolve<ICustomerRequestsService>(); }
  /// Null while the phone is put away.
  static SpriteRenderer* PhoneScreen() {
    return Customers().CurrentCustomer()->Owner().GetInChildren<SpriteRenderer>();
  }

  void LaunchWith(std::string_view request) {
    PatchStage(1,
               fmt::format(R"({{"customerRequest": {}, "customerAnimationsStart": ["Curtsy"]}})", request));
    // Stage 0 starts by itself, which would put the phone away at once; stage 1 waits for
    // StartCurrentStage.
    SaveStageId(1);
    LaunchVisit();
    SecondsUntil(Customers().OnCustomerReachedStart);
    host->Step();
  }
};

TEST_F(RequestsTest, APhoneShowsUntilTheStartAndTheRequestHoldsUntilTheFinish) {
  LaunchWith(R"({"phoneSprite": "pictures/ui/star.png", "conditionId": "Bow", "promptState": "Accessory"})");
  EXPECT_TRUE(Customers().CurrentCustomer()->animatorCached->IsInState("ShowPhone"));
  ASSERT_NE(PhoneScreen(), nullptr);
  EXPECT_EQ(PhoneScreen()->sprite.Path(), "pictures/ui/star.png");

  Stages().StartCurrentStage();
  EXPECT_EQ(PhoneScreen(), nullptr);
  EXPECT_TRUE(Requests().IsOnState(EGameplayState::Accessory));
  EXPECT_FALSE(Requests().IsOnState(EGameplayState::HairColoring));
  EXPECT_EQ(Requests().GetConditionId(), "Bow");

  int ended = 0;
  Requests().OnEnded.Add(&listener, [&] { ++ended; });
  FinishStage();
  EXPECT_EQ(ended, 1);
  EXPECT_FALSE(Requests().IsOnState(EGameplayState::Accessory));
  EXPECT_EQ(Requests().GetConditionId(), "");
}

TEST_F(RequestsTest, WithoutARequestSheGreetsAndNothingIsAnnounced) {
  LaunchWith("null");
  EXPECT_TRUE(Customers().CurrentCustomer()->animatorCached->IsInState("Curtsy"));
  EXPECT_EQ(PhoneScreen(), nullptr);
  Requests().OnStarted.Add(&listener, [] { ADD_FAILURE() << "a request started"; });
  Requests().OnEnded.Add(&listener, [] { ADD_FAILURE() << "a request ended"; });
  // Restarting without a finish first takes the replay down the same path, and it must stay as
  // quiet.
  Stages().RestartPreviousStage();
  FinishStage();
  // A missing request must not pass for a request for None.
  EXPECT_FALSE(Requests().IsOnState(EGameplayState::None));
}

}  // namespace
}  // namespace tresses
