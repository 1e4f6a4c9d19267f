// SPDX-License-Identifier: MIT
// A megabyte pasted into the search box: the window stays quick, and the
// memory the paste took comes back when the box is emptied.
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <unistd.h>

#include "browse/browse.h"
#include "shown_window.h"
#include "ui/main/qt/frmMain.h"

using namespace grinmark;

namespace {

const QString MEBIBYTE(1 << 20, QChar(u'ж'));

// What the process holds in memory now, in MiB.
double ResidentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

}  // namespace

class TestLongSearchText : public QObject {
    Q_OBJECT
    std::unique_ptr<frmMain> window;
    QLineEdit* box = nullptr;

    void paste(const QString& text)
    {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }
    void empty()
    {
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Delete);
    }

private Q_SLOTS:
    void init()
    {
        window = std::make_unique<frmMain>();
        QVERIFY(test::ShowActive(*window));
        box = window->findChild<QLineEdit*>(QStringLiteral("txtFind"));
        QVERIFY(box);
        QTRY_COMPARE(QApplication::focusWidget(), box);
    }
    void cleanup()
    {
        window.reset();
        QApplication::clipboard()->clear();
    }

    // No key or description is anywhere near the limit, so the cut changes no
    // search result: the long text finds nothing, as it would have whole.
    void aPasteIsCutToTheLimitAndFindsNothing()
    {
        QCOMPARE(box->maxLength(), SEARCH_TEXT_LIMIT);
        paste(MEBIBYTE);
        QCOMPARE(box->text().size(), SEARCH_TEXT_LIMIT);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(window->rowCount(ResultList::Smileys), std::int16_t(0));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("lblCountFound"))->text(),
                 QStringLiteral("Найдено 0 смайликов"));
        // A short text is not cut.
        empty();
        paste(QStringLiteral(":-)"));
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(window->rowCount(ResultList::Smileys), std::int16_t(71));
    }

    void aKeyTypedAfterAHugePasteShowsAtOnce()
    {
        paste(MEBIBYTE);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClick(box, Qt::Key_Backspace);
        box->repaint();
        QElapsedTimer timer;
        timer.start();
        QTest::keyClick(box, Qt::Key_Z);
        box->repaint();
        const qint64 took = timer.elapsed();
        QVERIFY(box->text().endsWith(QLatin1Char('z')));
        QVERIFY2(took < 50, qPrintable(QStringLiteral("%1 ms").arg(took)));
    }

    // Paste and empty again and again: the box keeps no copy of each paste.
    void pastesLeaveNoMemoryBehind()
    {
        QApplication::clipboard()->setText(MEBIBYTE);
        const double before = ResidentMiB();
        for (int cycle = 0; cycle < 6; ++cycle) {
            QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            QCOMPARE(box->text().size(), SEARCH_TEXT_LIMIT);
            empty();
        }
        const double after = ResidentMiB();
        QVERIFY2(after - before < 4,
                 qPrintable(QStringLiteral("%1 MiB to %2 MiB").arg(before).arg(after)));
        // What kept it: an undo history of every pasted character.
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(box->text().isEmpty());
    }

    // Typing and short pastes still undo.
    void shortEditsStillUndo()
    {
        QTest::keyClicks(box, QStringLiteral("Smile"));
        paste(QStringLiteral(":-)"));
        QCOMPARE(box->text(), QStringLiteral("Smile:-)"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("Smile"));
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(box->text().isEmpty());
    }
};

QTEST_MAIN(TestLongSearchText)
#include "test_long_search_text.moc"
