#include "router_protocols.h"

// The build without libnatpmp and miniupnpc (the Windows cross build has
// neither): the router is never asked, and the player is told so.
namespace tarnvale {

bool RouterProtocolsBuiltIn() {
  return false;
}

TRouterAnswer OpenByNatPmp(const TRouterAsk& ask) {
  TRouterAnswer answer;
  answer.Outcome = TRouterOutcome::NotAvailable;
  answer.InsidePort = ask.InsidePort;
  return answer;
}

TRouterAnswer OpenByUpnp(const TRouterAsk& ask) {
  return OpenByNatPmp(ask);
}

bool CloseRouterMapping(const TRouterAnswer&) {
  return false;
}

}  // namespace tarnvale
