// Style, palette and font choice.
#include "style/interfacestyle.h"

#include <QFontDatabase>
#include <QGuiApplication>

#include <gtest/gtest.h>

using Style::FontChoice;

TEST(InterfaceStyle, MaterialIsChosenWithoutThePreferredStyle)
{
    EXPECT_TRUE(Style::isQuickControlsStyleAvailable(QStringLiteral("Material")));
    EXPECT_FALSE(Style::isQuickControlsStyleAvailable(QStringLiteral("NoSuchStyle")));

    // Theme Light, accent Teal, variant and primary unset: afterwards the theme is Dark
    // regardless, the accent set here is kept, and the two unset variables get Dense and #3F51B5.
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Light");
    qputenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "Teal");
    qunsetenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT");
    qunsetenv("QT_QUICK_CONTROLS_MATERIAL_PRIMARY");
    Style::applyMaterialStyleEnvironment();
    EXPECT_EQ(qgetenv("QT_QUICK_CONTROLS_MATERIAL_THEME"), "Dark");
    EXPECT_EQ(qgetenv("QT_QUICK_CONTROLS_MATERIAL_ACCENT"), "Teal");
    EXPECT_EQ(qgetenv("QT_QUICK_CONTROLS_MATERIAL_VARIANT"), "Dense");
    EXPECT_EQ(qgetenv("QT_QUICK_CONTROLS_MATERIAL_PRIMARY"), "#3F51B5");
}

TEST(InterfaceStyle, DarkPaletteRoles)
{
    const QPalette palette = Style::darkPalette(QPalette());
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Window), QColor(0x0F, 0x17, 0x2A));
    EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::Base), QColor(0x1E, 0x29, 0x3B));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Highlight), QColor(0x39, 0xC5, 0xBB));
    // Selected text takes the window colour, 0F172A, on the Highlight colour.
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::HighlightedText), QColor(0x0F, 0x17, 0x2A));
    EXPECT_EQ(palette.color(QPalette::Active, QPalette::Text), QColor(0xF1, 0xF5, 0xF9));
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), QColor(0x94, 0xA3, 0xB8));
    // The disabled window keeps the active window colour, while disabled text turns to 94A3B8.
    EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Window), QColor(0x0F, 0x17, 0x2A));
}

TEST(InterfaceStyle, FontFamilyListAndChineseUi)
{
    // With no primary family the chain starts at Leelawadee UI; a given primary is put in front of
    // the same six families.
    EXPECT_EQ(Style::uiFontFamilies(QString()).first(), QStringLiteral("Leelawadee UI"));
    EXPECT_EQ(Style::uiFontFamilies(QStringLiteral("Manrope")),
              QStringList({"Manrope", "Leelawadee UI", "Tahoma", "Microsoft YaHei UI", "Microsoft YaHei",
                           "Noto Sans SC", "DengXian"}));
    EXPECT_TRUE(Style::isChineseUi(StreamingPreferences::LANG_ZH_CN));
    EXPECT_TRUE(Style::isChineseUi(StreamingPreferences::LANG_ZH_TW));
    EXPECT_FALSE(Style::isChineseUi(StreamingPreferences::LANG_JA));
    // Setting the default locale to C shows that LANG_AUTO follows the system locale, not the
    // default one.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(Style::isChineseUi(StreamingPreferences::LANG_AUTO), QLocale::system().language() == QLocale::Chinese);
}

TEST(InterfaceStyle, FontChoiceFromInstalledFamilies)
{
    // A made-up family at 11 points, so a result that keeps the system font is recognisable.
    QFont systemFont(QStringLiteral("SystemSans"), 11);
    struct Case {
        QStringList installed;
        StreamingPreferences::Language language;
        bool manrope;
        QString family; // first family of the resulting font
        int pointSize;
        QString primary;
        QStringList han;
        QStringList thai;
    } cases[] = {
        // Only DengXian installed: the Chinese interface uses it at 9 points.
        {{"DengXian", "Manrope"}, StreamingPreferences::LANG_ZH_TW, false, "DengXian", 9, "DengXian", {}, {}},
        // No CJK candidate and no Segoe UI: the system font stays as it is.
        {{"Manrope"}, StreamingPreferences::LANG_ZH_CN, false, "SystemSans", 11, "Segoe UI", {}, {}},
        {{"Segoe UI"}, StreamingPreferences::LANG_EN, false, "Segoe UI", 9, "Segoe UI", {}, {}},
        // With Manrope loaded the font carries the whole chain and fallbacks
        // hold only installed candidates, in candidate order.
        {{"DengXian", "Tahoma", "Noto Sans SC", "Manrope"},
         StreamingPreferences::LANG_EN,
         true,
         "Manrope",
         11,
         "Segoe UI",
         {"Noto Sans SC", "DengXian"},
         {"Tahoma"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.installed.join(',').toStdString());
        FontChoice choice = Style::chooseInterfaceFont(systemFont, c.installed, c.language, c.manrope);
        // Reads the first entry of families() and falls back to family() when that list is empty.
        EXPECT_EQ(choice.font.families().value(0, choice.font.family()), c.family);
        // In these cases 9 points comes with DengXian or Segoe UI as the font, and 11 is the
        // system size, kept unchanged or carried with Manrope.
        EXPECT_EQ(choice.font.pointSize(), c.pointSize);
        // Segoe UI is the primary family in every case but the DengXian one, even where Segoe UI
        // is not installed.
        EXPECT_EQ(choice.primaryFamily, c.primary);
        // In the Manrope case the installed list has DengXian first, yet the Han fallbacks are
        // Noto Sans SC then DengXian: the order of the candidate chain.
        EXPECT_EQ(choice.hanFallbacks, c.han);
        EXPECT_EQ(choice.thaiFallbacks, c.thai);
    }
    // The Manrope chain ends with the system font's family and uses the sans-serif style hint.
    FontChoice chain = Style::chooseInterfaceFont(systemFont, {"Manrope"}, StreamingPreferences::LANG_EN, true);
    EXPECT_EQ(chain.font.families().last(), QStringLiteral("SystemSans"));
    EXPECT_EQ(chain.font.styleHint(), QFont::SansSerif);
}

TEST(InterfaceStyle, OtherScriptsFallBackToInstalledFamilies)
{
    // After the candidates, the installed faces of the translations' scripts,
    // the interface language's CJK variant first.
    const QStringList installed = {"Manrope", "Noto Sans CJK SC", "Noto Sans CJK JP", "Noto Sans Hebrew",
                                   "Noto Sans Tamil", "Noto Sans Arabic"};
    const struct {
        StreamingPreferences::Language language;
        QStringList tail;
    } cases[] = {
        {StreamingPreferences::LANG_JA,
         {"Noto Sans Hebrew", "Noto Sans Arabic", "Noto Sans Tamil", "Noto Sans CJK JP", "Noto Sans CJK SC"}},
        {StreamingPreferences::LANG_HE,
         {"Noto Sans Hebrew", "Noto Sans Arabic", "Noto Sans Tamil", "Noto Sans CJK SC", "Noto Sans CJK JP"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const QStringList families =
            Style::chooseInterfaceFont(QFont(QStringLiteral("SystemSans")), installed, c.language, true)
                .font.families();
        // The first seven families are the whole Manrope chain, although most of them are not
        // installed.
        EXPECT_EQ(families.mid(0, 7), Style::uiFontFamilies(QStringLiteral("Manrope")));
        // Hebrew, Arabic and Tamil keep this order though Tamil is installed before Arabic; for
        // Japanese the JP face precedes SC, for Hebrew SC comes first, and the system family is
        // last.
        EXPECT_EQ(families.mid(7), c.tail + QStringList{"SystemSans"});
    }
}

TEST(InterfaceStyle, BundledFontsBecomeTheApplicationFont)
{
    // Needs the QGuiApplication made in main, since it changes the font database and the
    // application font.
    Style::applyInterfaceFonts(StreamingPreferences::LANG_EN);
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Manrope")));
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("DM Mono")));
    EXPECT_EQ(QGuiApplication::font().families().value(0), QStringLiteral("Manrope"));
}

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, so the tests run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
