#pragma once
#include <string>
#include <string_view>

namespace platform {
struct HttpReply;
}

// What a partner-platform reply amounts to: its plain JSON text (the zero bytes that filled the cipher's last
// block removed), or why it failed. An exchange that failed or an HTTP error reaches no subscriber; an empty body
// or one that fails its check does, with the text the subscribers are given.
struct PartnerReply {
    static constexpr const char* ErrorEmptyReply = "request error : response length <= 0";
    bool ok = false;
    bool notify = false;
    std::string text;

    static PartnerReply Read(const platform::HttpReply& reply, std::string_view passPhrase);
    // The body of a whole 200 reply.
    static PartnerReply ReadBody(std::string_view body, std::string_view passPhrase);
};
