// The partner platform on loopback, for trying the game's client by hand from the world map's developer panel:
//   partner_server [--port N] [--seconds S]
// listens on 127.0.0.1 (port 22060 by default, as the development settings' "partner.url" expects) with the
// packaged pass phrase, holds a mail of 500 gold for every user id that asks, and stops after S seconds (600).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "partner_server/PartnerService.h"
#include "platform/store/Settings.h"

int main(int argc, char** argv) {
    int port = 22060, seconds = 600;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--port" && value >= 0 && value <= 65535) port = value;
        else if (flag == "--seconds" && value > 0) seconds = value;
        else {
            std::fprintf(stderr, "usage: partner_server [--port N] [--seconds S]\n");
            return 2;
        }
    }
    platform::Settings::Load();
    PartnerService::Options o;
    o.passPhrase = platform::Settings::GetString("partner.passPhrase");
    o.port = static_cast<uint16_t>(port);
    o.lifetimeSeconds = seconds;
    o.welcomeGold = 500;
    PartnerService service(o);
    service.AddCoupon("TESSALOOM", 1, "500");
    if (!service.Start()) {
        std::fprintf(stderr, "partner_server: cannot listen on 127.0.0.1:%d\n", port);
        return 1;
    }
    std::printf("partner platform on %s for %d s\n", service.Url().c_str(), seconds);
    std::fflush(stdout);
    service.Wait();
    return 0;
}
