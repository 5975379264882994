// Starts one of the streaming test host's Python runners (tools/testhost on
// its path) as a child process talking over pipes: commands or end-of-input
// on its standard input, JSON lines on its standard output.
#pragma once

#include "testpaths.h"

#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <unistd.h>
#include <vector>

namespace zrtest {

struct HostScript {
    pid_t pid = -1;
    int input = -1;  // the child's standard input
    int output = -1; // the child's standard output
};

// The child, or pid -1 (no descriptors open) when it could not be started.
// `script` is a path below the source tree.
inline HostScript startHostScript(const char* script, const std::vector<std::string>& args)
{
    HostScript child;
    const std::string scriptPath = corvantisTestSourcePath(script);
    const std::string testHostDir = corvantisTestSourcePath("tools/testhost");
    int toChild[2];
    int fromChild[2];
    if (pipe2(toChild, O_CLOEXEC) != 0) {
        return child;
    }
    if (pipe2(fromChild, O_CLOEXEC) != 0) {
        close(toChild[0]);
        close(toChild[1]);
        return child;
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>("python3"));
    argv.push_back(const_cast<char*>(scriptPath.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    child.pid = fork();
    if (child.pid == 0) {
        dup2(toChild[0], STDIN_FILENO);
        dup2(fromChild[1], STDOUT_FILENO);
        setenv("PYTHONPATH", testHostDir.c_str(), 1);
        setenv("PYTHONDONTWRITEBYTECODE", "1", 1);
        execv("/usr/bin/python3", argv.data());
        _exit(127);
    }
    close(toChild[0]);
    close(fromChild[1]);
    if (child.pid < 0) {
        close(toChild[1]);
        close(fromChild[0]);
        return child;
    }
    child.input = toChild[1];
    child.output = fromChild[0];
    return child;
}

} // namespace zrtest
