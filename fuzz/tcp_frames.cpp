// The TCP client's receive path on untrusted bytes: the stream goes through the session's ring and the frame
// resolver in chunks; the frames that come out are exactly those of a plain walk over the stream, a header that
// can never form a frame drops the connection, and every body goes through the FlatBuffers verifier.
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "platform/net/NetPool.h"
#include "services/tcp/BytesProtocolResolver.h"
#include "services/tcp/ChatPacket.h"
#include "services/tcp/ClientSession.h"
#include "services/tcp/NetworkSyncQueue.h"
#include "services/tcp/TCPCommon.h"
#include "services/tcp/TCPSession.h"

namespace {

using namespace TCPCLIENT;

// Sockets that do nothing and a strand that drops its work: the fuzzer drives the receive path by hand.
struct IdleNet : platform::NetPool {
    struct Strand : platform::NetStrand {
        void Post(std::function<void()>) override {}
    };
    struct Socket : platform::StreamSocket {
        void Connect(uint32_t, uint16_t, ConnectCompletion) override {}
        void Receive(uint8_t*, std::size_t, Completion) override {}
        void Send(const uint8_t*, std::size_t, Completion) override {}
        void Close() override {}
    };
    std::shared_ptr<platform::NetStrand> NewStrand() override { return std::make_shared<Strand>(); }
    std::shared_ptr<platform::StreamSocket> NewSocket(const std::shared_ptr<platform::NetStrand>&) override {
        return std::make_shared<Socket>();
    }
};

constexpr int MaxChunk = 6 * 128;  // at most one queue's worth of frames per chunk

int Value(const uint8_t* p) { return (p[0] << 8) | p[1]; }

void CheckBody(const uint8_t* body, size_t size) {
    if (auto line = ChatPacket::Read(body, size)) {
        const std::vector<uint8_t> again = ChatPacket::Build(line->Username, line->Message);
        auto back = ChatPacket::Read(again);
        FUZZ_CHECK(back && back->Username == line->Username && back->Message == line->Message);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = (fuzz::Quiet(), true);
    (void)quiet;
    if (size < 1) return 0;
    const int chunk = 1 + data[0] * MaxChunk / 256;
    const uint8_t* stream = data + 1;
    const size_t length = size - 1;

    // The frames a plain walk finds, and whether the stream holds a header that can never form a frame.
    std::vector<std::vector<uint8_t>> want;
    bool broken = false;
    for (size_t pos = 0; length - pos >= 6;) {
        const int n = Value(stream + pos + 2);
        if (n < 6 || n > TCPCommon::READ_AREA_SIZE) {
            broken = true;
            break;
        }
        if (length - pos < static_cast<size_t>(n)) break;
        want.emplace_back(stream + pos, stream + pos + n);
        pos += static_cast<size_t>(n);
    }

    IdleNet net;
    auto queue = std::make_shared<NetworkSyncQueue>();
    auto session = std::make_shared<TCPSession>(&net);
    auto client = ClientSession::Create(session, queue, std::make_shared<BytesProtocolResolver>());
    session->OnConnectCompleted(net.NewSocket(session->Strand()));
    session->OnConnect();
    queue->PopNetworkStateEvent();

    std::vector<std::vector<uint8_t>> got;
    for (size_t at = 0; at < length && session->sessionState() == TCPSession::SESSION_STATE::CONNECTED; at += static_cast<size_t>(chunk)) {
        const int n = static_cast<int>(std::min(length - at, static_cast<size_t>(chunk)));
        session->OnProcessReceive(stream, static_cast<int>(at), n);
        while (auto frame = queue->PopReceivePacket()) {
            FUZZ_CHECK(frame->Size() >= 6 && static_cast<size_t>(frame->Size()) == frame->Buffer().size());
            FUZZ_CHECK(Value(frame->Buffer().data() + 2) == frame->Size());
            CheckBody(frame->Buffer().data() + 6, frame->Buffer().size() - 6);
            got.push_back(frame->Buffer());
        }
    }
    FUZZ_CHECK(got == want);
    FUZZ_CHECK((session->sessionState() == TCPSession::SESSION_STATE::DISCONNECTED) == broken);
    CheckBody(stream, length);
    return 0;
}
