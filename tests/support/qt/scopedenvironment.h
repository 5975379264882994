// Sets (or clears) an environment variable for one scope and puts back what
// was there before.
#pragma once

#include <QByteArray>
#include <QtGlobal>

class ScopedEnvironment
{
public:
    ScopedEnvironment(const char* name, const QByteArray& value)
        : m_Name(name), m_Had(qEnvironmentVariableIsSet(name)), m_Old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~ScopedEnvironment()
    {
        if (m_Had) {
            qputenv(m_Name, m_Old);
        }
        else {
            qunsetenv(m_Name);
        }
    }

    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* m_Name;
    bool m_Had;
    QByteArray m_Old;
};
