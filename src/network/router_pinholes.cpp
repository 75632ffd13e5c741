/*
 * Opens, renews and deletes pinholes with miniupnpc's calls to the router's IPv6 firewall service.
 * OpenPinhole finds the service, asks for the firewall's status and then adds the pinhole.
 * FindService leaves the control URL and service type in the answer, and Add, RenewPinhole and
 * ClosePinhole work from those without another discovery. Refused turns a failed call's code into
 * an outcome.
 */
#include "router_pinholes.h"

#include <array>

#include "router_upnp.h"

namespace tarnvale {

namespace {

// The IANA number of TCP, as the firewall service names protocols.
constexpr const char* Tcp = "6";
// Error codes sent by the router, which miniupnpc returns as positive results. Its own failures
// are negative and end in the default case of Refused.
constexpr int UpnpInvalidAction = 401;
constexpr int UpnpNotImplemented = 602;
constexpr int FirewallDisabled = 702;
constexpr int InboundPinholeNotAllowed = 703;
constexpr int NoSuchEntry = 704;

// The firewall service of the router named, or of the first found; false
// when none offers one.
bool FindService(const TPinholeAsk& ask, TPinholeAnswer& answer) {
  UPNPUrls urls{};
  IGDdatas data{};
  std::array<char, 64> lan{};
  const int found =
      FindUpnpGateway(ask.UpnpDescriptionUrl, ask.UpnpDiscoverMs, true, urls, data, lan);
  if (found == 0) return false;
  // An IGD whose IPv4 side is not connected may still guard IPv6.
  const bool offered = (found == 1 || found == 2) && urls.controlURL_6FC &&
                       urls.controlURL_6FC[0] != '\0' && data.IPv6FC.servicetype[0] != '\0';
  // The strings are copied out before FreeUPNPUrls releases them. Once a gateway was found, both
  // outcomes must pass that call.
  if (offered) {
    answer.ControlUrl = QString::fromUtf8(urls.controlURL_6FC);
    answer.ServiceType = QString::fromUtf8(data.IPv6FC.servicetype);
  }
  FreeUPNPUrls(&urls);
  return offered;
}

void Refused(TPinholeAnswer& answer, int rc) {
  switch (rc) {
    case UpnpInvalidAction:
    case UpnpNotImplemented:
      answer.Outcome = TPinholeOutcome::NoService;
      break;
    case UpnpNotAuthorized:
    case InboundPinholeNotAllowed:
      answer.Outcome = TPinholeOutcome::NotAllowed;
      break;
    case FirewallDisabled:
      answer.Outcome = TPinholeOutcome::FirewallOff;
      break;
    default:
      answer.Outcome = TPinholeOutcome::Refused;
      answer.RouterWords = UpnpWords(rc);
  }
}

void Add(const TPinholeAsk& ask, TPinholeAnswer& answer) {
  const QByteArray control = answer.ControlUrl.toUtf8();
  const QByteArray service = answer.ServiceType.toUtf8();
  const QByteArray address = ask.Address.toLatin1();
  const QByteArray port = QByteArray::number(ask.Port);
  const QByteArray lease = QByteArray::number(ask.LeaseSeconds);
  std::array<char, 16> id{};
  // Any remote host and port: the other player's address is not known yet.
  const int rc =
      UPNP_AddPinhole(control.constData(), service.constData(), "empty", "0", address.constData(),
                      port.constData(), Tcp, lease.constData(), id.data());
  if (rc != UPNPCOMMAND_SUCCESS) return Refused(answer, rc);
  // Guarantees an end inside the buffer for fromLatin1.
  id.back() = '\0';
  answer.Outcome = TPinholeOutcome::Opened;
  answer.UniqueId = QString::fromLatin1(id.data());
  // The call hands back only an id, so the lease recorded is the one asked for.
  answer.LeaseSeconds = ask.LeaseSeconds;
}

}  // namespace

// Address and port are filled in first, so every answer carries them. When no service is found,
// the outcome stays at its default, NoService.
TPinholeAnswer OpenPinhole(const TPinholeAsk& ask) {
  TPinholeAnswer answer;
  answer.Address = ask.Address;
  answer.Port = ask.Port;
  if (!FindService(ask, answer)) return answer;
  int enabled = 1;
  int allowed = 1;
  // A router that cannot tell its status may still open one: asked anyway.
  if (UPNP_GetFirewallStatus(answer.ControlUrl.toUtf8().constData(),
                             answer.ServiceType.toUtf8().constData(), &enabled,
                             &allowed) == UPNPCOMMAND_SUCCESS) {
    if (!enabled) {
      answer.Outcome = TPinholeOutcome::FirewallOff;
      return answer;
    }
    if (!allowed) {
      answer.Outcome = TPinholeOutcome::NotAllowed;
      return answer;
    }
  }
  Add(ask, answer);
  return answer;
}

// Works on a copy of the held answer: a plain success changes only the lease, and Opened, the id
// and the URLs stay as they were.
TPinholeAnswer RenewPinhole(const TPinholeAnswer& pinhole, const TPinholeAsk& ask) {
  const QByteArray lease = QByteArray::number(ask.LeaseSeconds);
  const int rc = UPNP_UpdatePinhole(pinhole.ControlUrl.toUtf8().constData(),
                                    pinhole.ServiceType.toUtf8().constData(),
                                    pinhole.UniqueId.toLatin1().constData(), lease.constData());
  TPinholeAnswer answer = pinhole;
  if (rc == UPNPCOMMAND_SUCCESS) {
    answer.LeaseSeconds = ask.LeaseSeconds;
    return answer;
  }
  // After any other error the answer has a new outcome but keeps its UniqueId, so ClosePinhole can
  // still name the pinhole.
  if (rc != NoSuchEntry) {
    Refused(answer, rc);
    return answer;
  }
  // The old id names nothing any more. Cleared before Add, it stays empty if Add is refused, and
  // ClosePinhole then sends no request.
  answer.UniqueId.clear();
  Add(ask, answer);
  return answer;
}

bool ClosePinhole(const TPinholeAnswer& pinhole) {
  if (pinhole.UniqueId.isEmpty()) return false;
  return UPNP_DeletePinhole(pinhole.ControlUrl.toUtf8().constData(),
                            pinhole.ServiceType.toUtf8().constData(),
                            pinhole.UniqueId.toLatin1().constData()) == UPNPCOMMAND_SUCCESS;
}

}  // namespace tarnvale
