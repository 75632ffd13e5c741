#pragma once

// miniupnpc as the mapping and the pinhole both use it; only built where
// the library is.
#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#endif
#include <miniupnpc/miniupnpc.h>
#include <miniupnpc/upnpcommands.h>
#include <miniupnpc/upnperrors.h>

#include <QString>
#include <array>

namespace tarnvale {

constexpr int UpnpNotAuthorized = 606;

// The router's own words for a UPnP error, with its number.
QString UpnpWords(int code);

// The gateway at descriptionUrl, or the first found within discoverMs
// (over IPv6 where ipv6): UPNP_GetValidIGD's answer, 0 for none. Where it
// is not 0, urls are the caller's to free.
int FindUpnpGateway(const QString& descriptionUrl, int discoverMs, bool ipv6, UPNPUrls& urls,
                    IGDdatas& data, std::array<char, 64>& lan);

}  // namespace tarnvale
