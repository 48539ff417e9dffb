// Reader, writer, reader: whatever the reader accepts, the writer writes as
// 2001 lines that read back into the identical register (a difference would
// be silent corruption), and writing that again gives the same bytes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "RegisterChecks.h"
#include "core/RegisterFile.h"

using namespace penwick;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  Register first;
  if (!ParseRegisterFile(content, first).Ok()) return 0;
  const std::string written = FormatRegisterFile(first);
  FUZZ_CHECK(std::count(written.begin(), written.end(), '\n') == 2001);
  FUZZ_CHECK(std::count(written.begin(), written.end(), '\r') == 2001);
  for (std::size_t at = written.find('\n'); at != std::string::npos;
       at = written.find('\n', at + 1))
    FUZZ_CHECK(at > 0 && written[at - 1] == '\r');
  FUZZ_CHECK(written.ends_with("\r\n"));

  Register second;
  // Flags the opposite way round, so that every flag line must do its work.
  for (int i = 1; i <= kRowSlots; ++i) {
    second.Row(i).IsDeposit = !first.Row(i).IsDeposit;
    second.Row(i).Cleared = !first.Row(i).Cleared;
  }
  FUZZ_CHECK(ParseRegisterFile(written, second).Ok());
  fuzz::CheckRegister(second);
  FUZZ_CHECK(second == first);
  FUZZ_CHECK(FormatRegisterFile(second) == written);
  return 0;
}
