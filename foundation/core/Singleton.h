#pragma once
// A plain object made on first access and kept for the process. One thread only.

#include <memory>

namespace SharedUtility {

template <class T>
class Singleton {
public:
    static T* Inst() {
        if (!m_Instance) {
            m_Instance = std::make_unique<T>();
        }
        return m_Instance.get();
    }

    /// Drops the instance (tests).
    static void Reset() { m_Instance.reset(); }

private:
    static inline std::unique_ptr<T> m_Instance;
};

} // namespace SharedUtility
