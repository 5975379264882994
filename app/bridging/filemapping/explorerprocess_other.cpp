/*
 * Off Windows, no Explorer exists and starting one always fails.
 */
#include "bridging/filemapping/explorerprocess.h"

namespace FileMapping {

bool explorerAvailable()
{
    return false;
}

bool startExplorerProcess(const std::wstring&)
{
    return false;
}

}  // namespace FileMapping
