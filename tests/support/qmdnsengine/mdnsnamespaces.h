// Two network namespaces of the test's own, A and B, joined by veth pairs
// (vaN in A, vbN in B; 10.53.N.1 and .2, fe80::aN and fe80::bN), so that a
// server on port 5353 and its peers never meet the machine's interfaces.
// Needs root; ready() is false otherwise and the tests skip.
#pragma once

#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <tuple>
#include <unistd.h>

class MdnsNamespaces
{
public:
    MdnsNamespaces()
    {
        removeOrphans();
        static int counter = 0;
        const QString base = QStringLiteral("cvmd-%1-%2").arg(getpid()).arg(counter++);
        a = base + QStringLiteral("a");
        b = base + QStringLiteral("b");
        if (!ip({QStringLiteral("netns"), QStringLiteral("add"), a}) ||
            !ip({QStringLiteral("netns"), QStringLiteral("add"), b})) {
            failure = QStringLiteral("cannot create network namespaces (root needed)");
            return;
        }
        created = true;
        for (const QString& name : {a, b}) {
            ip({QStringLiteral("-n"), name, QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                QStringLiteral("up")});
        }
        if (addLink(0)) {
            fdA = open(QStringLiteral("/run/netns/%1").arg(a).toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        }
    }

    ~MdnsNamespaces()
    {
        if (fdA >= 0) {
            close(fdA);
        }
        if (created) {
            ip({QStringLiteral("netns"), QStringLiteral("del"), a});
            ip({QStringLiteral("netns"), QStringLiteral("del"), b});
        }
    }

    bool ready() const { return fdA >= 0; }

    // A veth pair vaN / vbN, up with fixed addresses and no address
    // duplicate detection, so that both families can send at once.
    bool addLink(int n)
    {
        const QString va = QStringLiteral("va%1").arg(n), vb = QStringLiteral("vb%1").arg(n);
        bool ok = ip({QStringLiteral("-n"), a, QStringLiteral("link"), QStringLiteral("add"), va,
                      QStringLiteral("type"), QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"),
                      vb, QStringLiteral("netns"), b});
        for (const auto& [ns, dev, host] : {std::tuple{a, va, 1}, std::tuple{b, vb, 2}}) {
            const QString prefix = host == 1 ? QStringLiteral("a") : QStringLiteral("b");
            ok = ok && sysctl(ns, QStringLiteral("net.ipv6.conf.%1.addr_gen_mode=1").arg(dev)) &&
                 ip({QStringLiteral("-n"), ns, QStringLiteral("addr"), QStringLiteral("add"),
                     QStringLiteral("10.53.%1.%2/24").arg(n).arg(host), QStringLiteral("dev"), dev}) &&
                 ip({QStringLiteral("-n"), ns, QStringLiteral("addr"), QStringLiteral("add"),
                     QStringLiteral("fe80::%1%2/64").arg(prefix).arg(n), QStringLiteral("dev"), dev,
                     QStringLiteral("nodad")}) &&
                 ip({QStringLiteral("-n"), ns, QStringLiteral("link"), QStringLiteral("set"), dev,
                     QStringLiteral("up")});
        }
        // "link set up" returns before the carrier is there; a peer that
        // sends at once would find no route ("Network is unreachable").
        ok = ok && waitForCarrier(a, va) && waitForCarrier(b, vb);
        if (!ok) {
            failure = QStringLiteral("cannot set up the veth pair %1").arg(n);
        }
        return ok;
    }

    // Runs a program inside B.
    QStringList inB(const QStringList& command) const
    {
        return QStringList{QStringLiteral("netns"), QStringLiteral("exec"), b} + command;
    }
    QStringList inA(const QStringList& command) const
    {
        return QStringList{QStringLiteral("netns"), QStringLiteral("exec"), a} + command;
    }

    // While it lives, the calling thread (the test's main thread, where the
    // server and its event loop run) is in namespace A.
    class InA
    {
    public:
        explicit InA(const MdnsNamespaces& namespaces)
        {
            home = open("/proc/thread-self/ns/net", O_RDONLY | O_CLOEXEC);
            entered = home >= 0 && setns(namespaces.fdA, CLONE_NEWNET) == 0;
        }
        ~InA()
        {
            if (entered) {
                setns(home, CLONE_NEWNET);
            }
            if (home >= 0) {
                close(home);
            }
        }
        bool entered = false;

    private:
        int home = -1;
    };

    QString a;
    QString b;
    QString failure;

    static bool ip(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("/usr/sbin/ip"), arguments);
        return process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit &&
               process.exitCode() == 0;
    }

private:
    static QString ipOutput(const QStringList& arguments)
    {
        QProcess process;
        process.start(QStringLiteral("/usr/sbin/ip"), arguments);
        process.waitForFinished(30000);
        return QString::fromLocal8Bit(process.readAllStandardOutput());
    }

    // Waits (bounded) until the link reports its lower layer up.
    static bool waitForCarrier(const QString& ns, const QString& dev)
    {
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (ipOutput({QStringLiteral("-n"), ns, QStringLiteral("-o"), QStringLiteral("link"),
                          QStringLiteral("show"), QStringLiteral("dev"), dev})
                    .contains(QStringLiteral("LOWER_UP"))) {
                return true;
            }
            QThread::msleep(10);
        }
        return false;
    }

    static bool sysctl(const QString& ns, const QString& setting)
    {
        return ip({QStringLiteral("netns"), QStringLiteral("exec"), ns, QStringLiteral("sysctl"), QStringLiteral("-qw"),
                   setting});
    }

    // Namespaces left by a test process that died before its clean-up.
    static void removeOrphans()
    {
        const QStringList names = QDir(QStringLiteral("/run/netns")).entryList({QStringLiteral("cvmd-*")});
        for (const QString& name : names) {
            const pid_t owner = name.section(QLatin1Char('-'), 1, 1).toInt();
            if (owner > 0 && kill(owner, 0) != 0 && errno == ESRCH) {
                ip({QStringLiteral("netns"), QStringLiteral("del"), name});
            }
        }
    }

    bool created = false;
    int fdA = -1;
};
