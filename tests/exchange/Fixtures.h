#pragma once
// The exchange tests' files: the scenarios' fixtures folder, read whole.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "core/Register.h"
#include "storage/RegisterFileIo.h"
#include "storage/TempFolder.h"

namespace penwick::fixtures {

inline std::string FixturePath(const std::string& name) {
  return std::string(PENWICK_SCENARIO_FIXTURES) + "/" + name;
}

inline std::string ReadFixture(const std::string& name) {
  return ReadWholeFile(FixturePath(name));
}

// A register file of the fixtures, as Open reads it.
inline Register FixtureRegister(const std::string& name) {
  Register reg;
  const Result<FileStamp> read = LoadRegisterFile(FixturePath(name), reg);
  if (!read) ADD_FAILURE() << name << ": " << read.Error();
  reg.SetRegisterOpen(reg.RowCount() > 0);
  return reg;
}

// Runs each test in the time zone `zone`: libofx's times are read as the
// local calendar's dates.
class InTimeZone : public ::testing::Test {
 protected:
  explicit InTimeZone(const char* zone = "UTC") : zone_(zone) {}
  void SetUp() override {
    ::setenv("TZ", zone_, 1);
    ::tzset();
  }
  void TearDown() override {
    ::unsetenv("TZ");
    ::tzset();
  }

 private:
  const char* zone_;
};

}  // namespace penwick::fixtures
