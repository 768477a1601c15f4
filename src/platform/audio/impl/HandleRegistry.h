#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace audio {

// The objects behind a C interface's opaque handles. A handle is a number never
// used twice, so a handle that was closed finds nothing instead of a newer object
// that happens to sit at the same address. Every call but mutex() is made with
// the mutex held.
template <class Handle, class Object, class Mutex = std::mutex> class HandleRegistry {
public:
    Mutex& mutex() { return m_mutex; }

    Handle newHandle() { return reinterpret_cast<Handle>(++m_lastHandle); }
    void insert(Handle handle, std::unique_ptr<Object> object)
    {
        m_objects.emplace(key(handle), std::move(object));
    }
    Object* find(Handle handle) const
    {
        const auto it = m_objects.find(key(handle));
        return it == m_objects.end() ? nullptr : it->second.get();
    }
    // Takes the object out; null for a handle that is not there. Let it go after
    // the mutex, so that its destructor runs outside it.
    std::unique_ptr<Object> take(Handle handle)
    {
        const auto it = m_objects.find(key(handle));
        if (it == m_objects.end())
            return nullptr;
        std::unique_ptr<Object> object = std::move(it->second);
        m_objects.erase(it);
        return object;
    }

private:
    static std::uintptr_t key(Handle handle) { return reinterpret_cast<std::uintptr_t>(handle); }

    Mutex m_mutex;
    std::unordered_map<std::uintptr_t, std::unique_ptr<Object>> m_objects;
    std::uintptr_t m_lastHandle = 0;
};

} // namespace audio
