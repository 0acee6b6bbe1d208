// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the user can meet is marked for translation: lupdate, run over the sources,
// lists each one. Run by e2e/translatable_texts.sh, which gives the list (TINTAVEL_TS).
#include "form1.h"
#include "language.h"
#include "messages.h"
#include "qt_test_support.h"
#include "standard_values.h"
#include "tables.h"

#include <QAbstractButton>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

using namespace tintavel;

class TranslationTest : public QObject {
    Q_OBJECT

    QSet<QString> sources;

    void expectListed(const QString& text, const QString& where)
    {
        // Digits and empty captions are no language.
        static const QRegularExpression noWords(QStringLiteral("^[0-9]*$"));
        if (noWords.match(text).hasMatch())
            return;
        QVERIFY2(sources.contains(text),
                 qPrintable(QStringLiteral("%1: \"%2\" is not marked").arg(where, text)));
    }

private slots:
    void initTestCase()
    {
        QFile ts(qEnvironmentVariable("TINTAVEL_TS"));
        QVERIFY2(ts.open(QIODevice::ReadOnly), "set TINTAVEL_TS to lupdate's list");
        QXmlStreamReader xml(&ts);
        while (xml.readNextStartElement() || !xml.atEnd()) {
            if (xml.isStartElement() && xml.name() == QLatin1String("source"))
                sources.insert(xml.readElementText());
            else
                xml.readNext();
        }
        QVERIFY2(sources.size() > 50, "lupdate found too few texts");
    }

    // What the window shows: its caption, every label, button and option, the memo.
    void windowTexts()
    {
        TForm1 form(Shell{});
        expectListed(form.windowTitle(), QStringLiteral("caption"));
        for (QLabel* label : form.findChildren<QLabel*>())
            expectListed(label->text(), label->objectName());
        for (QAbstractButton* button : form.findChildren<QAbstractButton*>())
            expectListed(button->text(), button->objectName());
        expectListed(form.memo()->toPlainText(), QStringLiteral("mmo1"));
        for (QLineEdit* edit : form.findChildren<QLineEdit*>())
            expectListed(edit->placeholderText(), edit->objectName());
        for (QWidget* widget : form.findChildren<QWidget*>())
            if (!widget->accessibleName().contains(QLatin1Char(':')))
                expectListed(widget->accessibleName(), widget->objectName());
    }

    // What the core writes: its boxes, the result units and the standard-value line.
    void coreTexts()
    {
        for (const Message& message : {ZeroOnFirstBand, RestartFailed}) {
            expectListed(translated(message.caption), QStringLiteral("box caption"));
            expectListed(translated(message.text), QStringLiteral("box text"));
        }
        for (const MultiplierOption& option : MultiplierOptions) {
            expectListed(translated(option.suffix), QStringLiteral("suffix"));
            expectListed(translated(option.factorText), QStringLiteral("factor"));
        }
        for (const char* digits : {"100", "475", "470"})
            expectListed(shown(standardValueText(digits)), QStringLiteral("standard-value line"));
        expectListed(QStringLiteral("Valeur hors séries : %1 ou %2 ?"), QStringLiteral("line"));
    }
};

TINTAVEL_WIDGET_TEST_MAIN(TranslationTest)
#include "translation_test.moc"
