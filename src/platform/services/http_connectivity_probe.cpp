/*
 * Finds out whether an address answers by sending one libcurl GET per check on its own thread and
 * posting the yes or no through the engine. A check first joins threads that have ended, then
 * turns down a bad address or starts a worker and records it in requests_, which mutex_ guards.
 * The worker reads the probe's own members, so the destructor raises cancel_ and joins the workers
 * before those members go.
 */
#include "platform/services/http_connectivity_probe.hpp"

#include <algorithm>
#include <cctype>
#include <mutex>

#include <curl/curl.h>

#include "platform/core/engine.hpp"
#include "platform/core/log.hpp"

namespace platform {
namespace {
constexpr std::size_t kMaxUrlLength = 2048;

// curl_global_init has to run before other libcurl calls and may not be thread-safe, so the
// probe's constructor comes here before it can start a worker. The once flag lets several probes
// be created.
void global_init_once() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
  std::size_t received = 0;
  std::size_t cap = 0;
  bool capped = false;
};

// Counts the bytes and drops them. With a cap of 65536 and chunks of 16384, the fourth chunk
// reaches exactly 65536 and the transfer goes on; the fifth makes 81920, and libcurl stops with
// CURLE_WRITE_ERROR, which perform accepts because capped is set.
std::size_t on_body(char* /*data*/, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  std::size_t n = size * count;
  sink->received += n;
  if (sink->received > sink->cap) {
    // Enough: the page answered. Returning short ends the transfer.
    sink->capped = true;
    return 0;
  }
  return n;
}

// libcurl calls this repeatedly during a transfer, even while no data moves. A nonzero result
// aborts it, so a cancelled request need not wait for its time-out.
int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<std::atomic<bool>*>(user)->load() ? 1 : 0;
}

// The prefix must be in lower case, as only s is folded. Without the cast, tolower would be
// undefined for negative char values.
bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

// One blocking request on the worker thread; true when it ended without an error.
bool perform(const std::string& url, std::chrono::milliseconds timeout, std::size_t cap, std::atomic<bool>& cancel,
             std::string& error_text) {
  CURL* curl = curl_easy_init();
  if (!curl) {
    error_text = "curl_easy_init failed";
    return false;
  }
  BodySink sink;
  sink.cap = cap;
  char error_buffer[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Redirects are followed, so they need the same limit as the first address; otherwise the two
  // settings could drift apart.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);  // a 4xx or 5xx answer is an error
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);      // required on worker threads
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
  // libcurl skips the progress callback unless this is 0, and cancelling depends on that callback.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &cancel);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error_buffer);
  CURLcode rc = curl_easy_perform(curl);
  curl_easy_cleanup(curl);
  if (rc == CURLE_OK || (rc == CURLE_WRITE_ERROR && sink.capped)) return true;
  // libcurl may leave the buffer empty, in which case the general text for the code is used.
  error_text = error_buffer[0] ? error_buffer : curl_easy_strerror(rc);
  return false;
}
}  // namespace

HttpConnectivityProbe::HttpConnectivityProbe(Engine& engine, std::string url, std::chrono::milliseconds timeout,
                                             std::size_t max_body_bytes)
    : engine_(engine), url_(std::move(url)), timeout_(timeout), max_body_bytes_(max_body_bytes) {
  global_init_once();
}

HttpConnectivityProbe::~HttpConnectivityProbe() {
  // Must come before the joins: on_progress then aborts running transfers, and workers that see it
  // skip their post.
  cancel_ = true;
  std::vector<Request> requests;
  {
    std::lock_guard lock(mutex_);
    requests.swap(requests_);
  }
  for (Request& r : requests)
    if (r.thread.joinable()) r.thread.join();
}

bool HttpConnectivityProbe::acceptable_url(std::string_view url) {
  if (url.size() > kMaxUrlLength) return false;
  std::size_t host_start;
  if (starts_with_nocase(url, "http://"))
    host_start = 7;
  else if (starts_with_nocase(url, "https://"))
    host_start = 8;
  else
    return false;
  if (url.size() == host_start || url[host_start] == '/') return false;  // no host
  return std::all_of(url.begin(), url.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7f;
  });
}

int HttpConnectivityProbe::requests_in_flight() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(std::count_if(requests_.begin(), requests_.end(),
                                        [](const Request& r) { return !r.finished->load(); }));
}

void HttpConnectivityProbe::reap_finished() {
  std::vector<Request> done;
  {
    std::lock_guard lock(mutex_);
    auto split = std::partition(requests_.begin(), requests_.end(), [](const Request& r) { return !r.finished->load(); });
    std::move(split, requests_.end(), std::back_inserter(done));
    requests_.erase(split, requests_.end());
  }
  // These threads have already set their flag, so the join is short. It cannot be left out:
  // destroying a joinable std::thread ends the process.
  for (Request& r : done)
    if (r.thread.joinable()) r.thread.join();
}

void HttpConnectivityProbe::check(Callback done, Ref<Object> owner) {
  reap_finished();
  if (!acceptable_url(url_)) {
    Log::warn("probe: refused address \"" + url_ + "\": only http and https are allowed");
    engine_.post([done = std::move(done)] { if (done) done(false); }, Ref<Object>(owner));
    return;
  }
  auto finished = std::make_shared<std::atomic<bool>>(false);
  std::thread worker([this, done = std::move(done), owner, finished]() mutable {
    std::string error;
    bool connected = perform(url_, timeout_, max_body_bytes_, cancel_, error);
    if (!cancel_) {
      if (!connected) Log::info("probe: not connected (" + error + ")");
      // The posted function holds done and the result but not this, so it does not need the probe
      // when it runs.
      engine_.post([done = std::move(done), connected] { if (done) done(connected); }, Ref<Object>(owner));
    }
    // Stays the last step, since reap_finished joins the thread once it sees the flag.
    finished->store(true);
  });
  std::lock_guard lock(mutex_);
  requests_.push_back({std::move(worker), std::move(finished)});
}

}  // namespace platform
