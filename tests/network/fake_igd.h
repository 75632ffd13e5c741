/*
 * Plays a scripted router over plain HTTP, keeping just enough state to judge what a client asked
 * of it. Bytes gather per socket in Read until a request is whole; Answer then picks the reply
 * from the action's name, handing firewall requests to AnswerFirewall, and Send writes it and
 * closes the connection. The public settings are read at the time of answering, so a change counts
 * from the next request on. Port mappings are only recorded in Actions, while pinholes are also
 * tracked in Pinholes, so that updating or deleting an unknown one fails.
 */
#pragma once

// A UPnP Internet Gateway Device of the test's own on loopback: its root
// description and the SOAP actions the router client uses, answered from
// the event loop of the thread that made it, IGDv2's IPv6 firewall control
// among them. Each action is kept with the ports it named. Tests name its
// description's address, so no discovery is needed.
#include <QByteArray>
#include <QObject>
#include <QRegularExpression>
#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <vector>

namespace tarnvale {

// One request as the client sent it. A number the request did not carry is mostly stored as -1,
// since Answer fills ExternalPort and Lease from Field; InternalPort stays 0 for anything but
// AddPinhole.
struct TIgdAction {
  QByteArray Name;
  int ExternalPort = 0;
  int Lease = -1;
  // The firewall's: the pinhole's address, port and id.
  QByteArray Client;
  int InternalPort = 0;
  QByteArray UniqueId;
};

class TFakeIgd : public QObject {
 public:
  TFakeIgd() {
    // With no port given the system picks a free one, so DescriptionUrl has to ask the server for
    // it.
    Server.listen(QHostAddress::LocalHost);
    connect(&Server, &QTcpServer::newConnection, this, [this] {
      // One signal may stand for several waiting connections, so the queue is emptied.
      while (QTcpSocket* s = Server.nextPendingConnection()) {
        connect(s, &QTcpSocket::readyRead, this, [this, s] { Read(s); });
        // Deleted later rather than at once, because the socket is still emitting its own signal
        // here.
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
      }
    });
  }

  QString DescriptionUrl() const {
    return QStringLiteral("http://127.0.0.1:%1/rootDesc.xml").arg(Server.serverPort());
  }

  QByteArray Public = "203.0.113.9";
  // An AddPortMapping's error for each port, by its external port; 0: none.
  std::vector<std::pair<int, int>> Refusals;
  int LeaseRefusal = 0;  // answered to any lease but 0 (725: only permanent)
  // The IPv6 firewall: offered at all, its status, and a fault for each of
  // its actions (0: none).
  bool FirewallService = true;
  // These two are only reported by GetFirewallStatus. AddPinhole does not consult them: with
  // PinholesAllowed 0 it still opens one unless AddRefusal is set.
  int FirewallEnabled = 1;
  int PinholesAllowed = 1;
  int StatusRefusal = 0;
  int AddRefusal = 0;
  int UpdateRefusal = 0;
  // In the order handled, refused actions included; fetching the description adds nothing.
  std::vector<TIgdAction> Actions;
  std::vector<QByteArray> Pinholes;  // the ids open now

 private:
  // TCP may deliver a request in pieces, so this runs on every arrival and returns until the head
  // and the whole body are there. With the blank line at 200 and a Content-Length of 350, it waits
  // for 200 + 4 + 350 = 554 bytes.
  void Read(QTcpSocket* s) {
    QByteArray& in = Pending[s];
    in += s->readAll();
    const qsizetype head = in.indexOf("\r\n\r\n");
    if (head < 0) return;
    static const QRegularExpression length(QStringLiteral("(?i)content-length:\\s*(\\d+)"));
    const auto m = length.match(QString::fromLatin1(in.left(head)));
    // A request without the header, as a GET usually is, counts as having no body and is complete
    // once its head is.
    const qsizetype body = m.hasMatch() ? m.captured(1).toLongLong() : 0;
    if (in.size() < head + 4 + body) return;
    // Taken before the removal, which destroys the entry that the reference points to.
    const QByteArray request = in;
    Pending.remove(s);
    Answer(s, request);
  }

  // The number in the first element of that name, or -1 if it is absent, empty or not all digits.
  // The tag must be bare: one with attributes does not match.
  static int Field(const QByteArray& request, const char* name) {
    const QRegularExpression re(QStringLiteral("<%1>(\\d+)</%1>").arg(QLatin1String(name)));
    const auto m = re.match(QString::fromLatin1(request));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
  }
  // An absent element and an empty one both give an empty result.
  static QByteArray Text(const QByteArray& request, const char* name) {
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(name)));
    return re.match(QString::fromLatin1(request)).captured(1).toLatin1();
  }

  // The action comes by reference because Answer records it only after this returns, with the
  // fields filled in here.
  void AnswerFirewall(QTcpSocket* s, TIgdAction& a, const QByteArray& request) {
    if (a.Name == "GetFirewallStatus") {
      if (StatusRefusal) return Send(s, 500, Fault(StatusRefusal));
      return Send(
          s, 200,
          Response(a.Name, "<FirewallEnabled>" + QByteArray::number(FirewallEnabled) +
                               "</FirewallEnabled><InboundPinholeAllowed>" +
                               QByteArray::number(PinholesAllowed) + "</InboundPinholeAllowed>"));
    }
    if (a.Name == "AddPinhole") {
      a.Client = Text(request, "InternalClient");
      a.InternalPort = Field(request, "InternalPort");
      a.Lease = Field(request, "LeaseTime");
      // Refused only after the fields are read, so the recorded action still shows what was asked
      // for.
      if (AddRefusal) return Send(s, 500, Fault(AddRefusal));
      // Ids count up from 1 and are not reused, so the id of a deleted pinhole stays unknown
      // afterwards.
      a.UniqueId = QByteArray::number(++LastId);
      Pinholes.push_back(a.UniqueId);
      return Send(s, 200, Response(a.Name, "<UniqueID>" + a.UniqueId + "</UniqueID>"));
    }
    a.UniqueId = Text(request, "UniqueID");
    const auto held = std::find(Pinholes.begin(), Pinholes.end(), a.UniqueId);
    if (a.Name == "UpdatePinhole") {
      // The new lease is only recorded; no pinhole here ever expires.
      a.Lease = Field(request, "NewLeaseTime");
      if (UpdateRefusal) return Send(s, 500, Fault(UpdateRefusal));
      if (held == Pinholes.end()) return Send(s, 500, Fault(704));
      return Send(s, 200, Response(a.Name, ""));
    }
    // Any firewall action not handled above ends here and is treated as a delete of the id it
    // names.
    if (held == Pinholes.end()) return Send(s, 500, Fault(704));
    Pinholes.erase(held);
    return Send(s, 200, Response(a.Name, ""));
  }

  void Answer(QTcpSocket* s, const QByteArray& request) {
    // The path is not looked at: every GET receives the description.
    if (request.startsWith("GET ")) return Send(s, 200, Description());
    static const QRegularExpression action(QStringLiteral("<u:(\\w+)"));
    const QByteArray name = action.match(QString::fromLatin1(request)).captured(1).toLatin1();
    TIgdAction a{name, Field(request, "NewExternalPort"), Field(request, "NewLeaseDuration"), {}, 0,
                 {}};
    // Looks through the whole request, headers and body, and not at the control URL it was sent
    // to.
    if (request.contains("WANIPv6FirewallControl")) {
      AnswerFirewall(s, a, request);
      Actions.push_back(a);
      return;
    }
    // Recorded before the replies below, which return early, so that refused mappings are kept
    // too.
    Actions.push_back(a);
    if (name == "GetExternalIPAddress")
      return Send(s, 200,
                  Response(name, "<NewExternalIPAddress>" + Public + "</NewExternalIPAddress>"));
    if (name == "GetStatusInfo")
      return Send(s, 200, Response(name, "<NewConnectionStatus>Connected</NewConnectionStatus>"));
    if (name == "AddPortMapping") {
      // The lease is judged before the port. With LeaseRefusal 725, a lease of 3600 gets 725
      // whatever the port, while a lease of 0 goes on to Refusals. A missing lease reads as -1 and
      // counts as not 0.
      if (LeaseRefusal && a.Lease != 0) return Send(s, 500, Fault(LeaseRefusal));
      for (const auto& [port, code] : Refusals)
        if (port == a.ExternalPort) return Send(s, 500, Fault(code));
    }
    // Every other action succeeds with an empty response, as does an accepted mapping; none is
    // checked against earlier ones.
    return Send(s, 200, Response(name, ""));
  }

  static QByteArray Envelope(const QByteArray& body) {
    return "<?xml version=\"1.0\"?><s:Envelope "
           "xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "s:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\"><s:Body>" +
           body + "</s:Body></s:Envelope>";
  }
  static QByteArray Response(const QByteArray& name, const QByteArray& fields) {
    return Envelope("<u:" + name +
                    "Response xmlns:u=\"urn:schemas-upnp-org:service:WANIPConnection:1\">" +
                    fields + "</u:" + name + "Response>");
  }
  // Goes out with status 500, as SOAP over HTTP expects of a fault; the client tells refusals
  // apart by the errorCode, since the text is the same for all.
  static QByteArray Fault(int code) {
    return Envelope(
        "<s:Fault><faultcode>s:Client</faultcode><faultstring>UPnPError</faultstring><detail>"
        "<UPnPError xmlns=\"urn:schemas-upnp-org:control-1-0\"><errorCode>" +
        QByteArray::number(code) +
        "</errorCode><errorDescription>refused</errorDescription></UPnPError></detail>"
        "</s:Fault>");
  }
  // Built anew for each GET, so FirewallService must be set before the client fetches it.
  QByteArray Description() const {
    return "<?xml version=\"1.0\"?><root xmlns=\"urn:schemas-upnp-org:device-1-0\">"
           "<specVersion><major>1</major><minor>0</minor></specVersion><device>"
           "<deviceType>urn:schemas-upnp-org:device:InternetGatewayDevice:1</deviceType>"
           "<deviceList><device>"
           "<deviceType>urn:schemas-upnp-org:device:WANDevice:1</deviceType>"
           "<serviceList><service>"
           "<serviceType>urn:schemas-upnp-org:service:WANCommonInterfaceConfig:1</serviceType>"
           "<serviceId>urn:upnp-org:serviceId:WANCommonIFC1</serviceId>"
           "<controlURL>/ctl/CmnIfCfg</controlURL><eventSubURL>/evt/CmnIfCfg</eventSubURL>"
           "<SCPDURL>/WANCfg.xml</SCPDURL></service></serviceList>"
           "<deviceList><device>"
           "<deviceType>urn:schemas-upnp-org:device:WANConnectionDevice:1</deviceType>"
           "<serviceList><service>"
           "<serviceType>urn:schemas-upnp-org:service:WANIPConnection:1</serviceType>"
           "<serviceId>urn:upnp-org:serviceId:WANIPConn1</serviceId>"
           "<controlURL>/ctl/IPConn</controlURL><eventSubURL>/evt/IPConn</eventSubURL>"
           "<SCPDURL>/WANIPCn.xml</SCPDURL></service>" +
           (FirewallService
                ? QByteArray("<service><serviceType>urn:schemas-upnp-org:service:"
                             "WANIPv6FirewallControl:1</serviceType>"
                             "<serviceId>urn:upnp-org:serviceId:WANIPv6Firewall1</serviceId>"
                             "<controlURL>/ctl/IP6FCtl</controlURL>"
                             "<eventSubURL>/evt/IP6FCtl</eventSubURL>"
                             "<SCPDURL>/WANIP6FC.xml</SCPDURL></service>")
                : QByteArray()) +
           "</serviceList></device></deviceList></device></deviceList></device></root>";
  }
  static void Send(QTcpSocket* s, int status, const QByteArray& body) {
    s->write("HTTP/1.1 " + QByteArray::number(status) +
             (status == 200 ? " OK" : " Internal Server Error") +
             "\r\nContent-Type: text/xml; charset=\"utf-8\"\r\nContent-Length: " +
             QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
    // Closes only after the bytes still waiting have been written, so the reply is not cut short.
    // Each connection thus serves one request.
    s->disconnectFromHost();
  }

  QTcpServer Server;
  // Bytes of requests not yet complete, by the socket they come from, so that clients connected at
  // once do not mix.
  QHash<QTcpSocket*, QByteArray> Pending;
  int LastId = 0;
};

}  // namespace tarnvale
