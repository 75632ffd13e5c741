// Feeds arbitrary bytes to the readers of what reaches the program from
// outside it without a connection: a pasted or clicked invitation, and the
// outside address a router reports. An invitation read writes itself back
// the same way and reads back alike.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "net_invitation.h"
#include "net_outside.h"

namespace {

void Require(bool condition, const char* what) {
  if (condition) return;
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarnvale;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)OutsideKindOf(text);
  const auto invitation = ParseNetInvitation(text);
  if (!invitation) return 0;
  Require(LooksLikeNetInvitation(text), "an invitation read does not look like one");
  Require(invitation->Code.size() == 6, "an invitation read has no six-digit code");
  Require(!invitation->Host.empty(), "an invitation read has no host");
  const std::string again = FormatNetInvitation(*invitation);
  Require(again.size() <= NetMaxInvitationBytes + 2, "an invitation writes itself over-long");
  Require(ParseNetInvitation(again) == invitation, "an invitation written reads back otherwise");
  return 0;
}
