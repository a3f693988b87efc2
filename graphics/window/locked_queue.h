// A FIFO shared by one producer (the window thread) and one consumer (the
// program's thread). Every operation takes the queue's own lock, so the two
// threads may use it at the same moment.
#pragma once

#include <mutex>
#include <optional>
#include <queue>

template <class T> class LockedQueue {
  public:
    void push(const T& value) {
        std::lock_guard<std::mutex> guard(lock_);
        items_.push(value);
    }
    // Empties the queue and appends `value` as one step.
    void replace(const T& value) {
        std::lock_guard<std::mutex> guard(lock_);
        items_ = std::queue<T>();
        items_.push(value);
    }
    std::optional<T> pop() {
        std::lock_guard<std::mutex> guard(lock_);
        if (items_.empty()) return std::nullopt;
        T value = items_.front();
        items_.pop();
        return value;
    }
    std::optional<T> front() const {
        std::lock_guard<std::mutex> guard(lock_);
        if (items_.empty()) return std::nullopt;
        return items_.front();
    }
    void clear() {
        std::lock_guard<std::mutex> guard(lock_);
        items_ = std::queue<T>();
    }
    bool empty() const {
        std::lock_guard<std::mutex> guard(lock_);
        return items_.empty();
    }
    size_t size() const {
        std::lock_guard<std::mutex> guard(lock_);
        return items_.size();
    }

  private:
    mutable std::mutex lock_;
    std::queue<T> items_;
};
