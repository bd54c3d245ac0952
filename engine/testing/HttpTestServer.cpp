/*
 * Serves canned HTTP answers on the loopback address from plain POSIX sockets. Start binds and
 * launches the accept thread, which gives each connection a worker running Serve; the worker reads
 * one request, records it, looks up its answer and closes. One mutex guards the answers, the
 * request list, the workers and the open sockets. Stop sets the flag, wakes whatever is blocked
 * and joins the accept thread before the workers.
 */
#include "engine/testing/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>

namespace engine::testing {
namespace {

const char* ReasonOf(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 204:
      return "No Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 400:
      return "Bad Request";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 500:
      return "Internal Server Error";
    case 503:
      return "Service Unavailable";
    default:
      return "Status";
  }
}

void SendAll(int socket, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, so the loop carries on from what went out. MSG_NOSIGNAL
    // turns a client that has hung up into an error return instead of a SIGPIPE that would end the
    // test program.
    ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

}  // namespace

HttpTestServer::HttpTestServer() = default;

HttpTestServer::~HttpTestServer() { Stop(); }

bool HttpTestServer::Start() {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listener_ < 0) {
    error_ = std::strerror(errno);
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;  // the system picks a free port
  socklen_t length = sizeof(address);
  // getsockname comes last because the port is chosen at bind; it overwrites the 0 in address with
  // the real number.
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    error_ = std::strerror(errno);
    ::close(listener_);
    listener_ = -1;
    return false;
  }
  port_ = ntohs(address.sin_port);
  acceptor_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void HttpTestServer::Stop() {
  {
    // Under the lock, so that no worker misses the wake-up between its check and its wait.
    std::lock_guard<std::mutex> lock(mutex_);
    if (stopping_.exchange(true)) return;
    // Wakes every worker blocked in a read, a delay or a silence.
    for (int s : open_sockets_) ::shutdown(s, SHUT_RDWR);
  }
  stopped_.notify_all();
  // Once this thread has ended no new worker can appear, so the swap below catches them all.
  if (acceptor_.joinable()) acceptor_.join();
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Joined outside the lock, because each worker takes mutex_ before it finishes and would
    // otherwise deadlock with this thread.
    workers.swap(workers_);
  }
  for (auto& w : workers) w.join();
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

std::string HttpTestServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// The key is the path without its query, as Serve looks it up. A request already being served
// keeps the answer it copied.
void HttpTestServer::Set(const std::string& path, Answer answer) {
  std::lock_guard<std::mutex> lock(mutex_);
  answers_[path] = std::move(answer);
}

std::vector<std::string> HttpTestServer::Requests() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return requests_;
}

int HttpTestServer::RequestCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(requests_.size());
}

bool HttpTestServer::WaitUnlessStopped(double seconds) {
  std::unique_lock<std::mutex> lock(mutex_);
  // wait_for returns the predicate's value, so true means stopping, hence the negation. The mutex
  // is released during the wait, which lets other workers go on.
  return !stopped_.wait_for(lock, std::chrono::duration<double>(seconds),
                            [this] { return stopping_.load(); });
}

void HttpTestServer::AcceptLoop() {
  while (!stopping_) {
    pollfd p{listener_, POLLIN, 0};
    if (::poll(&p, 1, 20) <= 0) continue;  // looks at the stop flag every 20 ms
    int s = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (s < 0) continue;
    std::lock_guard<std::mutex> lock(mutex_);
    // Checked again under the lock: Stop may have gone through open_sockets_ since the accept, and
    // a socket added now would never be shut down, leaving its worker blocked in recv.
    if (stopping_) {
      ::close(s);
      break;
    }
    open_sockets_.push_back(s);
    workers_.emplace_back([this, s] { Serve(s); });
  }
}

void HttpTestServer::Serve(int s) {
  std::string head;
  char buffer[4096];
  // Reads to the blank line that ends the headers, or until about 64 KiB have come in; a body is
  // not waited for.
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < 65536) {
    ssize_t n = ::recv(s, buffer, sizeof(buffer), 0);
    if (n <= 0) break;
    head.append(buffer, static_cast<size_t>(n));
  }
  // "GET /path?query HTTP/1.1"
  std::string target;
  size_t first = head.find(' ');
  size_t second = first == std::string::npos ? first : head.find(' ', first + 1);
  // For "GET /a?x=1 HTTP/1.1" the spaces are at 3 and 10, so target is "/a?x=1" and path "/a".
  // Without two spaces it stays empty, is not recorded and is treated as silent.
  if (second != std::string::npos) target = head.substr(first + 1, second - first - 1);
  std::string path = target.substr(0, target.find('?'));

  Answer answer;
  bool known = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!target.empty()) requests_.push_back(target);
    auto it = answers_.find(path);
    if (it != answers_.end()) {
      answer = it->second;
      known = true;
    }
  }
  if (!known) answer = Answer{404, "not found", 0.0, false};
  if (target.empty()) answer.silent = true;

  bool go_on = true;
  if (answer.silent) {
    WaitUnlessStopped(3600.0);
    go_on = false;
  } else if (answer.delay_seconds > 0.0) {
    go_on = WaitUnlessStopped(answer.delay_seconds);
  }
  if (go_on) {
    std::string response = "HTTP/1.1 " + std::to_string(answer.status) + " " +
                           ReasonOf(answer.status) +
                           "\r\nContent-Type: application/octet-stream\r\nContent-Length: " +
                           std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n";
    SendAll(s, response + answer.body);
  }
  std::lock_guard<std::mutex> lock(mutex_);
  // Removed and closed under one lock, so Stop cannot shut down a descriptor number the system has
  // already given to something else.
  std::erase(open_sockets_, s);
  ::close(s);
}

}  // namespace engine::testing
