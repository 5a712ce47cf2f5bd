#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace project {

// Runs jobs one after another, in the order posted, on a thread of its own,
// so file writes never hold up the caller.
class SerialWriter {
public:
    SerialWriter();
    // Runs what is still queued, then stops.
    ~SerialWriter();
    SerialWriter(const SerialWriter&) = delete;
    SerialWriter& operator=(const SerialWriter&) = delete;

    void post(std::function<void()> job);
    // Returns once every job posted before the call has run.
    void wait();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool running_ = false;  // a job is being run
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace project
