#pragma once
// A one-thread HTTP server on 127.0.0.1 for tests: it answers every request
// with the same status line and an empty body, and counts what it served.
// And a port on 127.0.0.1 where nobody answers.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <string>
#include <thread>

namespace sdk::test {

namespace loopback {

// A TCP socket bound to a free port of 127.0.0.1; a test cannot go on without one.
inline int BoundSocket(int& port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // any free port
    socklen_t length = sizeof address;
    if (socket < 0 || ::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        std::abort();
    port = ntohs(address.sin_port);
    return socket;
}

inline std::string UrlOf(int port) { return "http://127.0.0.1:" + std::to_string(port) + "/probe"; }

} // namespace loopback

// Bound but not listening: a connection to it is refused at once, and the
// port stays this test's while it lives. (A server's port freed for the
// purpose could be taken by another test's server meanwhile, which would
// answer.)
class RefusingLoopbackPort {
public:
    RefusingLoopbackPort() : socket_(loopback::BoundSocket(port_)) {}
    ~RefusingLoopbackPort() { ::close(socket_); }
    RefusingLoopbackPort(const RefusingLoopbackPort&) = delete;
    RefusingLoopbackPort& operator=(const RefusingLoopbackPort&) = delete;

    std::string Url() const { return loopback::UrlOf(port_); }
    int port() const { return port_; }

private:
    int port_ = 0;
    int socket_;
};

// Listening, never accepting: the kernel completes the connection and the
// request waits for an answer that never comes.
class SilentLoopbackPort {
public:
    SilentLoopbackPort() : socket_(loopback::BoundSocket(port_)) {
        if (::listen(socket_, 8) != 0) std::abort();
    }
    ~SilentLoopbackPort() { ::close(socket_); }
    SilentLoopbackPort(const SilentLoopbackPort&) = delete;
    SilentLoopbackPort& operator=(const SilentLoopbackPort&) = delete;

    std::string Url() const { return loopback::UrlOf(port_); }

private:
    int port_ = 0;
    int socket_;
};

class LoopbackHttpServer {
public:
    explicit LoopbackHttpServer(int status) : status_(status) {
        listener_ = loopback::BoundSocket(port_);
        if (::listen(listener_, 8) != 0) std::abort();
        thread_ = std::thread([this] { Serve(); });
    }
    ~LoopbackHttpServer() {
        stopping_ = true;
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        thread_.join();
    }
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url() const { return loopback::UrlOf(port_); }
    int served() const { return served_; }
    std::string lastMethod() const { return lastMethod_; }

private:
    void Serve() {
        while (!stopping_) {
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) {
                if (errno == EINTR || errno == ECONNABORTED) continue; // not the listener's end
                return;
            }
            std::string request;
            char buffer[1024];
            while (request.find("\r\n\r\n") == std::string::npos) {
                const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
                if (got <= 0) break;
                request.append(buffer, static_cast<std::size_t>(got));
            }
            lastMethod_ = request.substr(0, request.find(' '));
            const std::string answer = "HTTP/1.1 " + std::to_string(status_) +
                                       " Status\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
            ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            ::close(client);
            ++served_;
        }
    }

    int status_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> served_{0};
    std::string lastMethod_; // written by the server thread before served_ grows
    std::thread thread_;
};

} // namespace sdk::test
