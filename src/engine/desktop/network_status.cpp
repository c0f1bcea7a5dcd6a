#include "engine/desktop/network_status.h"

#include <QUrl>

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <memory>
#include <net/if.h>

namespace quimbrell {

bool isLoopback(const std::string& url) {
    const std::string host = QUrl(QString::fromStdString(url)).host().toStdString();
    if (in_addr address; inet_pton(AF_INET, host.c_str(), &address) == 1)
        return ntohl(address.s_addr) >> IN_CLASSA_NSHIFT == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

bool hasNetwork() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return true; // Where we may not look, a request will find out.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if ((family == AF_INET || family == AF_INET6) &&
            (each->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING)
            return true;
    }
    return false;
}

} // namespace quimbrell
