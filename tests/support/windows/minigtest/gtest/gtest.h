// The part of GoogleTest's interface that the Qt-free table tests use, for
// their Windows builds (GoogleTest has no Windows build on Debian): the same
// test source runs on Linux with GoogleTest and under wine with this. Each
// failed check prints its place, expression and message; RUN_ALL_TESTS
// returns the number of failures.
#pragma once

#include <cstdio>
#include <cstring>
#include <ios>
#include <ostream>
#include <sstream>
#include <vector>

namespace minigtest {

// One registered test: the suite and name strings that TEST stringifies, and the function holding
// its body.
struct Registered {
    const char* suite;
    const char* name;
    void (*run)();
};

// A function-local static is built on first use, so TEST registrars running during static
// initialisation in any translation unit find the vector ready.
inline std::vector<Registered>& registered()
{
    static std::vector<Registered> tests;
    return tests;
}

// The failure total shared by every check; each Failure constructed adds one.
inline int& failureCount()
{
    static int count = 0;
    return count;
}

// TEST defines one of these as a static object, so each test is appended before main runs. Tests
// in one source file register in definition order.
struct Registrar {
    Registrar(const char* suite, const char* name, void (*run)()) { registered().push_back({suite, name, run}); }
};

// A temporary built in the else branch of a failed check. It counts the failure at once, gathers
// any `<< message` parts, and prints the whole "FAIL file:line: expression: message" line when the
// temporary dies at the end of the statement.
class Failure
{
public:
    Failure(const char* file, int line, const char* expression)
    {
        m_Text << "FAIL " << file << ":" << line << ": " << expression << ": ";
        failureCount()++;
    }
    ~Failure() { std::printf("%s\n", m_Text.str().c_str()); }

    template <typename T>
    Failure& operator<<(const T& value)
    {
        m_Text << value;
        return *this;
    }
    // Takes std::ios_base manipulators such as std::hex, which then change how later values in the
    // same message are written.
    Failure& operator<<(std::ios_base& (*manipulator)(std::ios_base&))
    {
        m_Text << manipulator;
        return *this;
    }

private:
    std::ostringstream m_Text;
};

} // namespace minigtest

// The body written after the macro becomes the static run function. The suite and name pair must
// be unique within a source file, since both names are built from it.
#define TEST(suite, name)                                                                                              \
    static void suite##_##name##_run();                                                                                \
    static const ::minigtest::Registrar suite##_##name##_registrar(#suite, #name, &suite##_##name##_run);              \
    static void suite##_##name##_run()

// The empty true branch and the trailing else let a caller append `<< message` to the check. When
// the condition holds, no Failure is built and nothing is printed.
#define MINIGTEST_CHECK(condition, expression)                                                                         \
    if (condition) {                                                                                                   \
    }                                                                                                                  \
    else                                                                                                               \
        ::minigtest::Failure(__FILE__, __LINE__, expression)

#define EXPECT_TRUE(condition) MINIGTEST_CHECK(static_cast<bool>(condition), #condition)
#define EXPECT_FALSE(condition) MINIGTEST_CHECK(!static_cast<bool>(condition), "!(" #condition ")")
#define EXPECT_EQ(first, second) MINIGTEST_CHECK((first) == (second), #first " == " #second)
#define EXPECT_GE(first, second) MINIGTEST_CHECK((first) >= (second), #first " >= " #second)
// Both arguments must be non-null C strings, since they go straight to strcmp.
#define EXPECT_STREQ(first, second) MINIGTEST_CHECK(std::strcmp((first), (second)) == 0, #first " == " #second)

// Runs every test in registration order, printing a CASE line before each one. It flushes so the
// final verdict reaches standard output before the process exits with the failure count.
inline int RUN_ALL_TESTS()
{
    for (const minigtest::Registered& test : minigtest::registered()) {
        std::printf("CASE %s.%s\n", test.suite, test.name);
        test.run();
    }
    std::printf("%s\n", minigtest::failureCount() == 0 ? "PASSED" : "FAILED");
    std::fflush(stdout);
    return minigtest::failureCount();
}
