#pragma once

#include <QString>

namespace tarnvale {

// Over IPv6 no NAT stands between the other player and this computer, but
// the home router's firewall may: UPnP IGDv2's WANIPv6FirewallControl
// opens a pinhole in it for one port, for a lease. Each call blocks: run
// them off the GUI thread.
enum class TPinholeOutcome {
  Opened,       // the port is open to Address, from anywhere, for the lease
  FirewallOff,  // the router's IPv6 firewall is off: nothing to open
  NotAllowed,   // its firewall allows no pinholes, or none for this computer
  NoService,    // no router offers the firewall service
  Refused,      // the router answered and would not: RouterWords says why
  NotAvailable  // this build cannot ask
};

struct TPinholeAsk {
  QString Address;  // this computer's global IPv6 address
  quint16 Port = 0;
  int LeaseSeconds = 3600;
  int UpnpDiscoverMs = 2000;
  // Tests name their router; empty: the routers that answer discovery over
  // IPv6 (the router checks that a pinhole's address is its asker's).
  QString UpnpDescriptionUrl;
};

struct TPinholeAnswer {
  TPinholeOutcome Outcome = TPinholeOutcome::NoService;
  QString RouterWords;
  QString Address;
  quint16 Port = 0;
  int LeaseSeconds = 0;
  // What renewing and removing it take without a new discovery.
  QString UniqueId;
  QString ControlUrl;
  QString ServiceType;
};

TPinholeAnswer OpenPinhole(const TPinholeAsk& ask);
// Another lease for a pinhole Open gave; one the router no longer holds
// (lapsed, or the router restarted) is opened anew.
TPinholeAnswer RenewPinhole(const TPinholeAnswer& pinhole, const TPinholeAsk& ask);
// False when the router did not confirm.
bool ClosePinhole(const TPinholeAnswer& pinhole);

}  // namespace tarnvale
