// The one way to reach a program-wide object `oX`: its module creates it at start and frees it at
// the end; between the two, X() answers it. A reach before the start or after the end stops a debug
// build with the object's name.
#pragma once

namespace kv::detail {
[[noreturn]] void NichtGestartet(const char* objekt);
[[noreturn]] void NichtUIThread(const char* wo);
bool AufUIThread();
}  // namespace kv::detail

template <class T>
inline T& Gestartet(T* o, const char* objekt) {
#ifndef NDEBUG
    if (!o) kv::detail::NichtGestartet(objekt);
#else
    (void)objekt;
#endif
    return *o;
}

// An entry point that only the UI thread may run (boxes, windows, the start and stop of modules):
// a call from another thread stops a debug build with the entry point's name.
inline void NurUIThread(const char* wo) {
#ifndef NDEBUG
    if (!kv::detail::AufUIThread()) kv::detail::NichtUIThread(wo);
#else
    (void)wo;
#endif
}
