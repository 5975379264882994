/*
 * A QTranslator that checks in loadCatalogue whether the catalogue declares a right-to-left
 * layout. If it does, every non-empty translation goes through directedText. That leaves texts
 * with no right-to-left letters alone, marks each placeholder left to right, and marks the whole
 * text right to left.
 */
#include "settings/directedtranslator.h"

#include <QRegularExpression>

namespace {

const QChar kRightToLeftMark(0x200F);
const QChar kLeftToRightMark(0x200E);

bool holdsRightToLeftLetters(const QString& text)
{
    for (const QChar character : text) {
        const QChar::Direction direction = character.direction();
        if (direction == QChar::DirR || direction == QChar::DirAL) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool DirectedTranslator::loadCatalogue(const QString& fileName)
{
    if (!load(fileName)) {
        return false;
    }
    // The catalogue's translation of QT_LAYOUT_DIRECTION sets the flag; a catalogue without that
    // entry stays left to right.
    m_RightToLeft =
        QTranslator::translate("QGuiApplication", "QT_LAYOUT_DIRECTION") == QLatin1String("RTL");
    return true;
}

QString DirectedTranslator::translate(const char* context, const char* sourceText,
                                      const char* disambiguation, int n) const
{
    const QString translation = QTranslator::translate(context, sourceText, disambiguation, n);
    if (!m_RightToLeft || translation.isEmpty()) {
        return translation;
    }
    return directedText(translation);
}

QString DirectedTranslator::directedText(const QString& translation)
{
    // A text without right-to-left letters ("H.264", "%1 ms") reads left to
    // right in any interface and stays as it is.
    if (!holdsRightToLeftLetters(translation)) {
        return translation;
    }
    // Matches %n, and %1 to %99 with an optional L, so "%L1 Mbps" gets the mark just before "%L1".
    static const QRegularExpression placeholder(QStringLiteral("(%(?:n|L?[1-9][0-9]?))"));
    QString directed = translation;
    directed.replace(placeholder, QString(kLeftToRightMark) + QStringLiteral("\\1"));
    // A text that already starts with the mark gets no second one.
    if (!directed.startsWith(kRightToLeftMark)) {
        directed.prepend(kRightToLeftMark);
    }
    return directed;
}
