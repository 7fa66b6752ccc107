#pragma once

#include <stdexcept>
#include <string>

namespace sk {

// An impossible state or a protocol violation. The program shows `text` in a message box
// (after an exclamation beep when `beep` is set) and ends; tests catch it and read the text.
class TFatalError : public std::runtime_error {
public:
    explicit TFatalError(const std::string& text, bool beep = false)
        : std::runtime_error(text), beep_(beep) {}
    bool beep() const { return beep_; }

private:
    bool beep_;
};

// A message from the other copy that this copy refuses: a value out of range or a reference
// it cannot follow. Nothing of the message has been applied; the match ends.
class TProtocolError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] inline void fatal(const std::string& text, bool beep = false) {
    throw TFatalError(text, beep);
}

} // namespace sk
