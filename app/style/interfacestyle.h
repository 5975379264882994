// The Quick Controls style, the dark palette and the interface fonts, chosen
// once at start-up before the QML engine exists.
#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>

#include "settings/streamingpreferences.h"

namespace Style {

// True when the Qt installation carries the Quick Controls style `name`.
bool isQuickControlsStyleAvailable(const QString& name);

// Material, dark; the accent, variant and primary colour only where the user
// has not set them in the environment.
void applyMaterialStyleEnvironment();

// The style: the preferred style with its dark palette where Qt has it,
// else Material (which brings its own colours).
void applyInterfaceStyle();

// The fixed dark palette applied with the preferred style.
QPalette darkPalette(QPalette base);

QStringList installedCjkFontFamilies();
QStringList installedThaiFontFamilies();

// The families of the translations' other scripts (Hebrew, Arabic, Devanagari,
// Tamil, Thai, CJK with the language's own variant first), tried after the
// candidates above where they are installed.
QStringList otherScriptFontFamilies(StreamingPreferences::Language language);

bool isChineseUi(StreamingPreferences::Language language);

// The primary family (when not empty), then the Thai and the CJK candidates:
// also used by the overlay windows so their text falls back the same way.
QStringList uiFontFamilies(const QString& primaryFamily);

// What the font set-up decides, from the families installed on the machine.
struct FontChoice
{
    QFont font;
    QStringList hanFallbacks;   // installed CJK candidates, in candidate order
    QStringList thaiFallbacks;  // installed Thai candidates, in candidate order
    QString primaryFamily;
    bool primaryInstalled = false;
};

FontChoice chooseInterfaceFont(QFont current, const QStringList& installedFamilies,
                               StreamingPreferences::Language language, bool manropeLoaded);

// Adds the bundled fonts to the font database, once, from any thread; true
// when the interface's own family is among them.
bool registerBundledFonts();

// Loads the bundled fonts and makes the chosen font the application font.
void applyInterfaceFonts(StreamingPreferences::Language language);

}  // namespace Style
