// fuzz_seed_register FILE: saves a register with every kind of row and text
// to FILE, so that the fuzzers start from what Save writes today.
#include <cstdio>

#include "SampleRegister.h"
#include "storage/RegisterFileIo.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seed_register FILE\n");
    return 2;
  }
  const penwick::Result<penwick::FileStamp> result =
      penwick::SaveRegisterFile(argv[1], penwick::fixtures::SampleRegister());
  if (!result.Ok()) std::fprintf(stderr, "%s: %s\n", argv[1], result.Error().c_str());
  return result.Ok() ? 0 : 1;
}
