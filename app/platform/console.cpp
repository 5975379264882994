/*
 * Decides which standard streams move to a newly attached console: only those received unusable.
 */
#include "platform/console.h"

namespace Platform {

ConsoleReopenPlan consoleReopenPlan(const StandardHandles& captured, bool consoleAttached)
{
    ConsoleReopenPlan plan;
    plan.output = consoleAttached && !captured.outputUsable;
    plan.error = consoleAttached && !captured.errorUsable;
    return plan;
}

}  // namespace Platform
