/*
 * Opens a non-blocking UDP socket, runs a callback when it can be read, and passes datagrams along
 * with their raw peer addresses. The constructor tries a dual-stack socket first and a plain IPv4
 * one after it; both end in the same bind step. If neither works, the port stays unbound and
 * Receive and Send return at once. Send takes addresses in the form Receive gives them, so callers
 * need not know which family is in use.
 */
#include "udp_port.h"

#ifdef _WIN32
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace tarnvale {

namespace {

#ifdef _WIN32
using TSocket = SOCKET;
const TSocket NoSocket = INVALID_SOCKET;
void CloseSocket(TSocket s) {
  closesocket(s);
}
bool MakeNonBlocking(TSocket s) {
  u_long on = 1;
  return ioctlsocket(s, FIONBIO, &on) == 0;
}
#else
using TSocket = int;
const TSocket NoSocket = -1;
void CloseSocket(TSocket s) {
  close(s);
}
bool MakeNonBlocking(TSocket s) {
  return fcntl(s, F_SETFL, fcntl(s, F_GETFL) | O_NONBLOCK) == 0;
}
#endif

// Takes over s: it comes back bound and non-blocking, or is closed. NoSocket may be passed in, so
// a failed ::socket call needs no check first.
TSocket Bound(TSocket s, const sockaddr* at, socklen_t size) {
  if (s == NoSocket) return NoSocket;
  if (::bind(s, at, size) == 0 && MakeNonBlocking(s)) return s;
  CloseSocket(s);
  return NoSocket;
}

TSocket DualStackSocket(const QString& address, quint16 port) {
  const TSocket s = ::socket(AF_INET6, SOCK_DGRAM, IPPROTO_UDP);
  if (s == NoSocket) return NoSocket;
  const int v6only = 0;
  sockaddr_in6 at{};
  at.sin6_family = AF_INET6;
  at.sin6_port = htons(port);
  const QByteArray mapped = "::ffff:" + address.toLatin1();
  // Must come before the bind: a socket limited to IPv6 cannot take a mapped address.
  if (setsockopt(s, IPPROTO_IPV6, IPV6_V6ONLY, reinterpret_cast<const char*>(&v6only),
                 sizeof v6only) != 0 ||
      inet_pton(AF_INET6, mapped.constData(), &at.sin6_addr) != 1) {
    CloseSocket(s);
    return NoSocket;
  }
  return Bound(s, reinterpret_cast<const sockaddr*>(&at), sizeof at);
}

// Where the system has no IPv6: bound as asked everywhere but under Wine.
TSocket Ipv4Socket(const QString& address, quint16 port) {
  sockaddr_in at{};
  at.sin_family = AF_INET;
  at.sin_port = htons(port);
  // Parsed before the socket exists, so a bad address leaves nothing to close.
  if (inet_pton(AF_INET, address.toLatin1().constData(), &at.sin_addr) != 1) return NoSocket;
  return Bound(::socket(AF_INET, SOCK_DGRAM, IPPROTO_UDP), reinterpret_cast<const sockaddr*>(&at),
               sizeof at);
}

TSocket BoundSocket(const QString& address, quint16 port) {
#ifdef _WIN32
  WSADATA data;  // Qt's own start may not have come yet
  if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return NoSocket;
#endif
  const TSocket s = DualStackSocket(address, port);
  return s != NoSocket ? s : Ipv4Socket(address, port);
}

}  // namespace

TUdpPort::TUdpPort(const QString& address, quint16 port, const std::function<void()>& readable) {
  const TSocket s = BoundSocket(address, port);
  if (s == NoSocket) return;
  Socket = static_cast<qintptr>(s);
  Notifier = std::make_unique<QSocketNotifier>(Socket, QSocketNotifier::Read);
  QObject::connect(Notifier.get(), &QSocketNotifier::activated, readable);
}

TUdpPort::~TUdpPort() {
  // The notifier goes first, so that it never watches a closed descriptor.
  Notifier.reset();
  if (Socket != -1) CloseSocket(static_cast<TSocket>(Socket));
}

bool TUdpPort::Receive(QByteArray& data, QByteArray& from) {
  if (!Bound()) return false;
  data.resize(1500);
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  const auto n = recvfrom(static_cast<TSocket>(Socket), data.data(), data.size(), 0,
                          reinterpret_cast<sockaddr*>(&peer), &size);
  // Negative also means that nothing waits; data then keeps its 1500 bytes. Zero is an empty
  // datagram and counts as received.
  if (n < 0) return false;
  data.resize(static_cast<int>(n));
  // recvfrom has set size to the address's real length: 16 bytes for IPv4, 28 for IPv6.
  from = QByteArray(reinterpret_cast<const char*>(&peer), static_cast<int>(size));
  return true;
}

void TUdpPort::Send(const QByteArray& data, const QByteArray& to) {
  if (!Bound()) return;
  sendto(static_cast<TSocket>(Socket), data.constData(), data.size(), 0,
         reinterpret_cast<const sockaddr*>(to.constData()), static_cast<socklen_t>(to.size()));
}

}  // namespace tarnvale
