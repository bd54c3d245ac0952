#pragma once

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::testing {

// A small HTTP/1.1 server on 127.0.0.1 with a port the system picks, for tests of web
// requests. Each path has an answer (status, body, a delay before answering, or silence:
// the request is read and never answered); other paths get 404. Every request line is kept,
// query included. One thread accepts, one thread serves each connection; each connection
// carries one request. Stopping (or destruction) ends them all.
class HttpTestServer {
 public:
  struct Answer {
    int status = 200;
    std::string body;
    double delay_seconds = 0.0;
    bool silent = false;
  };

  HttpTestServer();
  ~HttpTestServer();
  HttpTestServer(const HttpTestServer&) = delete;
  HttpTestServer& operator=(const HttpTestServer&) = delete;

  // False when no socket could be opened (the reason is in Error()).
  bool Start();
  void Stop();
  const std::string& Error() const { return error_; }

  int Port() const { return port_; }
  // "http://127.0.0.1:<port>" followed by path.
  std::string Url(const std::string& path) const;

  void Set(const std::string& path, Answer answer);
  // "/path?query" of every request, in order of arrival.
  std::vector<std::string> Requests() const;
  int RequestCount() const;

 private:
  void AcceptLoop();
  void Serve(int socket);
  // Waits up to seconds; false when the server stops meanwhile.
  bool WaitUnlessStopped(double seconds);

  int listener_ = -1;
  int port_ = 0;
  std::string error_;
  std::atomic<bool> stopping_{false};
  std::thread acceptor_;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::map<std::string, Answer> answers_;
  std::vector<std::string> requests_;
  std::vector<std::thread> workers_;
  std::vector<int> open_sockets_;
};

}  // namespace engine::testing
