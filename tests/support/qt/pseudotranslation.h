// The pseudo-translation of the program's marked texts (each shows as
// "⟦" + text + "⟧"; built by python/pseudo_translation.py into the file
// CORVANTIS_PSEUDO_TRANSLATION_CATALOGUE names below the build tree: link
// pseudo_translation_catalogue), and the check a test makes of a text a
// person reads with it installed.
#pragma once

#include "testpaths.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace PseudoTranslation {

// What is left of a shown text once its marked parts and the names shown as
// they are (shownAsIs, each as a whole word) have gone: the text is fully
// translatable when no letter remains, and the result is empty then.
inline QString unmarkedRest(const QString& text, const QStringList& shownAsIs = {})
{
    static const QRegularExpression innermostMarked(QStringLiteral("\u27e6[^\u27e6\u27e7]*\u27e7"));
    QString rest = text;
    for (QString before; before != rest;) {
        before = rest;
        rest.replace(innermostMarked, QStringLiteral(" "));
    }
    for (const QString& name : shownAsIs) {
        const QRegularExpression word(QStringLiteral("(^|[^\\p{L}])") + QRegularExpression::escape(name) +
                                      QStringLiteral("(?=$|[^\\p{L}])"));
        rest.replace(word, QStringLiteral("\\1 "));
    }
    static const QRegularExpression letter(QStringLiteral("\\p{L}"));
    return rest.contains(letter) ? rest.trimmed() : QString();
}

#ifdef CORVANTIS_PSEUDO_TRANSLATION_CATALOGUE
// Installed over any other translation for the scope.
class Scoped
{
public:
    Scoped()
    {
        m_Loaded =
            m_Translator.load(QString::fromStdString(corvantisTestBuildPath(CORVANTIS_PSEUDO_TRANSLATION_CATALOGUE)));
        if (m_Loaded) {
            QCoreApplication::installTranslator(&m_Translator);
        }
    }
    ~Scoped()
    {
        if (m_Loaded) {
            QCoreApplication::removeTranslator(&m_Translator);
        }
    }
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;

    bool loaded() const { return m_Loaded; }

private:
    QTranslator m_Translator;
    bool m_Loaded = false;
};
#endif

} // namespace PseudoTranslation
