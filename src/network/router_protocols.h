#pragma once

#include <QString>

#include "net_outside.h"

namespace tarnvale {

// The protocols a home router is asked over, each a blocking call: run
// them off the GUI thread. Both are optional in the build; without their
// libraries every call answers NotAvailable.
enum class TRouterVia { None, NatPmp, Upnp };

enum class TRouterOutcome {
  Opened,         // OutsideAddress:OutsidePort now reaches the inside port
  NoRouter,       // no router answered either protocol
  Refused,        // a router answered and would not map: Refusal says why
  BehindAnother,  // the router's own outside address is private or shared
  NotAvailable    // this build has neither library
};

enum class TRouterRefusal {
  None,
  NotAllowed,     // mappings are turned off, or not for this computer
  NoOutsideLink,  // the router itself is not connected outside
  Full,           // no room for another mapping, or every port tried is taken
  Other           // RouterWords holds what it said
};

// One TCP mapping asked for: the port listened on here, the outside port
// hoped for (the router may give another) and its lease in seconds.
struct TRouterAsk {
  quint16 InsidePort = 0;
  quint16 OutsidePort = 0;
  int LeaseSeconds = 3600;
  int NatPmpWaitMs = 1000;  // NAT-PMP answers at once, or not at all
  int UpnpDiscoverMs = 2000;
  TRouterVia Only = TRouterVia::None;  // None: NAT-PMP first, then UPnP
  // Tests name their router; empty: the default route's gateway, and the
  // routers that answer discovery.
  QString NatPmpGateway;
  QString UpnpDescriptionUrl;
  // The global IPv6 address a pinhole in the router's firewall opens to;
  // empty: this computer's own, where it has one. Tests name theirs.
  QString Ipv6Address;
};

struct TRouterAnswer {
  TRouterOutcome Outcome = TRouterOutcome::NoRouter;
  TRouterVia Via = TRouterVia::None;
  TRouterRefusal Refusal = TRouterRefusal::None;
  QString RouterWords;
  QString OutsideAddress;
  TOutsideKind Kind = TOutsideKind::Unusable;
  quint16 InsidePort = 0;
  quint16 OutsidePort = 0;
  int LeaseSeconds = 0;  // as granted; 0 for a mapping that never lapses
  // What removing a UPnP mapping takes without a new discovery.
  QString ControlUrl;
  QString ServiceType;
  QString InsideAddress;
  QString NatPmpGateway;  // as asked: empty for the default route's
};

bool RouterProtocolsBuiltIn();
TRouterAnswer OpenByNatPmp(const TRouterAsk& ask);
TRouterAnswer OpenByUpnp(const TRouterAsk& ask);
// Removes a mapping that Open gave. False when the router did not confirm.
bool CloseRouterMapping(const TRouterAnswer& mapping);

}  // namespace tarnvale
