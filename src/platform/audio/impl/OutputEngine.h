#pragma once

#include "platform/audio/impl/OutputStream.h"
#include "platform/audio/impl/SinkChoice.h"

#include <QObject>
#include <QThread>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <set>

namespace audio {

class StreamSink;

// Sound output's one thread of its own, and the choice of sink. The thread only
// moves samples that the queues have already decoded into their sinks; it never
// calls back into the program: the queues hear from it through their run loops.
class OutputEngine {
public:
    static OutputEngine& instance();

    void setChoice(SinkChoice choice);
    SinkChoice choice() const;

    // Gives the stream a sink of the current choice, made on the output thread.
    void attach(std::shared_ptr<OutputStream> stream);

    // Statistics for tests and benchmarks.
    void noteHanded(std::size_t frames);
    void noteServerStream() { ++m_serverStreams; }
    void noteServerFallback() { ++m_serverFallbacks; }
    std::int64_t framesHanded() const { return m_framesHanded; }
    std::int64_t firstHandedNanoseconds() const { return m_firstHanded; }
    int serverStreams() const { return m_serverStreams; }
    int serverFallbacks() const { return m_serverFallbacks; }
    void resetStatistics();
    int liveSinks() const { return m_liveSinks; }

    // Called by a sink on the output thread.
    void sinkGone(StreamSink* sink);

    void shutdown();

private:
    OutputEngine() = default;
    ~OutputEngine();
    void ensureThread();

    mutable std::mutex m_mutex;
    SinkChoice m_choice;
    std::unique_ptr<QThread> m_thread;
    QObject* m_context = nullptr; // lives on the output thread
    std::set<StreamSink*> m_sinks; // output thread only
    std::atomic<int> m_liveSinks { 0 };
    std::atomic<std::int64_t> m_framesHanded { 0 };
    std::atomic<std::int64_t> m_firstHanded { 0 }; // steady clock, 0 for none yet
    std::atomic<int> m_serverStreams { 0 };
    std::atomic<int> m_serverFallbacks { 0 };
};

} // namespace audio
