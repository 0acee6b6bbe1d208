// The memo's stand-in: it must look exactly like the editor it becomes, and become it
// whenever the editor is needed.
#include "form1.h"
#include "layout.h"
#include "memo.h"
#include "qt_test_support.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

using namespace tintavel;

namespace {

QString instructions()
{
    for (const ControlRow& row : formLayout())
        if (row.name == "mmo1")
            return QString::fromUtf8(row.text.data(), qsizetype(row.text.size()));
    return {};
}

QFont sans(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Where the pictures first differ, for the failure message.
QByteArray firstDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first at %1,%2: %3 vs %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16)
                    .toLatin1();
    return {};
}

// A window with a button that takes the first focus and, after it, a stand-in set up as
// the window's memo.
struct MemoWindow {
    QWidget window;
    QPushButton* before = new QPushButton(QStringLiteral("avant"), &window);
    MemoStandIn* standIn = new MemoStandIn(instructions(), &window);

    MemoWindow()
    {
        window.resize(400, 200);
        before->setGeometry(0, 150, 80, 30);
        standIn->setObjectName(QStringLiteral("mmo1"));
        standIn->setAccessibleName(QStringLiteral("Mode d'emploi"));
        standIn->setFont(sans(11, true));
        standIn->setGeometry(20, 10, 326, 86);
    }
};

// A shell that never resets anything.
Shell idleShell()
{
    Shell shell;
    shell.launch = [](const QString&) { return false; };
    shell.terminate = [] {};
    return shell;
}

} // namespace

class MemoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        new tintavel::testing::ModalWatchdog(this);
        qRegisterMetaType<QPlainTextEdit*>();
    }

    // The stand-in and a set-up editor of the same size and font, drawn side by side.
    void paintsAsTheEditor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QFont>("font");
        QTest::addColumn<QSize>("size");

        QTest::newRow("the instructions") << instructions() << sans(11, true) << QSize(326, 86);
        QTest::newRow("taller than the box") << instructions() << sans(11, true) << QSize(326, 40);
        QTest::newRow("wider box") << instructions() << sans(11, true) << QSize(500, 120);
        QTest::newRow("narrow: words wrap") << instructions() << sans(11, true) << QSize(120, 200);
        QTest::newRow("a word longer than a line")
            << QStringLiteral("Anticonstitutionnellement") << sans(14, false) << QSize(80, 60);
        QTest::newRow("large type") << instructions() << sans(20, false) << QSize(326, 86);
        QTest::newRow("small type") << instructions() << sans(8, false) << QSize(326, 86);
        QTest::newRow("empty") << QString() << sans(11, true) << QSize(326, 86);
        QTest::newRow("blank paragraphs")
            << QStringLiteral("\n\nMilieu\n\n") << sans(11, true) << QSize(326, 86);
        QTest::newRow("accents and symbols")
            << QStringLiteral("Tolérance ±1 %, 100 ppm/°C — « été »") << sans(11, true)
            << QSize(326, 86);
        QTest::newRow("spaces at the ends")
            << QStringLiteral("  deux espaces  \nfin ") << sans(11, true) << QSize(326, 86);
    }

    void paintsAsTheEditor()
    {
        QFETCH(QString, text);
        QFETCH(QFont, font);
        QFETCH(QSize, size);

        QWidget window;
        auto* standIn = new MemoStandIn(text, &window);
        standIn->setFont(font);
        standIn->setGeometry(QRect(QPoint(0, 0), size));
        auto* editor = new QPlainTextEdit(&window);
        setUpMemo(*editor, text, font);
        editor->setGeometry(QRect(QPoint(size.width() + 10, 0), size));
        window.resize(2 * size.width() + 20, size.height());

        const QImage painted = standIn->grab().toImage();
        const QImage expected = editor->grab().toImage();
        QVERIFY2(painted == expected, firstDifference(painted, expected).constData());
    }

    // Shown in a window, it gives way to the editor after its first paint, and the editor
    // takes its name, place, font, screen-reader name, stacking and keyboard position.
    void becomesTheEditorAfterItsFirstPaint()
    {
        MemoWindow memo;
        QWidget& window = memo.window;
        QPushButton* before = memo.before;
        MemoStandIn* standIn = memo.standIn;
        auto* after = new QPushButton(QStringLiteral("après"), &window);
        after->setGeometry(100, 150, 80, 30);
        auto* cover = new QWidget(&window); // overlaps the memo's right edge
        cover->setGeometry(330, 0, 40, 40);
        QWidget::setTabOrder(before, standIn);
        QWidget::setTabOrder(standIn, after);
        QSignalSpy replaced(standIn, &MemoStandIn::replaced);

        const QImage firstFrame = window.grab().toImage();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(replaced.size(), 1);
        QTRY_VERIFY(window.findChildren<MemoStandIn*>().isEmpty());

        auto* editor = window.findChild<QPlainTextEdit*>(QStringLiteral("mmo1"));
        QVERIFY(editor);
        QCOMPARE(replaced.at(0).at(0).value<QPlainTextEdit*>(), editor);
        QCOMPARE(editor->toPlainText(), instructions());
        QCOMPARE(editor->geometry(), QRect(20, 10, 326, 86));
        QCOMPARE(editor->font(), sans(11, true));
        QCOMPARE(editor->accessibleName(), QStringLiteral("Mode d'emploi"));
        QVERIFY(editor->isVisible());
        const QImage settled = window.grab().toImage();
        QVERIFY2(settled == firstFrame, firstDifference(settled, firstFrame).constData());
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QTRY_VERIFY(editor->hasFocus());
        QTest::keyClick(editor, Qt::Key_Tab);
        QTRY_VERIFY(after->hasFocus());
        const QObjectList& order = window.children();
        QVERIFY(order.indexOf(editor) < order.indexOf(cover));
        QVERIFY(order.indexOf(before) < order.indexOf(editor));
    }

    // A stand-in that never gets painted (here: placed outside its window, as one in a
    // window that opens minimised) still gives way to the editor, a moment later.
    void becomesTheEditorUnpainted()
    {
        MemoWindow memo;
        QWidget& window = memo.window;
        MemoStandIn* standIn = memo.standIn;
        standIn->setGeometry(1000, 10, 326, 86);
        QSignalSpy replaced(standIn, &MemoStandIn::replaced);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        QCOMPARE(replaced.size(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(replaced.size(), 1, 2000);
        QVERIFY(window.findChild<QPlainTextEdit*>(QStringLiteral("mmo1")));
    }

    // Reached by keyboard or mouse before its first paint, it becomes the editor at once
    // and hands over the focus (and, for a click, the cursor where the click was).
    void reachedBeforeItsFirstPaint_data()
    {
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Tab") << false;
        QTest::newRow("click on the second line") << true;
    }

    void reachedBeforeItsFirstPaint()
    {
        QFETCH(bool, byMouse);
        MemoWindow memo;
        QWidget& window = memo.window;
        QPushButton* before = memo.before;
        MemoStandIn* standIn = memo.standIn;
        standIn->hide(); // no paint yet
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QVERIFY(window.findChildren<MemoStandIn*>().contains(standIn));

        standIn->show();
        if (byMouse) {
            // The second line's middle: one margin, a line down and half a line more.
            const int y =
                standIn->contentsRect().top() + 1 + QFontMetrics(standIn->font()).height() * 3 / 2;
            QTest::mouseClick(standIn, Qt::LeftButton, {}, QPoint(standIn->width() / 2, y));
        } else {
            QTest::keyClick(before, Qt::Key_Tab);
        }
        auto* editor = window.findChild<QPlainTextEdit*>(QStringLiteral("mmo1"));
        QVERIFY(editor);
        QTRY_VERIFY(editor->hasFocus());
        QCOMPARE(editor->textCursor().block().blockNumber(), byMouse ? 1 : 0);
        if (byMouse)
            QVERIFY(editor->textCursor().positionInBlock() > 0);
    }

    // Opening the window gives the keyboard to the first band button, not to the memo,
    // and the memo becomes an editor of its own accord.
    void windowOpensWithTheFirstBandFocused()
    {
        TForm1 form(idleShell());
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Button1"));
        QTRY_VERIFY(form.findChild<QPlainTextEdit*>(QStringLiteral("mmo1")));
        QVERIFY(!form.memo()->hasFocus());
    }

    // The window's own memo, asked for before any paint.
    void windowBuildsItsMemoOnRequest()
    {
        TForm1 form(idleShell());
        QVERIFY(form.findChildren<QPlainTextEdit*>().isEmpty());
        QPlainTextEdit* memo = form.memo();
        QVERIFY(memo);
        QCOMPARE(form.memo(), memo);
        QCOMPARE(form.findChild<QPlainTextEdit*>(QStringLiteral("mmo1")), memo);
        QCOMPARE(memo->toPlainText(), instructions());
        QCOMPARE(memo->accessibleName(), QStringLiteral("Mode d'emploi"));
    }
};

QTEST_MAIN(MemoTest)
#include "memo_test.moc"
