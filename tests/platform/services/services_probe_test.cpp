// The connectivity probe against a loopback HTTP server the test runs itself.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.hpp"
#include "platform/services/http_connectivity_probe.hpp"
#include "platform/services/scripted_connectivity_probe.hpp"
#include "platform/services/services.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;

// A one-thread HTTP server on 127.0.0.1 that answers every request with one canned response, or
// keeps the connection open without answering. It stops by itself after a few seconds.
class LoopbackServer {
 public:
  // Silent still accepts the connection and reads the request, so the client gets as far as
  // waiting for a reply and has to give up by itself.
  enum class Mode { Answer, Silent };

  // When the constructor returns with a nonzero port, the socket is already listening, so a client
  // may connect at once even if the thread has not been scheduled yet. If setup fails, no thread
  // starts and `port()` stays 0, which tests can assert on.
  explicit LoopbackServer(std::string response, Mode mode = Mode::Answer) : response_(std::move(response)), mode_(mode) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so tests running side by side do not collide;
    // `getsockname` reads the choice back.
    addr.sin_port = 0;
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd_, 8) != 0) return;
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    // Started in the body, after every member is initialized. `stop_`, `requests_` and `held_` are
    // declared after `thread_`, so starting it in the initializer list would let `serve` use them
    // too early.
    thread_ = std::thread([this] { serve(); });
  }
  ~LoopbackServer() {
    // The order matters: raise the flag, join, and then close the sockets. `held_` has no lock and
    // the thread appends to it, so it may be read here only once the thread has ended.
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    for (int c : held_) ::close(c);
    if (fd_ >= 0) ::close(fd_);
  }
  int port() const { return port_; }
  std::string url(const std::string& path = "/") const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  int requests() const { return requests_; }

 private:
  void serve() {
    auto deadline = std::chrono::steady_clock::now() + 8s;
    while (!stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd p{fd_, POLLIN, 0};
      // Waits at most 20 ms at a time so that `stop_` and the deadline are noticed soon. A plain
      // blocking `accept` would leave the destructor stuck in `join`.
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      // The request is read before replying because closing a socket with unread input can reset
      // the connection, and the client might then lose the response.
      read_request(c, deadline);
      // Counted before the reply is sent, so a client that already has its answer is sure to be
      // included in `requests()`.
      ++requests_;
      if (mode_ == Mode::Silent) {
        held_.push_back(c);  // never answered; closed when the server stops
        continue;
      }
      std::size_t sent = 0;
      // `send` may take just part of the data, as is likely with the 300 KiB body, so the loop
      // continues from what was accepted.
      while (sent < response_.size()) {
        // A client may stop reading and close early. MSG_NOSIGNAL turns that into an error return,
        // which ends the loop, instead of a SIGPIPE that would kill the test process.
        ssize_t n = ::send(c, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += std::size_t(n);
      }
      ::close(c);
    }
  }
  // Reads up to the blank line that ends the headers and ignores what follows. It gives up when
  // the client closes, on an error, on stop, or at the server's deadline.
  void read_request(int c, std::chrono::steady_clock::time_point deadline) {
    std::string got;
    char buf[1024];
    // Searches everything received so far, so an end marker split between two reads is still
    // found.
    while (got.find("\r\n\r\n") == std::string::npos && !stop_ && std::chrono::steady_clock::now() < deadline) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      got.append(buf, std::size_t(n));
    }
  }

  std::string response_;
  Mode mode_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  // Atomic because the test thread and the server thread both use them while the server runs.
  std::atomic<bool> stop_{false};
  std::atomic<int> requests_{0};
  std::vector<int> held_;
};

std::string http_response(int status, const std::string& reason, const std::string& body = "ok") {
  // Content-Length comes from the actual body, so the default "ok" gives 2 and the reply is
  // complete as declared.
  return "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

// A port on which nothing listens: bound once, then closed.
int closed_port() {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  // Zero-initialized, so the port is 0 and `bind` picks a free one for `getsockname` to report.
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  socklen_t len = sizeof addr;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
  ::close(fd);
  return ntohs(addr.sin_port);
}

// `engine` must stay the first member, since `go` is created from it and refers into it.
struct Owner {
  Engine engine;
  GameObject& go = engine.create_object("Prober");
};

// Steps frames of 1/60 s until the answer came, giving the worker real time; bounded.
std::optional<bool> run_until_answer(Engine& engine, const std::optional<bool>& answer, int max_frames = 800) {
  // `answer` refers to the caller's variable, which the probe's callback fills in during `step`,
  // so the condition sees it on the next pass. 800 passes with 5 ms of sleep allow at least 4 s of
  // real time, far more than the 300 ms time-outs used here.
  for (int i = 0; i < max_frames && !answer; ++i) {
    engine.step(1.0 / 60);
    // The request runs in real time while `step` advances only the engine's clock, so without the
    // sleep all the frames could be spent before the reply arrives.
    if (!answer) std::this_thread::sleep_for(5ms);
  }
  return answer;
}

struct ProbeCase {
  const char* name;
  std::string response;
  LoopbackServer::Mode mode;
  bool connected;
};

class ProbeAgainstServer : public ::testing::TestWithParam<ProbeCase> {};

TEST_P(ProbeAgainstServer, AnswersOnALaterFrame) {
  const ProbeCase& c = GetParam();
  LoopbackServer server(c.response, c.mode);
  // A server that failed to start would make the "not connected" cases pass for the wrong reason.
  ASSERT_NE(server.port(), 0);
  Owner o;
  HttpConnectivityProbe probe(o.engine, server.url("/page"), 300ms);
  std::optional<bool> answer;
  int calls = 0;
  probe.check([&](bool connected) { answer = connected; ++calls; }, &o.go);
  EXPECT_FALSE(answer) << "no answer inside the call";
  auto got = run_until_answer(o.engine, answer);
  ASSERT_TRUE(got.has_value()) << "no answer at all";
  EXPECT_EQ(*got, c.connected);
  // One check makes one request; a failure or time-out is not retried.
  EXPECT_EQ(server.requests(), 1);
  // Gives a second answer the chance to arrive, which `calls` would reveal.
  for (int i = 0; i < 5; ++i) o.engine.step(1.0 / 60);
  EXPECT_EQ(calls, 1);
}

// An HTTP reply is not enough to count as connected: 404 and 503 are complete replies and still
// mean "no". The "garbage" reply has a blank line but no status line, and the silent case never
// sends its empty response.
INSTANTIATE_TEST_SUITE_P(
    Loopback, ProbeAgainstServer,
    ::testing::Values(ProbeCase{"ok", http_response(200, "OK"), LoopbackServer::Mode::Answer, true},
                      // Whatever the page holds, a body larger than the read cap still counts.
                      ProbeCase{"big_body", http_response(200, "OK", std::string(300 * 1024, 'x')),
                                LoopbackServer::Mode::Answer, true},
                      ProbeCase{"not_found", http_response(404, "Not Found"), LoopbackServer::Mode::Answer, false},
                      ProbeCase{"server_error", http_response(503, "Service Unavailable"), LoopbackServer::Mode::Answer, false},
                      ProbeCase{"garbage", "not http at all\r\n\r\n", LoopbackServer::Mode::Answer, false},
                      ProbeCase{"time_out", "", LoopbackServer::Mode::Silent, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConnectivityProbe, RefusedConnectionIsNotConnected) {
  Owner o;
  // Nothing listens on this port, so the attempt is refused outright and the answer does not
  // depend on the time-out.
  HttpConnectivityProbe probe(o.engine, "http://127.0.0.1:" + std::to_string(closed_port()) + "/", 300ms);
  std::optional<bool> answer;
  probe.check([&](bool connected) { answer = connected; }, &o.go);
  EXPECT_FALSE(answer);
  auto got = run_until_answer(o.engine, answer);
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(*got);
}

TEST(ConnectivityProbe, TimeOutEndsTheRequestWithinItsBound) {
  LoopbackServer server("", LoopbackServer::Mode::Silent);
  Owner o;
  HttpConnectivityProbe probe(o.engine, server.url(), 300ms);
  std::optional<bool> answer;
  auto start = std::chrono::steady_clock::now();
  probe.check([&](bool connected) { answer = connected; }, &o.go);
  ASSERT_TRUE(run_until_answer(o.engine, answer).has_value());
  // Loose bound: it is the time-out that ended the request, not the server going away (8 s).
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s);
  EXPECT_FALSE(*answer);
}

TEST(ConnectivityProbe, OnlyHttpAndHttpsAddressesAreSent) {
  struct Case {
    const char* url;
    bool ok;
  };
  for (Case c : {Case{"http://example.com/", true}, Case{"HTTPS://example.com/a?b=c", true},
                 Case{"https://127.0.0.1:8080/", true}, Case{"file:///etc/passwd", false},
                 Case{"ftp://example.com/", false}, Case{"gopher://example.com/", false},
                 Case{"example.com", false}, Case{"http://", false}, Case{"http:///path", false},
                 Case{"http://exa mple.com/", false}, Case{"http://example.com/\n", false}, Case{"", false}}) {
    EXPECT_EQ(HttpConnectivityProbe::acceptable_url(c.url), c.ok) << c.url;
  }
  // 19 characters plus 3000 make an address of 3019, refused for its length alone since its start
  // is accepted above.
  EXPECT_FALSE(HttpConnectivityProbe::acceptable_url("http://example.com/" + std::string(3000, 'a')));

  // A refused address still answers "not connected", on a later frame, without a thread.
  Owner o;
  HttpConnectivityProbe probe(o.engine, "file:///etc/passwd", 300ms);
  std::optional<bool> answer;
  probe.check([&](bool connected) { answer = connected; }, &o.go);
  EXPECT_EQ(probe.requests_in_flight(), 0);
  EXPECT_FALSE(answer);
  o.engine.step(1.0 / 60);
  ASSERT_TRUE(answer.has_value());
  EXPECT_FALSE(*answer);
}

TEST(ConnectivityProbe, NoAnswerReachesADestroyedOwner) {
  LoopbackServer server(http_response(200, "OK"));
  Owner o;
  GameObject& panel = o.engine.create_object("Panel");
  HttpConnectivityProbe probe(o.engine, server.url(), 300ms);
  bool panel_called = false;
  std::optional<bool> other;
  probe.check([&](bool) { panel_called = true; }, &panel);
  // This second request acts as the witness: once it is answered, the server is known to reply, so
  // the panel's silence means its answer was dropped.
  probe.check([&](bool connected) { other = connected; }, &o.go);
  o.engine.destroy(&panel);
  ASSERT_TRUE(run_until_answer(o.engine, other).has_value());
  // The two requests may finish in either order, so these frames, with at least 60 ms of real
  // time, let a late answer for the panel turn up.
  for (int i = 0; i < 30; ++i) {
    o.engine.step(1.0 / 60);
    std::this_thread::sleep_for(2ms);
  }
  EXPECT_TRUE(*other);
  EXPECT_FALSE(panel_called);
}

TEST(ConnectivityProbe, DestroyingTheProbeAbortsItsRequestsQuietly) {
  LoopbackServer server("", LoopbackServer::Mode::Silent);
  Owner o;
  bool called = false;
  auto start = std::chrono::steady_clock::now();
  {
    // The time-out is longer than the 4 s limit checked below, so a destructor that simply waited
    // for it would fail the test.
    HttpConnectivityProbe probe(o.engine, server.url(), 5000ms);
    probe.check([&](bool) { called = true; }, &o.go);
    while (server.requests() == 0 && std::chrono::steady_clock::now() - start < 3s) std::this_thread::sleep_for(5ms);
    // The server has read the request and will not reply, so the request is certain to be still
    // open when the probe is destroyed at the end of this block.
    EXPECT_EQ(probe.requests_in_flight(), 1);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, 4s) << "the destructor waited for the 5 s time-out";
  // An answer queued during destruction would be delivered by these frames.
  for (int i = 0; i < 5; ++i) o.engine.step(1.0 / 60);
  EXPECT_FALSE(called);
}

TEST(ScriptedConnectivityProbe, AnswersAsScriptedAfterItsFrames) {
  Owner o;
  auto& probe = Services::of(o.engine).use_probe<ScriptedConnectivityProbe>(ScriptedConnectivityProbe::Answer::Connected);
  probe.set_delay_frames(3);
  // Queued answers are used up one per check, in order; once they run out, the standing answer
  // given to `use_probe` applies.
  probe.queue_answer(ScriptedConnectivityProbe::Answer::NotConnected);
  probe.queue_answer(ScriptedConnectivityProbe::Answer::Never);
  std::vector<std::pair<int, bool>> answers;  // (frame, connected)
  int frame = 0;
  auto record = [&](bool c) { answers.emplace_back(frame, c); };
  Services::of(o.engine).probe().check(record, &o.go);  // NotConnected
  Services::of(o.engine).probe().check(record, &o.go);  // Never
  Services::of(o.engine).probe().check(record, &o.go);  // the standing answer
  EXPECT_TRUE(answers.empty());
  // Six frames are twice the delay, so a "Never" that answered late, or a repeated answer, would
  // add an entry.
  for (frame = 1; frame <= 6; ++frame) o.engine.step(1.0 / 60);
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0], std::make_pair(3, false));
  // The third check is answered on frame 3 as well: the delay counts from each request, so the
  // unanswered one before it does not hold it back.
  EXPECT_EQ(answers[1], std::make_pair(3, true));
  // The check that is never answered counts too.
  EXPECT_EQ(probe.checks(), 3);
}

}  // namespace
}  // namespace platform
