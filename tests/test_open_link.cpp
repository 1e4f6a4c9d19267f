// SPDX-License-Identifier: MIT
// OpenLink on Linux, with a stand-in xdg-open first on PATH.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "qt_u16.h"
#include "ui/common/qt/link_label.h"
#include "ui/dialogs/maker.h"
#include "ui/dialogs/qt/dialog_openers.h"
#include "ui/dialogs/qt/frmAbout.h"
#include "ui/dialogs/qt/open_link.h"
#include "visible_windows.h"

using namespace grinmark;

namespace {

// Puts the stand-in first on PATH and runs the test from a directory of its own,
// so the working directory it reports can only be the program's current one.
class StandInXdgOpen {
public:
    // Copies the script in under the name xdg-open and gives it the owner's execute right, without
    // which a PATH search would pass it over. False from any step means the test must stop. A
    // failed copy or permission change leaves PATH and the working directory as they were.
    bool install()
    {
        const QString opener = bin_.filePath(QStringLiteral("xdg-open"));
        if (!QFile::copy(QFINDTESTDATA("fake_xdg_open.sh"), opener) ||
            !QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return false;
        // The old PATH is kept behind the new entry, so other programs can still be found.
        qputenv("PATH", QFile::encodeName(bin_.path()) + ':' + savedPath_);
        return QDir::setCurrent(work_.path());
    }

    // This body runs before the members are destroyed, so the process has left work_ and PATH no
    // longer names bin_ when the two directories are deleted.
    ~StandInXdgOpen()
    {
        qputenv("PATH", savedPath_);
        QDir::setCurrent(savedDir_);
    }

    // Symbolic links are resolved, so a temporary directory reached through one is given by its
    // real path.
    QString workDir() const { return QFileInfo(work_.path()).canonicalFilePath(); }

    // Opening for writing creates the file and nothing is written to it: its presence beside the
    // script is the signal.
    void release() const
    {
        QFile file(bin_.filePath(QStringLiteral("release")));
        (void)file.open(QIODevice::WriteOnly);
    }

    // Tests poll this before they read request() or streams().
    bool finished() const { return QFile::exists(bin_.filePath(QStringLiteral("outcome"))); }

    QByteArray outcome() const { return read(QStringLiteral("outcome")).trimmed(); }

    // Where the opener's standard input, output and error led.
    QStringList streams() const
    {
        // Skipping empty parts drops the piece after a closing line end: "a\nb\nc\n" gives three
        // entries, not four.
        return QString::fromUtf8(read(QStringLiteral("streams"))).split('\n', Qt::SkipEmptyParts);
    }

    // The working directory, the number of arguments, then each argument.
    QStringList request() const
    {
        QStringList fields;
        for (const QByteArray& field : read(QStringLiteral("request")).split('\0'))
            fields << QString::fromUtf8(field);
        // Each field ends in a zero byte, so "dir\0" "1\0" "link\0" splits into four pieces, the
        // last one empty. A missing file splits into one empty piece, which leaves an empty list
        // here.
        fields.removeLast();
        return fields;
    }

private:
    // A file that cannot be opened reads the same as an empty one.
    QByteArray read(const QString& name) const
    {
        QFile file(bin_.filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Holds the script and the files exchanged with it: release, outcome, request and streams.
    QTemporaryDir bin_;
    QTemporaryDir work_;
    // Read when the object is built, thus before install() changes PATH.
    QByteArray savedPath_ = qgetenv("PATH");
    QString savedDir_ = QDir::currentPath();
};

}  // namespace

class TestOpenLink : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void handsTheLinkToXdgOpen_data()
    {
        QTest::addColumn<QString>("link");
        QTest::newRow("site") << Q(MAKER_WEB_ADDRESS);
        QTest::newRow("mail") << Q(MAIL_LINK);
    }
    void handsTheLinkToXdgOpen()
    {
        QFETCH(QString, link);
        StandInXdgOpen xdgOpen;
        QVERIFY(xdgOpen.install());

        OpenLink(0, link.toStdU16String());
        // Released only once OpenLink has returned: a caller that waited for
        // the opener to finish would find it gave up waiting.
        xdgOpen.release();
        QTRY_VERIFY(xdgOpen.finished());
        QCOMPARE(xdgOpen.outcome(), QByteArray("released"));

        const QStringList request = xdgOpen.request();
        // Directory, count and one argument: the link arrives whole, with nothing added. The size
        // is checked first because indexing past the end is not allowed.
        QCOMPARE(request.size(), 3);
        QCOMPARE(request[0], xdgOpen.workDir());
        QCOMPARE(request[1], QStringLiteral("1"));
        QCOMPARE(request[2], link);
        const QString null = QStringLiteral("/dev/null");
        QCOMPARE(xdgOpen.streams(), QStringList({null, null, null}));
    }

    // What the opener prints goes nowhere: this program, run as a child with its
    // output and error in files, opens a link, and the files stay empty.
    void openerPrintsNothingIntoOurOutput()
    {
        StandInXdgOpen xdgOpen;
        QVERIFY(xdgOpen.install());
        QTemporaryDir streams;
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("GRINMARK_OPEN_LINK_CHILD"), Q(MAIL_LINK));
        child.setProcessEnvironment(environment);
        child.setStandardOutputFile(streams.filePath(QStringLiteral("out")));
        child.setStandardErrorFile(streams.filePath(QStringLiteral("err")));
        // No arguments are passed: the variable set above sends main() down its child branch
        // instead of running the tests again.
        child.start(QCoreApplication::applicationFilePath(), {});
        // The opener has not been released yet, so the child has to exit without waiting for that.
        QVERIFY(child.waitForFinished(10000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        xdgOpen.release();
        QTRY_VERIFY(xdgOpen.finished());
        // value(2) gives an empty string if fields are missing, so a short request fails the
        // comparison instead of indexing out of range.
        QCOMPARE(xdgOpen.request().value(2), Q(MAIL_LINK));
        for (const char* name : {"out", "err"}) {
            QFile file(streams.filePath(QString::fromLatin1(name)));
            // Opening has to succeed, or a file that was never created would pass for an empty
            // one.
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), QByteArray());
        }
    }

    // Goes through the real dialog and a mouse click instead of calling OpenLink directly, and
    // checks that the dialog stays open afterwards.
    void dialogLinksGoToXdgOpen()
    {
        StandInXdgOpen xdgOpen;
        QVERIFY(xdgOpen.install());
        QWidget owner;
        owner.show();
        DialogOpeners openers;
        frmAbout* about = openers.OpenAboutDialog(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(about));

        QTest::mouseClick(about->findChild<LinkLabel*>(QStringLiteral("lblEMail")), Qt::LeftButton);
        xdgOpen.release();
        QTRY_VERIFY(xdgOpen.finished());
        const QStringList request = xdgOpen.request();
        QCOMPARE(request.size(), 3);
        QCOMPARE(request[0], xdgOpen.workDir());
        QCOMPARE(request[2], Q(MAIL_LINK));
        QVERIFY(about->isVisible());
    }

    void noOpenerIsSilent()
    {
        QTemporaryDir emptyBin;
        const QByteArray savedPath = qgetenv("PATH");
        // QVERIFY leaves the function on failure; the guard restores PATH on that way out too, so
        // later tests do not run with the empty one.
        const auto restorePath = qScopeGuard([&] { qputenv("PATH", savedPath); });
        qputenv("PATH", QFile::encodeName(emptyBin.path()));
        QWidget owner;
        owner.show();
        DialogOpeners openers;
        frmAbout* about = openers.OpenAboutDialog(&owner);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        // Taken once the dialog is on screen, so the owner and the dialog belong to both sets and
        // a difference means a window came or went.
        const auto windowsBefore = VisibleWindows();

        QTest::mouseClick(about->findChild<LinkLabel*>(QStringLiteral("lblWWW")), Qt::LeftButton);
        QTest::mouseClick(about->findChild<LinkLabel*>(QStringLiteral("lblEMail")), Qt::LeftButton);

        QVERIFY(about->isVisible());
        QVERIFY(VisibleWindows() == windowsBefore);
        QVERIFY(!QApplication::activeModalWidget());
    }
};

int main(int argc, char** argv)
{
    // The child of openerPrintsNothingIntoOurOutput: opens one link, says
    // nothing of its own and leaves.
    if (const QString link = qEnvironmentVariable("GRINMARK_OPEN_LINK_CHILD"); !link.isEmpty()) {
        // No window is shown in this branch, so the core application object is enough.
        QCoreApplication app(argc, argv);
        OpenLink(0, link.toStdU16String());
        return 0;
    }
    QApplication app(argc, argv);
    TestOpenLink test;
    // QTEST_MAIN would do this by itself; with a main() written out it is needed for QFINDTESTDATA
    // in install() to find the script beside this source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_open_link.moc"
