/*
 * Flushes the output streams and runs any leak check itself, because std::_Exit skips exit
 * handlers and static destructors and need not flush.
 */
#include "ui/program/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define SKIRMARK_LEAK_CHECK 1
#endif
#endif

namespace sk {

void endProgram(int status) {
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#ifdef SKIRMARK_LEAK_CHECK
    __lsan_do_leak_check();
#endif
    std::_Exit(status);
}

} // namespace sk
