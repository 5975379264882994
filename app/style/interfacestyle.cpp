/*
 * Picks the Quick Controls style, a dark palette and the application font at start-up.
 * applyInterfaceStyle uses the FluentWinUI3 style when Qt 6.8 or later ships it, pairing it with
 * darkPalette and a dark colour-scheme hint; otherwise it sets Material through environment
 * variables. applyInterfaceFonts registers the bundled fonts once and asks chooseInterfaceFont for
 * a font built from the installed families and the interface language. It then installs per-script
 * fallbacks where Qt supports them and sets the application font. chooseInterfaceFont gets the
 * installed families as a parameter instead of reading the font database, so it can be fed any
 * family list.
 */
#include "style/interfacestyle.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQuickStyle>
#include <QStyleHints>

#include <SDL_log.h>

namespace Style {

namespace {

// Resource paths. registerBundledFonts reports success only when a file under the Manrope- prefix
// loads; a failure of the mono face is only logged.
const char* const kBundledFonts[] = {
    ":/res/fonts/Manrope-Regular.ttf",
    ":/res/fonts/Manrope-SemiBold.ttf",
    ":/res/fonts/Manrope-ExtraBold.ttf",
    ":/res/fonts/DMMono-Regular.ttf",
};

// Used only when it is installed; for a Chinese interface an installed CJK candidate replaces it.
const QString kDefaultPrimaryFamily = QStringLiteral("Segoe UI");
// Applied together with the primary family, and only when that family is installed.
constexpr int kDefaultPointSize = 9;

// Keeps candidate order, not installed order, and matches names exactly and case-sensitively:
// candidates {A, B, C} with installed {C, A} give {A, C}. No candidates, or none installed, gives
// an empty list.
QStringList installedCandidates(const QStringList& candidates, const QStringList& installed)
{
    QStringList result;
    for (const QString& family : candidates) {
        if (installed.contains(family, Qt::CaseSensitive)) {
            result << family;
        }
    }
    return result;
}

// Leaves any value the user already exported untouched, so these calls only supply defaults.
void setEnvironmentIfUnset(const char* name, const QByteArray& value)
{
    if (!qEnvironmentVariableIsSet(name)) {
        qputenv(name, value);
    }
}

}  // namespace

// Checks only that <QML imports path>/QtQuick/Controls/<name>/qmldir exists, not that the style
// actually loads.
bool isQuickControlsStyleAvailable(const QString& name)
{
    const QString qmldir = QLibraryInfo::path(QLibraryInfo::QmlImportsPath) +
                           QStringLiteral("/QtQuick/Controls/") + name + QStringLiteral("/qmldir");
    return QFile::exists(qmldir);
}

// The theme is written unconditionally, so an exported theme value is overwritten and the
// interface is always dark; only the accent, variant and primary defer to the environment.
void applyMaterialStyleEnvironment()
{
    QQuickStyle::setStyle(QStringLiteral("Material"));
    qputenv("QT_QUICK_CONTROLS_MATERIAL_THEME", "Dark");
    setEnvironmentIfUnset("QT_QUICK_CONTROLS_MATERIAL_ACCENT", "Purple");
    setEnvironmentIfUnset("QT_QUICK_CONTROLS_MATERIAL_VARIANT", "Dense");
    setEnvironmentIfUnset("QT_QUICK_CONTROLS_MATERIAL_PRIMARY", "#3F51B5");
}

// Works on the copy passed by value and returns it. Every listed role is set for all colour groups
// first, and only then are the three disabled text roles muted; reversing the order would let the
// All loop overwrite them. The Accent role exists only from Qt 6.6, hence the guard.
QPalette darkPalette(QPalette palette)
{
    const QColor background(15, 23, 42);
    const QColor surface(30, 41, 59);
    const QColor raised(51, 65, 85);
    const QColor foreground(241, 245, 249);
    const QColor muted(148, 163, 184);
    const QColor accent(57, 197, 187);

    const std::pair<QPalette::ColorRole, QColor> roles[] = {
        {QPalette::Window, background},
        {QPalette::WindowText, foreground},
        {QPalette::Base, surface},
        {QPalette::AlternateBase, raised},
        {QPalette::Text, foreground},
        {QPalette::Button, surface},
        {QPalette::ButtonText, foreground},
        {QPalette::BrightText, foreground},
        {QPalette::ToolTipBase, surface},
        {QPalette::ToolTipText, foreground},
        {QPalette::PlaceholderText, muted},
        {QPalette::Mid, raised},
        {QPalette::Dark, background},
        {QPalette::Light, raised},
        {QPalette::Midlight, raised},
        {QPalette::Shadow, background},
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
        {QPalette::Accent, accent},
#endif
        {QPalette::Highlight, accent},
        {QPalette::HighlightedText, background},
        {QPalette::Link, accent},
        {QPalette::LinkVisited, accent},
    };
    for (const auto& [role, colour] : roles) {
        palette.setColor(QPalette::All, role, colour);
    }
    palette.setColor(QPalette::Disabled, QPalette::WindowText, muted);
    palette.setColor(QPalette::Disabled, QPalette::Text, muted);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, muted);
    return palette;
}

// The early return keeps the Fluent branch from also setting the Material style and environment;
// when the style is missing, or Qt is older than 6.8, Material is used.
void applyInterfaceStyle()
{
    // The preferred style and dark colour-scheme hints arrived in Qt 6.8;
    // older Qt takes the Material branch.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (isQuickControlsStyleAvailable(QStringLiteral("FluentWinUI3"))) {
        QQuickStyle::setStyle(QStringLiteral("FluentWinUI3"));
        QGuiApplication::styleHints()->setColorScheme(Qt::ColorScheme::Dark);
        QGuiApplication::setPalette(darkPalette(QGuiApplication::palette()));
        return;
    }
#endif
    applyMaterialStyleEnvironment();
}

// Returns a fixed candidate list whether or not the families are installed; callers filter it
// through installedCandidates.
QStringList installedCjkFontFamilies()
{
    return {QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft YaHei"),
            QStringLiteral("Noto Sans SC"), QStringLiteral("DengXian")};
}

// A fixed candidate list as well, filtered by the callers.
QStringList installedThaiFontFamilies()
{
    return {QStringLiteral("Leelawadee UI"), QStringLiteral("Tahoma")};
}

// Six fixed families followed by four CJK families; none of them are filtered here.
QStringList otherScriptFontFamilies(StreamingPreferences::Language language)
{
    // The CJK faces share most code points but draw some differently: the
    // language's own comes first.
    QStringList cjk = {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK TC"),
                       QStringLiteral("Noto Sans CJK JP"), QStringLiteral("Noto Sans CJK KR")};
    // Indexes into cjk: ZH_TW 1, JA 2, KO 3, anything else 0. move() lifts that entry to the front
    // and keeps the others in order, so LANG_JA gives JP, SC, TC, KR.
    const int preferred = language == StreamingPreferences::LANG_ZH_TW ? 1
                          : language == StreamingPreferences::LANG_JA  ? 2
                          : language == StreamingPreferences::LANG_KO  ? 3
                                                                       : 0;
    cjk.move(preferred, 0);
    return QStringList{QStringLiteral("Noto Sans"),        QStringLiteral("Noto Sans Hebrew"),
                       QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans Devanagari"),
                       QStringLiteral("Noto Sans Tamil"),  QStringLiteral("Noto Sans Thai")} +
           cjk;
}

// Under LANG_AUTO, any Chinese system locale counts, whether simplified or traditional.
bool isChineseUi(StreamingPreferences::Language language)
{
    if (language == StreamingPreferences::LANG_AUTO) {
        return QLocale::system().language() == QLocale::Chinese;
    }
    return language == StreamingPreferences::LANG_ZH_CN ||
           language == StreamingPreferences::LANG_ZH_TW;
}

// An empty primary family is skipped rather than added as an empty name. The Thai and CJK
// candidates are added even when they are not installed.
QStringList uiFontFamilies(const QString& primaryFamily)
{
    QStringList families;
    if (!primaryFamily.isEmpty()) {
        families << primaryFamily;
    }
    families << installedThaiFontFamilies() << installedCjkFontFamilies();
    return families;
}

// With the bundled family loaded, the family list is the bundled family, the Thai and CJK
// candidates, the installed other-script families, and finally current.family(). That last entry
// is the primary family when it is installed, otherwise the application's existing family. Without
// the bundled family, both fallback lists stay empty and the font keeps its single family.
// Example: a Chinese interface where only the second CJK candidate is installed makes that
// candidate the primary family at point size 9.
FontChoice chooseInterfaceFont(QFont current, const QStringList& installedFamilies,
                               StreamingPreferences::Language language, bool manropeLoaded)
{
    FontChoice choice;
    choice.primaryFamily = kDefaultPrimaryFamily;
    if (isChineseUi(language)) {
        const QStringList cjk = installedCandidates(installedCjkFontFamilies(), installedFamilies);
        if (!cjk.isEmpty()) {
            choice.primaryFamily = cjk.first();
        }
    }

    choice.primaryInstalled = installedFamilies.contains(choice.primaryFamily, Qt::CaseSensitive);
    if (choice.primaryInstalled) {
        current.setFamily(choice.primaryFamily);
        current.setPointSize(kDefaultPointSize);
    }

    if (manropeLoaded) {
        QStringList families = uiFontFamilies(QStringLiteral("Manrope"));
        families << installedCandidates(otherScriptFontFamilies(language), installedFamilies);
        families << current.family();
        current.setFamilies(families);
        current.setStyleHint(QFont::SansSerif, QFont::PreferDefault);
        choice.hanFallbacks = installedCandidates(installedCjkFontFamilies(), installedFamilies);
        choice.thaiFallbacks = installedCandidates(installedThaiFontFamilies(), installedFamilies);
    }
    choice.font = current;
    return choice;
}

// Whatever the first call finds is cached for the process, so a failed load is never retried.
// addApplicationFont returns a negative id on failure.
bool registerBundledFonts()
{
    // A static's initialiser runs once; a second caller waits for the first.
    static const bool manropeLoaded = [] {
        bool loaded = false;
        for (const char* path : kBundledFonts) {
            if (QFontDatabase::addApplicationFont(QString::fromLatin1(path)) < 0) {
                SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "Failed to load bundled font: %s", path);
            }
            else if (QByteArray(path).startsWith(":/res/fonts/Manrope-")) {
                loaded = true;
            }
        }
        return loaded;
    }();
    return manropeLoaded;
}

// Sets the application font even when the primary family is missing; in that case the existing
// font is kept, extended with the bundled family list when that family loaded.
void applyInterfaceFonts(StreamingPreferences::Language language)
{
    const bool manropeLoaded = registerBundledFonts();
    const FontChoice choice = chooseInterfaceFont(
        QGuiApplication::font(), QFontDatabase::families(), language, manropeLoaded);
    if (choice.primaryInstalled) {
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "Set default font to %s",
                    qPrintable(choice.primaryFamily));
    }
    else {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "%s font not found, using system default",
                    qPrintable(choice.primaryFamily));
    }

    if (manropeLoaded) {
        // Per-script fallbacks arrived in Qt 6.8; before that the font's own
        // family list (which holds the same candidates) is the fallback chain.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (!choice.hanFallbacks.isEmpty()) {
            // Empty lists are skipped so that Qt's own fallback for the script stays in place.
            QFontDatabase::setApplicationFallbackFontFamilies(QChar::Script_Han,
                                                              choice.hanFallbacks);
        }
        if (!choice.thaiFallbacks.isEmpty()) {
            QFontDatabase::setApplicationFallbackFontFamilies(QChar::Script_Thai,
                                                              choice.thaiFallbacks);
        }
#endif
        SDL_LogInfo(SDL_LOG_CATEGORY_APPLICATION, "UI font families: %s",
                    qPrintable(choice.font.families().join(QStringLiteral(", "))));
    }
    QGuiApplication::setFont(choice.font);
}

}  // namespace Style
