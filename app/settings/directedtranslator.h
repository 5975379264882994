// A translator for the interface's catalogues that keeps each translated
// text in the interface's own direction. A right-to-left catalogue's text
// that begins with a Latin word (a product name, "HDR") would otherwise be
// laid out as a left-to-right paragraph: aligned left, its full stop after
// the name. Such a text gets a right-to-left mark in front. A number put in
// for a placeholder keeps to the Latin unit after it ("5 Mbps", not
// "Mbps 5") by a left-to-right mark before the placeholder.
#pragma once

#include <QTranslator>

class DirectedTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    // Loads the catalogue and reads its layout direction.
    bool loadCatalogue(const QString& fileName);

    bool isRightToLeft() const { return m_RightToLeft; }

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;

    // The text as a right-to-left catalogue shows it (see above); exposed
    // for tests.
    static QString directedText(const QString& translation);

private:
    bool m_RightToLeft = false;
};
