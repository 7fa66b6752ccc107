// The rules reaching up into the session through angle brackets, which compile since every
// library exports src: the layer check must refuse the session's header and pass over the
// standard library's and the test framework's.
#include <gtest/gtest.h>
#include <session/data_module.h>
#include <string>
