#include "router_pinholes.h"

// The build without miniupnpc: no firewall is asked, and the player is
// told that one may still need the port open.
namespace tarnvale {

TPinholeAnswer OpenPinhole(const TPinholeAsk& ask) {
  TPinholeAnswer answer;
  answer.Outcome = TPinholeOutcome::NotAvailable;
  answer.Address = ask.Address;
  answer.Port = ask.Port;
  return answer;
}

TPinholeAnswer RenewPinhole(const TPinholeAnswer&, const TPinholeAsk& ask) {
  return OpenPinhole(ask);
}

bool ClosePinhole(const TPinholeAnswer&) {
  return false;
}

}  // namespace tarnvale
