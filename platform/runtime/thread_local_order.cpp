// The destructors of thread_local objects on MinGW-w64, in place of
// libstdc++'s own (__cxa_thread_atexit). There thread_local objects live in
// emulated TLS: blocks that a thread key's destructor frees when the thread
// ends. libstdc++ ran the objects' destructors from a key of its own, made
// at the first registration, after the TLS key (made at the first access):
// keys end in the order made, so every destructor ran on freed memory (a
// heap broken under wine about one run in twenty). And it deleted its key
// at exit, which deadlocked with a thread ending at that moment (in
// winpthreads both take the key lock and the thread list's). Here the key is
// made before any constructor runs, and never deleted.
#if defined(__MINGW32__)
#include <cxxabi.h>
#include <pthread.h>

#include <cstdlib>

namespace {

struct Destructor {
    void (*run)(void*);
    void* object;
    Destructor* next;
};

pthread_key_t key;
pthread_once_t key_made = PTHREAD_ONCE_INIT;
pthread_once_t exit_hooked = PTHREAD_ONCE_INIT;

// Last registered first; a destructor may register more (a thread_local it
// touches), which run after.
void run_list(Destructor* d) {
    while (d) {
        Destructor* next = d->next;
        d->run(d->object);
        std::free(d);
        d = next;
    }
}

void run_this_thread() {
    while (auto* d = static_cast<Destructor*>(pthread_getspecific(key))) {
        pthread_setspecific(key, nullptr);
        run_list(d);
    }
}

void thread_ends(void* list) {
    run_list(static_cast<Destructor*>(list));
    run_this_thread();
}

void make_key() {
    pthread_key_create(&key, thread_ends);
}

// The thread that calls exit (the main thread) does not end through the
// key: its objects go at exit, before the static objects made before the
// first of them, as libstdc++ had it.
void hook_exit() {
    std::atexit(run_this_thread);
}

__attribute__((constructor(101))) void make_key_first() {
    pthread_once(&key_made, make_key);
}

} // namespace

namespace __cxxabiv1 {

extern "C" int __cxa_thread_atexit(void (*run)(void*), void* object, void*) _GLIBCXX_NOTHROW {
    pthread_once(&key_made, make_key);
    pthread_once(&exit_hooked, hook_exit);
    auto* d = static_cast<Destructor*>(std::malloc(sizeof(Destructor)));
    if (!d) return -1;
    *d = {run, object, static_cast<Destructor*>(pthread_getspecific(key))};
    pthread_setspecific(key, d);
    return 0;
}

} // namespace __cxxabiv1

// Named by the link of the library's own static archive (-u), which takes
// only the objects a program uses.
extern "C" void tw_thread_local_order() {}
#endif
