/*
 * Puts miniupnpc's error codes into words and finds a gateway, either straight from a known
 * description URL or by discovery on the network.
 */
#include "router_upnp.h"

namespace tarnvale {

QString UpnpWords(int code) {
  const char* words = strupnperror(code);
  return words ? QStringLiteral("%1 (UPnP %2)").arg(QString::fromLatin1(words)).arg(code)
               : QStringLiteral("UPnP %1").arg(code);
}

int FindUpnpGateway(const QString& descriptionUrl, int discoverMs, bool ipv6, UPNPUrls& urls,
                    IGDdatas& data, std::array<char, 64>& lan) {
  if (!descriptionUrl.isEmpty())
    return UPNP_GetIGDFromUrl(descriptionUrl.toUtf8().constData(), &urls, &data, lan.data(),
                              static_cast<int>(lan.size()));
  int error = 0;
  UPNPDev* devices =
      upnpDiscover(discoverMs, nullptr, nullptr, UPNP_LOCAL_PORT_ANY, ipv6 ? 1 : 0, 2, &error);
  // Nothing answered, so urls and data were not filled and the caller has nothing to free.
  if (!devices) return 0;
  const int found =
      UPNP_GetValidIGD(devices, &urls, &data, lan.data(), static_cast<int>(lan.size()));
  freeUPNPDevlist(devices);
  return found;
}

}  // namespace tarnvale
