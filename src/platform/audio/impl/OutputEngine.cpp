/*
 * Runs one output thread and makes a sink on it for each attached stream. The caller's side picks
 * the sink choice and starts the thread under the mutex, then posts the making of the sink to the
 * thread's event loop, where the set of sinks is touched without a lock. Shutdown deletes the
 * remaining sinks on that same thread before it ends.
 */
#include "platform/audio/impl/OutputEngine.h"

#include "platform/audio/impl/StreamSink.h"

#include <QCoreApplication>

namespace audio {

namespace {

void shutDownOutput()
{
    OutputEngine::instance().shutdown();
}

} // namespace

OutputEngine& OutputEngine::instance()
{
    static OutputEngine engine;
    return engine;
}

OutputEngine::~OutputEngine()
{
    shutdown();
}

void OutputEngine::setChoice(SinkChoice choice)
{
    std::lock_guard lock(m_mutex);
    m_choice = std::move(choice);
}

SinkChoice OutputEngine::choice() const
{
    std::lock_guard lock(m_mutex);
    return m_choice;
}

// The caller holds m_mutex. The context object lives on the new thread, so calls queued to it run
// there, and it is deleted as that thread finishes.
void OutputEngine::ensureThread()
{
    if (m_thread)
        return;
    m_thread = std::make_unique<QThread>();
    m_thread->setObjectName(QStringLiteral("quorvale-audio"));
    m_context = new QObject;
    m_context->moveToThread(m_thread.get());
    QObject::connect(m_thread.get(), &QThread::finished, m_context, &QObject::deleteLater);
    m_thread->start(QThread::TimeCriticalPriority);
    // Sinks hold Qt objects and sound server connections: they go before the
    // application does.
    if (QCoreApplication::instance())
        qAddPostRoutine(shutDownOutput);
}

void OutputEngine::attach(std::shared_ptr<OutputStream> stream)
{
    SinkChoice choice;
    {
        std::lock_guard lock(m_mutex);
        ensureThread();
        choice = m_choice;
    }
    // Counted before the sink exists, so a stream still waiting in the queue already shows as
    // live.
    ++m_liveSinks;
    QMetaObject::invokeMethod(
        m_context,
        [this, stream = std::move(stream), choice = std::move(choice)]() mutable {
            auto* sink = new StreamSink(std::move(stream), std::move(choice), *this);
            m_sinks.insert(sink);
            sink->begin();
        },
        Qt::QueuedConnection);
}

void OutputEngine::sinkGone(StreamSink* sink)
{
    if (m_sinks.erase(sink) > 0)
        --m_liveSinks;
}

void OutputEngine::noteHanded(std::size_t frames)
{
    // Once a time is stored, later calls skip the clock; the exchange from 0 lets just one of
    // several racing first calls set it.
    if (m_firstHanded.load(std::memory_order_relaxed) == 0) {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        std::int64_t expected = 0;
        m_firstHanded.compare_exchange_strong(
            expected, std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    }
    m_framesHanded += std::int64_t(frames);
}

void OutputEngine::resetStatistics()
{
    m_framesHanded = 0;
    m_firstHanded = 0;
    m_serverStreams = 0;
    m_serverFallbacks = 0;
}

void OutputEngine::shutdown()
{
    std::unique_ptr<QThread> thread;
    {
        std::lock_guard lock(m_mutex);
        // Taking the thread out under the lock makes a repeated call return early.
        thread = std::move(m_thread);
        m_choice.capture.reset();
    }
    if (!thread)
        return;
    QMetaObject::invokeMethod(
        m_context,
        [this] {
            // A copy, since a sink that reports sinkGone while being deleted changes m_sinks.
            const std::set<StreamSink*> sinks = m_sinks;
            for (StreamSink* sink : sinks)
                delete sink;
        },
        Qt::BlockingQueuedConnection);
    thread->quit();
    thread->wait();
    m_context = nullptr;
}

} // namespace audio
