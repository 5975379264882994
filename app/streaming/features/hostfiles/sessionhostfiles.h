// The stream's Host Files feature: the probe when the stream connects, the
// overlay menu's Host Files action with its toasts, the mount of a snapshot
// of the host's shared folders (each later click copies it again, which is
// how its README says to refresh it), the reveal of that folder and its
// deletion when the stream ends. The state, its menu word and the snapshot folder are
// the menu row's.
//
// Threads: everything runs on the main thread except onConnectionStarted,
// which only asks for a probe that the loop's next step starts. The probe
// and mount tasks run on the global thread pool and post their outcomes to
// the session's result queue; a generation counter drops the outcome of a
// task that a newer one or the end of the stream replaced.
#pragma once

#include "streaming/features/base/sessionfeature.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class NvComputer;
class SessionResultQueue;

namespace FileMappingUx {
struct MountOutcome;
struct ProbeOutcome;
}  // namespace FileMappingUx

class SessionHostFiles : public SessionFeature
{
public:
    // What the stream lends the feature.
    struct Context
    {
        NvComputer* computer = nullptr;  // the host record; null: none
        std::shared_ptr<SessionResultQueue> results;
        std::function<void(const QString& text, int durationMs)> toast;
        // The state or its word changed: the menu row follows.
        std::function<void()> stateChanged;
    };

    explicit SessionHostFiles(Context context);

    const char* featureName() const override { return "host files"; }
    // Asks for a probe (connection-start thread).
    void onConnectionStarted() override { requestProbe(); }
    void onPassStart() override { startRequestedProbe(); }
    void onIdle() override { startRequestedProbe(); }
    void afterEvent() override { startRequestedProbe(); }
    // Drops the tasks' late outcomes and deletes the snapshot.
    void onLoopEnded() override;

    // Any thread: the next step of the loop starts a probe.
    void requestProbe() { m_ProbeRequested = true; }
    // The overlay menu's Host Files action.
    void handleAction();

    // The state (FileMappingUx::State), the menu row's word, the snapshot
    // folder (empty while none is open) and the id the diagnostics log
    // gives this stream.
    int state() const { return m_State; }
    const QString& statusText() const { return m_StatusText; }
    const QString& path() const { return m_Path; }
    const QString& sessionId() const { return m_SessionId; }

private:
    void startRequestedProbe();
    void startProbe();
    void onProbeFinished(quint64 generation, const FileMappingUx::ProbeOutcome& outcome);
    void onMountFinished(quint64 generation, const FileMappingUx::MountOutcome& outcome);
    bool reveal();
    void setState(int state, const QString& status, const QString& message);
    void showToast(const QString& text, int durationMs);
    QString log(const QString& event, const QString& detail) const;

    Context m_Context;
    const QString m_SessionId;
    // The host's uuid, which every diagnostics line names.
    const QString m_HostId;
    int m_State = 0;
    QString m_StatusText;
    QString m_Message;
    QString m_Path;
    // The last snapshot made, deleted when the stream ends even when a
    // refresh of it failed and the state forgot it.
    QString m_SnapshotFolder;
    bool m_MountRunning = false;
    // Each task started takes the next number; only the newest one's
    // outcome counts.
    quint64 m_ProbeGeneration = 0;
    quint64 m_MountGeneration = 0;
    std::atomic<bool> m_ProbeRequested{false};
};
