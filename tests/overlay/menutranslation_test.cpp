// The overlay menu's rows as a person reads them: with the pseudo-translation
// installed every title and status shows translated, whatever the session's
// state, and rows built before a language change follow it.
#include "overlay/overlaymenupanel.h"
#include "pseudotranslation.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>

namespace {

using Panel = OverlayMenuPanel;

// Key combinations, controller button names, bitrates with their units,
// device names and ids are shown as they are.
QStringList shownAsIs()
{
    QStringList names = {
        QStringLiteral("kbps"),   QStringLiteral("Mbps"),      QStringLiteral("Gbps"),      QStringLiteral("Receiver"),
        QStringLiteral("Pad"),    QStringLiteral("046D:C52B"), QStringLiteral("045E:028E"), QStringLiteral("Start"),
        QStringLiteral("Select"), QStringLiteral("LB"),        QStringLiteral("RB"),        QStringLiteral("A"),
        QStringLiteral("B"),      QStringLiteral("X"),         QStringLiteral("Y"),
    };
    for (char key = 'A'; key <= 'Z'; ++key) {
        names << QStringLiteral("Ctrl+Alt+Shift+") + QLatin1Char(key);
    }
    return names;
}

// The texts of every page that shows a word outside the marks, with its place.
QStringList unmarkedTexts(const Panel& panel)
{
    static const QStringList names = shownAsIs();
    QStringList found;
    for (const Panel::MenuPage& page : panel.pages) {
        QStringList texts{page.title};
        for (const Panel::MenuItem& item : page.items) {
            texts << item.title << item.subtitle;
        }
        for (const QString& text : texts) {
            if (!PseudoTranslation::unmarkedRest(text, names).isEmpty()) {
                found << QStringLiteral("\"%1\" on the page \"%2\"").arg(text, page.title);
            }
        }
    }
    return found;
}

void fillEveryRow(Panel& panel)
{
    panel.usbAvailable = true;
    panel.gamepadConnected = true;
    panel.quitComboHint = QStringLiteral("Start+Select+LB+RB");
    panel.usbDevices = {
        {QStringLiteral("1-2"), QStringLiteral("Receiver"), QStringLiteral("046D:C52B"), true},
        {QStringLiteral("3-1"), QStringLiteral("Pad"), QStringLiteral("045E:028E"), true},
    };
}

TEST(OverlayMenuTranslation, EveryRowIsTranslatedInEachUsbState)
{
    const PseudoTranslation::Scoped translation;
    ASSERT_TRUE(translation.loaded());
    for (const auto state : {UMS_IDLE, UMS_SCANNING, UMS_CONNECTING, UMS_CONNECTED, UMS_RELEASING}) {
        Panel panel;
        fillEveryRow(panel);
        panel.usbState = state;
        panel.activeUsbBusId = QStringLiteral("1-2");
        panel.rebuildPages();
        EXPECT_EQ(unmarkedTexts(panel).join(u'\n').toStdString(), "") << "USB state " << state;
        Panel empty;
        empty.usbAvailable = true;
        empty.usbState = state;
        empty.rebuildPages();
        EXPECT_EQ(unmarkedTexts(empty).join(u'\n').toStdString(), "") << "USB state " << state << " without devices";
    }
}

TEST(OverlayMenuTranslation, RowsFollowALanguageChange)
{
    Panel panel;
    fillEveryRow(panel);
    // The statuses the session hands in are its own texts, translated by it.
    panel.hostFilesStatus.clear();
    panel.usbStatusText.clear();
    panel.rebuildPages();
    ASSERT_FALSE(unmarkedTexts(panel).isEmpty()) << "built before the translation";
    const PseudoTranslation::Scoped translation;
    ASSERT_TRUE(translation.loaded());
    EXPECT_TRUE(QTest::qWaitFor([&panel] { return unmarkedTexts(panel).isEmpty(); }, 5000))
        << unmarkedTexts(panel).join(u'\n').toStdString();
}

} // namespace
