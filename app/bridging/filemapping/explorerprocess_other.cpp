#include "bridging/filemapping/explorerprocess.h"

namespace FileMapping {

bool startExplorerProcess(const std::wstring&)
{
    return false;
}

}  // namespace FileMapping
