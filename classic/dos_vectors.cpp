// dos.h: getvect and setvect for the timer's interrupts, whose handlers a
// thread calls at the PC timer's 18.2 ticks a second.
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "dos.h"

namespace {

constexpr auto kTick = std::chrono::nanoseconds(54925494); // 65536 / 1193182 s

void previous_handler(...) {}

// Never destroyed, as the thread: a forked child that exits has the
// parent's waiter counted in the condition and would wait for it forever.
std::mutex& vectors_mutex = *new std::mutex;
std::condition_variable& vectors_changed = *new std::condition_variable;
BGI__interrupt_handler timer = nullptr, user_tick = nullptr;
std::thread* ticker = nullptr; // a forked child has none to join
pid_t ticker_process = 0;
bool stopping = false;

// From the first timer handler to the program's end; idle while no
// handler is set.
void tick_loop() {
    std::unique_lock lock(vectors_mutex);
    auto next = std::chrono::steady_clock::now() + kTick;
    while (!stopping) {
        if (!timer && !user_tick) {
            vectors_changed.wait(lock);
            next = std::chrono::steady_clock::now() + kTick;
            continue;
        }
        if (vectors_changed.wait_until(lock, next) == std::cv_status::no_timeout) continue;
        // Ticks a slow handler made late are lost, as they were on a PC.
        const auto now = std::chrono::steady_clock::now();
        next = next + kTick > now ? next + kTick : now + kTick;
        const BGI__interrupt_handler handlers[] = {timer, user_tick};
        lock.unlock(); // a handler may set vectors itself
        for (BGI__interrupt_handler h : handlers)
            if (h) h();
        lock.lock();
    }
}

void stop_ticker() {
    if (getpid() != ticker_process) return;
    {
        std::lock_guard lock(vectors_mutex);
        stopping = true;
    }
    vectors_changed.notify_all();
    if (ticker->get_id() != std::this_thread::get_id()) ticker->join();
}

} // namespace

extern "C" {

BGI__interrupt_handler getvect(int intno) {
    (void)intno;
    return previous_handler;
}

void setvect(int intno, BGI__interrupt_handler isr) {
    if (isr == previous_handler) isr = nullptr;
    if (intno != 0x08 && intno != 0x1C) {
        if (isr == nullptr) return;
        fflush(stdout);
        fprintf(stderr, "setvect: interrupt 0x%X does not reach a program on this machine\n",
                intno & 0xFF);
        exit(1);
    }
    std::lock_guard lock(vectors_mutex);
    (intno == 0x08 ? timer : user_tick) = isr;
    if (isr != nullptr && ticker == nullptr && !stopping) {
        atexit(stop_ticker);
        ticker_process = getpid();
        ticker = new std::thread(tick_loop);
    }
    vectors_changed.notify_all();
}

void disable(void) {}
void enable(void) {}

} // extern "C"
