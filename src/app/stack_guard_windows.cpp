// The stack protector's canary and its failure, for the Windows build, in
// place of GCC's libssp. libssp fills the canary through CryptoAPI, which
// loads bcrypt, crypt32 and rsaenh before the first frame (some 4 ms under
// Wine); RtlGenRandom is the source Qt already draws its hash seed from at
// start, and a failed check ends the process as Windows' own /GS check does.
#include <windows.h>
// After windows.h, which it needs.
#include <ntsecapi.h>

extern "C" {

void* __stack_chk_guard = nullptr;

[[noreturn]] void __stack_chk_fail() {
  TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
  __builtin_unreachable();
}

}  // extern "C"

namespace {

// Runs among the constructors, while no protected function is on the stack.
__attribute__((constructor)) void SetStackGuard() {
  void* guard = nullptr;
  if (!RtlGenRandom(&guard, sizeof guard) || !guard)
    guard = reinterpret_cast<void*>(
        static_cast<ULONG_PTR>(GetTickCount64() ^ GetCurrentProcessId()) | 0xff00);
  __stack_chk_guard = guard;
}

}  // namespace
