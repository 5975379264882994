// Runs a session's connection start off the main thread (the first one and
// each reconnect attempt); the session reads the result once it has finished.
#pragma once

#include <QThread>

class Session;

class AsyncConnectionStartThread : public QThread
{
    Q_OBJECT

public:
    explicit AsyncConnectionStartThread(Session* session);

protected:
    void run() override;

private:
    Session* m_Session;
};
