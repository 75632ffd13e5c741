/*
 * Opens and removes one TCP port mapping, over NAT-PMP with libnatpmp or over UPnP with miniupnpc,
 * and keeps no state between calls. Both ways of opening first ask for the router's outside
 * address and stop at BehindAnother when it is private or shared, since a port opened there is not
 * reachable from the internet. Via ends as None when the protocol found no usable router, which
 * lets a caller try the other one. CloseRouterMapping works from the fields of the answer alone.
 */
#include "router_protocols.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <sys/select.h>
#endif
#include <natpmp.h>

#include <QElapsedTimer>
#include <algorithm>
#include <array>

#include "router_upnp.h"

namespace tarnvale {

namespace {

constexpr const char* MappingName = "Tarnvale";
// UPnP gives no other port by itself: these are tried after the one asked.
constexpr int UpnpPortTries = 8;
constexpr int UpnpConflict = 718;
constexpr int UpnpOnlyPermanent = 725;
constexpr int UpnpNoRoom = 728;

// The library's answer, or NATPMP_TRYAGAIN once waitMs has passed; it
// sends the request again on its own schedule meanwhile.
int AwaitNatPmp(natpmp_t& n, natpmpresp_t& response, const QElapsedTimer& clock, int waitMs) {
  int rc = NATPMP_TRYAGAIN;
  while (rc == NATPMP_TRYAGAIN && clock.elapsed() < waitMs) {
    timeval timeout{};
    getnatpmprequesttimeout(&n, &timeout);
    // Sleeps until the library's next resend or the end of waitMs, whichever is sooner, and at
    // most a second. With waitMs 1000, 900 ms gone and a resend due in 250 ms, it waits 100000 us.
    // The clock may pass waitMs after the loop's test, making leftUs negative; the clamp turns
    // that into a poll.
    const long leftUs = (waitMs - clock.elapsed()) * 1000L;
    const long dueUs = std::max(0L, static_cast<long>(timeout.tv_sec) * 1000000L + timeout.tv_usec);
    const long us = std::clamp(std::min(dueUs, leftUs), 0L, 1000000L);
    timeval wait{us / 1000000L, us % 1000000L};
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(n.s, &fds);
    // The result is not needed: after data or a timeout alike, the next call reads what has come
    // or resends if that is due.
    select(n.s + 1, &fds, nullptr, nullptr, &wait);
    rc = readnatpmpresponseorretry(&n, &response);
  }
  return rc;
}

// The codes that mean nothing speaking NAT-PMP was reached.
bool NoNatPmpRouter(int rc) {
  // NATPMP_TRYAGAIN arrives here as AwaitNatPmp's timeout, so a silent router counts as none.
  return rc == NATPMP_TRYAGAIN || rc == NATPMP_ERR_CANNOTGETGATEWAY ||
         rc == NATPMP_ERR_CONNECTERR || rc == NATPMP_ERR_RECVFROM ||
         rc == NATPMP_ERR_NOGATEWAYSUPPORT || rc == NATPMP_ERR_UNSUPPORTEDVERSION ||
         rc == NATPMP_ERR_UNSUPPORTEDOPCODE || rc == NATPMP_ERR_SOCKETERROR ||
         rc == NATPMP_ERR_WRONGPACKETSOURCE || rc == NATPMP_ERR_SENDERR;
}

void RefusedByNatPmp(TRouterAnswer& answer, int rc) {
  answer.Outcome = TRouterOutcome::Refused;
  switch (rc) {
    case NATPMP_ERR_NOTAUTHORIZED:
      answer.Refusal = TRouterRefusal::NotAllowed;
      break;
    case NATPMP_ERR_NETWORKFAILURE:
      answer.Refusal = TRouterRefusal::NoOutsideLink;
      break;
    case NATPMP_ERR_OUTOFRESOURCES:
      answer.Refusal = TRouterRefusal::Full;
      break;
    default:
      answer.Refusal = TRouterRefusal::Other;
      answer.RouterWords = QStringLiteral("NAT-PMP %1").arg(rc);
  }
}

// After false the callers must not call closenatpmp: with an unreadable gateway address, n was
// never initialised. inet_pton leaves the address in network byte order, as initnatpmp takes it.
bool StartNatPmp(natpmp_t& n, const QString& gateway) {
  if (gateway.isEmpty()) return initnatpmp(&n, 0, 0) == 0;
  in_addr forced{};
  if (inet_pton(AF_INET, gateway.toLatin1().constData(), &forced) != 1) return false;
  return initnatpmp(&n, 1, forced.s_addr) == 0;
}

// A lease of 0 removes the mapping, as NAT-PMP has no separate request for that. The clock starts
// before sending, so waitMs covers the whole exchange.
int MapByNatPmp(natpmp_t& n, quint16 inside, quint16 outside, int lease, int waitMs,
                natpmpresp_t& response) {
  QElapsedTimer clock;
  clock.start();
  const int sent = sendnewportmappingrequest(&n, NATPMP_PROTOCOL_TCP, inside, outside,
                                             static_cast<uint32_t>(lease));
  if (sent < 0) return sent;
  return AwaitNatPmp(n, response, clock, waitMs);
}

}  // namespace

bool RouterProtocolsBuiltIn() {
  return true;
}

// Makes two exchanges, address and then mapping, each with its own NatPmpWaitMs, so with the
// default 1000 it can block for about two seconds. A silent router costs only the first.
TRouterAnswer OpenByNatPmp(const TRouterAsk& ask) {
  TRouterAnswer answer;
  answer.InsidePort = ask.InsidePort;
  natpmp_t n;
  if (!StartNatPmp(n, ask.NatPmpGateway)) return answer;
  QElapsedTimer clock;
  clock.start();
  natpmpresp_t response{};
  int rc = sendpublicaddressrequest(&n);
  if (rc >= 0) rc = AwaitNatPmp(n, response, clock, ask.NatPmpWaitMs);
  if (rc == 0) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &response.pnu.publicaddress.addr, text.data(), text.size());
    answer.OutsideAddress = QString::fromLatin1(text.data());
    answer.Kind = OutsideKindOf(text.data());
    answer.Via = TRouterVia::NatPmp;
    if (answer.Kind == TOutsideKind::Private || answer.Kind == TOutsideKind::Shared) {
      answer.Outcome = TRouterOutcome::BehindAnother;
    } else {
      rc = MapByNatPmp(n, ask.InsidePort, ask.OutsidePort ? ask.OutsidePort : ask.InsidePort,
                       ask.LeaseSeconds, ask.NatPmpWaitMs, response);
      if (rc == 0) {
        answer.Outcome = TRouterOutcome::Opened;
        // The router may grant another port or lease than asked, so both are taken from its
        // response.
        answer.OutsidePort = response.pnu.newportmapping.mappedpublicport;
        answer.LeaseSeconds = static_cast<int>(response.pnu.newportmapping.lifetime);
      } else if (NoNatPmpRouter(rc)) {
        // The router told its address but did not answer for the mapping. Taking Via back to None
        // makes AskRouter go on to UPnP.
        answer.Via = TRouterVia::None;
      } else {
        RefusedByNatPmp(answer, rc);
      }
    }
  } else if (!NoNatPmpRouter(rc)) {
    answer.Via = TRouterVia::NatPmp;
    RefusedByNatPmp(answer, rc);
  }
  closenatpmp(&n);
  // Kept as asked, even when empty, because CloseRouterMapping hands it to StartNatPmp to reach
  // the same router.
  answer.NatPmpGateway = ask.NatPmpGateway;
  return answer;
}

TRouterAnswer OpenByUpnp(const TRouterAsk& ask) {
  TRouterAnswer answer;
  answer.InsidePort = ask.InsidePort;
  UPNPUrls urls{};
  IGDdatas data{};
  std::array<char, 64> lan{};
  const int found =
      FindUpnpGateway(ask.UpnpDescriptionUrl, ask.UpnpDiscoverMs, false, urls, data, lan);
  if (found == 0) return answer;
  // Below, 1 is handled as a connected gateway and 2 as one without an outside link. Any other
  // device leaves the answer at NoRouter, but its URLs still have to be freed.
  if (found != 1 && found != 2) {
    FreeUPNPUrls(&urls);
    return answer;
  }
  answer.Via = TRouterVia::Upnp;
  answer.ControlUrl = QString::fromUtf8(urls.controlURL);
  answer.ServiceType = QString::fromUtf8(data.first.servicetype);
  answer.InsideAddress = QString::fromLatin1(lan.data());
  std::array<char, 40> outside{};
  // A router that will not tell its address is no obstacle: Kind stays Unusable, which is neither
  // Private nor Shared, and the mapping is still tried.
  if (UPNP_GetExternalIPAddress(urls.controlURL, data.first.servicetype, outside.data()) == 0) {
    outside.back() = '\0';
    answer.OutsideAddress = QString::fromLatin1(outside.data());
    answer.Kind = OutsideKindOf(outside.data());
  }
  if (answer.Kind == TOutsideKind::Private || answer.Kind == TOutsideKind::Shared) {
    answer.Outcome = TRouterOutcome::BehindAnother;
    FreeUPNPUrls(&urls);
    return answer;
  }
  // Tested after the address, so a router known to be behind another is reported as that and not
  // as unconnected.
  if (found == 2) {
    answer.Outcome = TRouterOutcome::Refused;
    answer.Refusal = TRouterRefusal::NoOutsideLink;
    FreeUPNPUrls(&urls);
    return answer;
  }
  const QByteArray inside = QByteArray::number(ask.InsidePort);
  const int first = ask.OutsidePort ? ask.OutsidePort : ask.InsidePort;
  int lease = ask.LeaseSeconds;
  int rc = UpnpConflict;
  int port = first;
  // Only a conflict uses up a try and moves to the next port. Asked for 7000 with 7000 and 7001
  // taken, it maps 7002; asked for 65534 with both last ports taken, it stops after two tries.
  for (int tried = 0; tried < UpnpPortTries && port <= 65535;) {
    const QByteArray outsidePort = QByteArray::number(port);
    const QByteArray leaseText = QByteArray::number(lease);
    rc = UPNP_AddPortMapping(urls.controlURL, data.first.servicetype, outsidePort.constData(),
                             inside.constData(), lan.data(), MappingName, "TCP", nullptr,
                             leaseText.constData());
    // The same port is asked again without counting a try. The test for a nonzero lease lets this
    // happen once, so the loop cannot repeat it forever.
    if (rc == UpnpOnlyPermanent && lease != 0) {
      lease = 0;  // such a router's mapping goes only when it is removed
      continue;
    }
    // Success leaves here too, with port still the one just mapped.
    if (rc != UpnpConflict) break;
    ++tried;
    ++port;
  }
  FreeUPNPUrls(&urls);
  if (rc == 0) {
    answer.Outcome = TRouterOutcome::Opened;
    answer.OutsidePort = static_cast<quint16>(port);
    answer.LeaseSeconds = lease;
    return answer;
  }
  answer.Outcome = TRouterOutcome::Refused;
  // A conflict that is left after the loop means every port tried was taken, which is reported as
  // Full.
  answer.Refusal = rc == UpnpNotAuthorized                  ? TRouterRefusal::NotAllowed
                   : rc == UpnpNoRoom || rc == UpnpConflict ? TRouterRefusal::Full
                                                            : TRouterRefusal::Other;
  answer.RouterWords = UpnpWords(rc);
  return answer;
}

bool CloseRouterMapping(const TRouterAnswer& mapping) {
  if (mapping.Via == TRouterVia::NatPmp) {
    natpmp_t n;
    if (!StartNatPmp(n, mapping.NatPmpGateway)) return false;
    natpmpresp_t response{};
    // The lease of 0 makes this a removal, and a router silent for 1000 ms counts as not
    // confirming.
    const int rc = MapByNatPmp(n, mapping.InsidePort, mapping.OutsidePort, 0, 1000, response);
    closenatpmp(&n);
    return rc == 0;
  }
  // UPnP finds the mapping by outside port and protocol, so the port the router gave is needed
  // here, not the one first asked for.
  if (mapping.Via == TRouterVia::Upnp) {
    const QByteArray port = QByteArray::number(mapping.OutsidePort);
    return UPNP_DeletePortMapping(mapping.ControlUrl.toUtf8().constData(),
                                  mapping.ServiceType.toUtf8().constData(), port.constData(), "TCP",
                                  nullptr) == 0;
  }
  return false;
}

}  // namespace tarnvale
