#pragma once

namespace sk {

// Ends a program that played sound, once everything of its own has been closed and saved:
// flushes the standard streams and leaves at once with `status`, without the exit-time
// teardown of the libraries' globals. Qt Multimedia's PulseAudio engine, torn down there,
// disconnects from the sound server while its own thread may still be reading from it, and
// then aborts now and then (seen in about one exit of twenty). Under the leak checker the
// leak check that exit would run runs first.
[[noreturn]] void endProgram(int status);

} // namespace sk
