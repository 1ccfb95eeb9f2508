#pragma once
// The real probe: a GET with libcurl on a worker thread, bounded by a time-out. Only http and
// https addresses are accepted; the body is ignored and its read is capped.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/services/connectivity_probe.hpp"

namespace platform {

class Engine;

class HttpConnectivityProbe : public ConnectivityProbe {
 public:
  static constexpr std::size_t default_max_body_bytes = 64 * 1024;

  HttpConnectivityProbe(Engine& engine, std::string url, std::chrono::milliseconds timeout,
                        std::size_t max_body_bytes = default_max_body_bytes);
  // Aborts the requests still running and waits for their threads; they report nothing.
  ~HttpConnectivityProbe() override;

  void check(Callback done, Ref<Object> owner) override;

  // An absolute http:// or https:// address of printable characters, of sane length.
  static bool acceptable_url(std::string_view url);
  int requests_in_flight() const;

 private:
  struct Request {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> finished;
  };
  void reap_finished();

  Engine& engine_;
  std::string url_;
  std::chrono::milliseconds timeout_;
  std::size_t max_body_bytes_;
  std::atomic<bool> cancel_{false};
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
};

}  // namespace platform
