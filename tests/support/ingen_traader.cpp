// SPDX-License-Identifier: GPL-3.0-or-later
// Preloaded into a program under test: the system refuses every new thread, as it does when a
// process has reached its limit of them.
#include <cerrno>
#include <pthread.h>

extern "C" int pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*)
{
    return EAGAIN;
}
