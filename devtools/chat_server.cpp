// The test chat server for the developer chat screen: relays chat lines to every connected client.
//   chat_server [--port N] [--seconds S]    listens on 127.0.0.1:N (default 8001; 0 picks a free port) and
//                                           stops by itself after S seconds (default 600).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "chat_server/ChatServer.h"

int main(int argc, char** argv) {
    ChatServer::Options options;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string flag = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (flag == "--port" && value >= 0 && value <= 65535) {
            options.port = static_cast<uint16_t>(value);
        } else if (flag == "--seconds" && value > 0) {
            options.lifetimeSeconds = value;
        } else {
            std::fprintf(stderr, "usage: chat_server [--port N] [--seconds S]\n");
            return 2;
        }
    }
    ChatServer server(options);
    const uint16_t port = server.Start();
    if (port == 0) {
        std::fprintf(stderr, "chat_server: cannot listen on 127.0.0.1:%u\n", options.port);
        return 1;
    }
    std::printf("chat server on 127.0.0.1:%u for %d s\n", port, options.lifetimeSeconds);
    std::fflush(stdout);
    server.Wait();
    return 0;
}
