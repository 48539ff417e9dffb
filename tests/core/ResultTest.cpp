#include "core/Result.h"

#include <gtest/gtest.h>

namespace penwick {
namespace {

constexpr int kSomeCode = 7;

// A code tells a failure apart; an Ok result and a failure without it are never taken for it.
TEST(Result, AFailureIsToldApartByItsCodeOnly) {
  const Result<int> ok = 5;
  const Result<int> plain = Failure{"plain"};
  const Result<int> coded = Failure{"coded", kSomeCode};
  EXPECT_FALSE(ok.FailedWith(0) || ok.FailedWith(kSomeCode));
  EXPECT_TRUE(plain.FailedWith(0));
  EXPECT_FALSE(plain.FailedWith(kSomeCode));
  EXPECT_TRUE(coded.FailedWith(kSomeCode));
  EXPECT_EQ(coded.Error(), "coded");
  EXPECT_EQ(coded.ErrorCode(), kSomeCode);

  const Result<> done;
  const Result<> failed = Failure{"failed", kSomeCode};
  EXPECT_FALSE(done.FailedWith(0));
  EXPECT_TRUE(failed.FailedWith(kSomeCode));
  EXPECT_FALSE(failed.FailedWith(0));
  EXPECT_EQ(failed.Error(), "failed");
  EXPECT_EQ(failed.ErrorCode(), kSomeCode);
}

}  // namespace
}  // namespace penwick
