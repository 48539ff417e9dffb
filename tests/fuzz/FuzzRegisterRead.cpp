// The register file reader on arbitrary bytes: what it reads is a sound
// register; it refuses every file with a control character other than a tab
// or a line end and leaves the register as it was; a file of CR line ends
// reads as the same file with CR LF would; and reading the bytes from a file
// through any buffer size gives the same as reading them from memory (lines
// and characters split between reads).
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "RegisterChecks.h"
#include "core/RegisterFile.h"
#include "storage/RegisterFileIo.h"

using namespace penwick;

namespace {

// The error text of a failed read, empty for one that succeeded.
template <typename T>
std::string ErrorOf(const Result<T>& result) {
  return result.Ok() ? std::string() : result.Error();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  Register inMemory;
  const Result<> memoryResult = ParseRegisterFile(content, inMemory);
  if (memoryResult.Ok()) fuzz::CheckRegister(inMemory);
  if (!memoryResult.Ok()) FUZZ_CHECK(inMemory == Register{});
  const bool controls = std::any_of(content.begin(), content.end(), [](char c) {
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
  });
  if (controls) FUZZ_CHECK(!memoryResult.Ok());

  if (content.find('\n') == std::string_view::npos) {
    std::string crLf;
    for (const char c : content) crLf += c == '\r' ? std::string("\r\n") : std::string(1, c);
    Register fromCrLf;
    const Result<> crLfResult = ParseRegisterFile(crLf, fromCrLf);
    FUZZ_CHECK(crLfResult.Ok() == memoryResult.Ok());
    FUZZ_CHECK(ErrorOf(crLfResult) == ErrorOf(memoryResult));
    FUZZ_CHECK(fromCrLf == inMemory);
  }

  static const int kFd = ::memfd_create("fuzz-register", MFD_CLOEXEC);
  FUZZ_CHECK(kFd >= 0);
  FUZZ_CHECK(::ftruncate(kFd, 0) == 0);
  FUZZ_CHECK(::pwrite(kFd, data, size, 0) == static_cast<ssize_t>(size));
  FUZZ_CHECK(::lseek(kFd, 0, SEEK_SET) == 0);
  // The last byte picks the buffer: one in eight runs splits the bytes into
  // reads of 1 to 16 bytes, the rest read as Open does.
  const unsigned pick = size ? data[size - 1] : 0;
  const std::size_t bufferSize = pick < 32 ? 1 + pick % 16 : kReadBufferSize;
  Register streamed;
  const Result<FileStamp> streamResult = ReadRegisterFrom(kFd, streamed, bufferSize);
  FUZZ_CHECK(streamResult.Ok() == memoryResult.Ok());
  FUZZ_CHECK(ErrorOf(streamResult) == ErrorOf(memoryResult));
  FUZZ_CHECK(streamed == inMemory);
  return 0;
}
