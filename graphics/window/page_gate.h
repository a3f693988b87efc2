// The lock of one page: held by a drawing operation from its outermost take
// of dc_mutex to its last release, and by a paint while it copies the page.
// Built on a condition so that, like dc_mutex, it is no lock held across the
// section for lock-order checkers: the window table lock may be taken either
// side of it (initwindow draws its defaults under the table lock, a program
// may look windows up while it holds its page).
#pragma once

#include <condition_variable>
#include <mutex>

class PageGate {
  public:
    void lock() {
        std::unique_lock<std::mutex> l(m_);
        free_.wait(l, [this] { return !held_; });
        held_ = true;
    }
    bool try_lock() {
        std::lock_guard<std::mutex> l(m_);
        if (held_) return false;
        held_ = true;
        return true;
    }
    void unlock() {
        {
            std::lock_guard<std::mutex> l(m_);
            held_ = false;
        }
        free_.notify_one();
    }

  private:
    std::mutex m_;
    std::condition_variable free_;
    bool held_ = false;
};
