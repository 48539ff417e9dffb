#pragma once
// The exchange tests' files: the scenarios' fixtures folder, read whole.

#include <string>

#include "core/Register.h"
#include "core/RegisterFile.h"
#include "core/TempFolder.h"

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
  LoadRegisterFile(FixturePath(name), reg);
  reg.SetRegisterOpen(reg.RowCount() > 0);
  return reg;
}

}  // namespace penwick::fixtures
