// SPDX-License-Identifier: MIT
// The program on a machine without Liberation Sans (ctest points fontconfig at
// a configuration with only DejaVu): the captions may not fit then, but the
// windows open, paint and close.
#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <memory>

#include "caption_fits.h"
#include "ui/main/qt/frmMain.h"

using namespace grinmark;

// Runs the main window and its Help dialogs with DejaVu Sans standing in for the missing font. The
// first test proves that the font setup is in force, without which the second would show nothing
// new. The second searches for a smiley, opens the dialogs, paints every window into a pixmap and
// closes the main window, expecting the dialogs to go with it.
class TestWithoutLiberation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void liberationIsHidden()
    {
        QVERIFY(!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
        QVERIFY(QFontDatabase::families().contains(QStringLiteral("DejaVu Sans")));
    }

    void windowsOpenPaintAndClose()
    {
        auto window = std::make_unique<frmMain>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* find = window->findChild<QLineEdit*>(QStringLiteral("txtFind"));
        QVERIFY(find);
        QCOMPARE(FontInUse(find), QStringLiteral("DejaVu Sans"));
        QTest::keyClicks(find, QStringLiteral(":-)"));
        // Return starts the search, and the list must have rows straight afterwards.
        QTest::keyClick(find, Qt::Key_Return);
        QVERIFY(window->findChild<QListView*>(QStringLiteral("lstSmileys"))->model()->rowCount() >
                0);

        auto* help = window->findChild<QMenu*>(QStringLiteral("mnuHelp"));
        QVERIFY(help);
        // Both dialogs are counted after this loop, so triggering an action must return while its
        // dialog is still open.
        for (QAction* action : help->actions())
            action->trigger();
        // A dialog may delete itself when closed; its QPointer then turns null, which the last
        // loop accepts as closed.
        QList<QPointer<QDialog>> dialogs;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                dialogs << d;
        QCOMPARE(dialogs.size(), 2);
        for (QDialog* d : dialogs) {
            QVERIFY(QTest::qWaitForWindowExposed(d));
            QVERIFY(!d->grab().isNull());
        }
        QVERIFY(!window->grab().isNull());

        window->close();
        for (const QPointer<QDialog>& d : dialogs)
            QTRY_VERIFY(!d || !d->isVisible());
    }
};

QTEST_MAIN(TestWithoutLiberation)
#include "test_without_liberation.moc"
