// What QML tests need from outside QML: screenshot paths, font files as
// fontconfig reads them, and SDL virtual game controllers.
#pragma once

#include <QObject>
#include <QString>

class QmlTestSupport : public QObject
{
    Q_OBJECT

public:
    QmlTestSupport();
    ~QmlTestSupport() override;

    // build/screenshots/<area>/<name>.png, with its folder created.
    Q_INVOKABLE QString screenshotPath(const QString& area, const QString& name) const;

    // The family names fontconfig's fc-query reads from a bundled font file
    // (path relative to app/res/fonts).
    Q_INVOKABLE QString fontconfigFamily(const QString& fontFile) const;

    // Attaches one virtual game controller; returns false when SDL refuses.
    Q_INVOKABLE bool attachVirtualGamepad();
    // Detaches every virtual controller this helper attached.
    Q_INVOKABLE void detachVirtualGamepads();

private:
    QList<int> m_attachedIndices;
};
