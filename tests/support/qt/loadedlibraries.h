// Whether a shared library is mapped into this process, read from the
// kernel's list of the process's mappings (so a library opened by anyone,
// with any flags, counts).
#pragma once

#include <fstream>
#include <string>

inline bool libraryMapped(const std::string& fileNamePart)
{
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        const std::string::size_type slash = line.rfind('/');
        if (slash != std::string::npos && line.find(fileNamePart, slash) != std::string::npos) {
            return true;
        }
    }
    return false;
}
