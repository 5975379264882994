// Where libX11 keeps the compose table it compiles for an input method.
#pragma once

#include <QString>

namespace Platform {

// While alive, points libX11 at `folder` (made, private to the user, when
// missing) for the compose table it compiles when SDL opens its X input
// method. The first start writes the table there; later starts map it instead
// of parsing the locale's compose file (half a megabyte: 20 ms and more on
// the way to the window). libX11 keeps such a table only where XCOMPOSECACHE
// or an existing ~/.compose-cache says, and never for root. A value the user
// set is left alone, and the variable goes again with the scope, so that the
// programs this one starts do not inherit it. Only libX11 reads the variable:
// under other window systems it changes nothing.
class ComposeCacheScope
{
public:
    explicit ComposeCacheScope(const QString& folder);
    ~ComposeCacheScope();
    ComposeCacheScope(const ComposeCacheScope&) = delete;
    ComposeCacheScope& operator=(const ComposeCacheScope&) = delete;

    // Whether this scope set the variable.
    bool active() const { return m_Active; }

private:
    bool m_Active = false;
};

}  // namespace Platform
