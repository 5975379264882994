// The video bitrate scale: the range a stream may ask for, the points the
// sliders stop at and the overlay menu's presets. The settings page's slider
// (through the QML singleton "BitrateScale") and the overlay menu's Bitrate
// page both read it, so a bitrate picked on one is a point of the other.
#pragma once

#include <QList>
#include <QObject>

#include <array>

class BitrateScale : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int minKbps READ minKbps CONSTANT)
    Q_PROPERTY(int maxKbps READ maxKbps CONSTANT)
    Q_PROPERTY(int lastPosition READ lastPosition CONSTANT)
    Q_PROPERTY(QList<int> presets READ presetList CONSTANT)

public:
    static constexpr int kMinKbps = 500;
    static constexpr int kMaxKbps = 800000;

    // Segments of equal steps from kMinKbps, each up to its upper bound: fine
    // steps where small changes matter, coarse ones at the top.
    struct Segment
    {
        int upperKbps;
        int stepKbps;
    };
    static constexpr Segment kSegments[] = {
        {5000, 500},     {20000, 1000},   {50000, 2000},    {100000, 5000},
        {200000, 10000}, {400000, 50000}, {800000, 100000},
    };

    // The slider positions run from 0 (kMinKbps) to kLastPosition (kMaxKbps).
    static constexpr int kLastPosition = [] {
        int positions = 0;
        int lower = kMinKbps;
        for (const Segment& segment : kSegments) {
            positions += (segment.upperKbps - lower) / segment.stepKbps;
            lower = segment.upperKbps;
        }
        return positions;
    }();

    // The overlay menu's one-press choices; each is a point of the scale.
    static constexpr std::array<int, 8> kPresets = {1000,  2000,  5000,  10000,
                                                    20000, 30000, 50000, 100000};

    // kbps within [kMinKbps, kMaxKbps].
    static int clamp(int kbps);
    // The fractional position of a bitrate, clamped to the scale first, so a
    // bitrate between two points is shown where it is; a segment's upper
    // bound belongs to that segment.
    static double positionOf(double kbps);
    // The nearest whole position (halves away from zero), within the scale.
    static int nearestPosition(double position);
    // The bitrate at the nearest whole position: always a point of the scale.
    static int bitrateAt(double position);
    // The point of the scale nearest kbps.
    static int nearestPoint(int kbps);

    explicit BitrateScale(QObject* parent = nullptr);

    int minKbps() const;
    int maxKbps() const;
    int lastPosition() const;
    QList<int> presetList() const;

    // For the interface: positionOf and bitrateAt.
    Q_INVOKABLE double sliderPosition(double kbps) const;
    Q_INVOKABLE int sliderBitrate(double position) const;
};
