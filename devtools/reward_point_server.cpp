// The reward-point service on loopback, for trying the game's client by hand:
//   reward_point_server [--account-port N] [--daily-port N] [--seconds S]
// listens on 127.0.0.1 (ports 21050 and 41050 by default, as the game's development settings expect; 0 picks free
// ones) with the sign key, company and game numbers of the packaged settings' test service, and stops by itself
// after S seconds (600).
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "reward_point_server/RewardPointService.h"

int main(int argc, char** argv) {
    int accountPort = 21050, dailyPort = 41050, seconds = 600;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--account-port" && value >= 0 && value <= 65535) accountPort = value;
        else if (flag == "--daily-port" && value >= 0 && value <= 65535) dailyPort = value;
        else if (flag == "--seconds" && value > 0) seconds = value;
        else {
            std::fprintf(stderr, "usage: reward_point_server [--account-port N] [--daily-port N] [--seconds S]\n");
            return 2;
        }
    }
    platform::Settings::Load();
    RewardPointService::Options o;
    o.signKey = platform::Settings::GetString("rewardPoints.testServer.signKey");
    o.cSN = platform::Settings::GetLong("rewardPoints.testServer.cSN");
    o.gSN = platform::Settings::GetLong("rewardPoints.testServer.gSN");
    o.lifetimeSeconds = seconds;
    o.accountPort = static_cast<uint16_t>(accountPort);
    o.dailyLoginPort = static_cast<uint16_t>(dailyPort);
    RewardPointService service(o);
    if (!service.Start()) {
        std::fprintf(stderr, "reward_point_server: cannot listen on 127.0.0.1:%d and :%d\n", accountPort, dailyPort);
        return 1;
    }
    std::printf("reward-point service on 127.0.0.1:%u (lookup, post) and :%u (daily login) for %d s\n",
                service.AccountPort(), service.DailyLoginPort(), seconds);
    std::fflush(stdout);
    service.Wait();
    return 0;
}
