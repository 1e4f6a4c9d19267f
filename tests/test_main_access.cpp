// SPDX-License-Identifier: MIT
// The main window without a mouse and with a screen reader: the left pane's
// keys, copying from the list, Enter in the menu bar, link colours on a dark
// palette and what the accessibility interfaces tell.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QToolTip>

#include "qt_u16.h"
#include "shown_window.h"
#include "ui/common/link_palette.h"
#include "ui/common/qt/link_label.h"
#include "ui/common/qt/spoken_notice.h"
#include "ui/main/copy_texts.h"
#include "ui/main/qt/found_count_notice.h"
#include "ui/main/qt/frmMain.h"
#include "ui/main/qt/left_pane.h"
#include "ui/main/qt/strip_pane.h"

using namespace grinmark;

namespace {

// QColor gives each channel as an int from 0 to 255, so the narrowing loses nothing; alpha is
// dropped. The result can be passed to Contrast and IsDarkPane.
Colour ColourOf(const QColor& c)
{
    return Colour{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
}

// The link tests judge a link's state by this palette colour rather than by its pixels: blue at
// rest, magenta when browsed, red when it belongs to the picked row.
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

}  // namespace

// Each test gets a new window from init() and loses it in cleanup(), so no search, pick or focus
// carries over. The palette and the clipboard belong to the whole application, which is why they
// are reset separately.
class TestMainAccess : public QObject {
    Q_OBJECT
    std::unique_ptr<frmMain> window;
    // Taken once, before a test has changed the application's palette, and put back around every
    // test.
    QPalette lightPalette;

    template <typename T>
    T* control(const char* name) const
    {
        return test::ControlNamed<T>(*window, name);
    }
    QAbstractItemView* smileys() const { return control<QAbstractItemView>("lstSmileys"); }
    QWidget* pane() const { return control<QWidget>("picLeftPane"); }
    LeftPaneKeyboard* paneKeys() const { return pane()->findChild<LeftPaneKeyboard*>(); }

    // A real click at (3, 6) in the link's own coordinates, so browsing goes through the same
    // events as a user's click.
    void browse(int k) { QTest::mouseClick(window->categoryLink(k), Qt::LeftButton, {}, {3, 6}); }
    // Does not scroll, so the row has to be in view already. A check that fails in a helper like
    // this leaves only the helper; the failure is recorded, but the calling test runs on.
    void pickRow(int row)
    {
        const QModelIndex index = smileys()->model()->index(row, 0);
        QTest::mouseClick(smileys()->viewport(), Qt::LeftButton, {},
                          smileys()->visualRect(index).center());
        QCOMPARE(window->selectedRow(), std::int16_t(row));
    }
    // Searches case-exactly for the emoticon alone and picks its row.
    void searchAndPick(const QString& emoticon)
    {
        // With descriptions left out and case matched, the list holds only emoticons that contain
        // the text. The keys add to whatever the box holds, so the box has to be empty beforehand.
        control<QCheckBox>("chkSearchDescrs")->setChecked(false);
        control<QCheckBox>("chkMatchCase")->setChecked(true);
        auto* find = control<QLineEdit>("txtFind");
        find->setFocus();
        QTest::keyClicks(find, emoticon);
        QTest::keyClick(find, Qt::Key_Return);
        // The search also finds longer emoticons with the text inside them, so the row is looked
        // up by its exact text. The list is filled anew by each search, and the row number cannot
        // be known in advance.
        const QModelIndexList rows = smileys()->model()->match(
            smileys()->model()->index(0, 0), Qt::DisplayRole, emoticon, 1, Qt::MatchExactly);
        QVERIFY2(!rows.isEmpty(), qPrintable(emoticon));
        pickRow(rows.first().row());
        // The click picked the row; the focus is set as well, so that the keys a test sends next
        // reach the list.
        smileys()->setFocus();
    }
    // The pane takes the focus from the keyboard, as the user reaches it.
    void tabToPane()
    {
        // The number of steps is limited so that a broken Tab order fails the check below instead
        // of looping for ever.
        for (int i = 0; i < 9 && QApplication::focusWidget() != pane(); ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), pane());
    }
    // Null both when nothing is open and when the open popup is not a menu, so tests can wait on
    // it with QTRY_VERIFY.
    QMenu* openPopup() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    void closePopups()
    {
        // Closing one popup can leave another beneath it active, so this goes on until none is
        // left.
        while (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
    }
    // Whether the pane shows dots of its text colour on the mark's outline.
    bool markShows()
    {
        // The pane is drawn into an image and then read at widget coordinates. That works only
        // while one widget unit is one image pixel.
        const QImage image = pane()->grab().toImage();
        const QRect mark = paneKeys()->markRect();
        const QColor ink = TextColour(pane());
        int dots = 0;
        // Looks along the bottom edge of the mark only. The outline is dotted, so not every pixel
        // has the text colour; a third of the width is enough, or 30 dots for a mark 90 wide.
        for (int x = mark.left(); x <= mark.right(); ++x)
            dots += QColor(image.pixel(x, mark.bottom())) == ink;
        return dots >= mark.width() / 3;
    }

private Q_SLOTS:
    void initTestCase() { lightPalette = QApplication::palette(); }
    void init()
    {
        // The palette is put back before the window is made, so the window starts with light
        // colours even after a test that failed halfway. An empty clipboard lets a test tell that
        // nothing was copied.
        QApplication::setPalette(lightPalette);
        QGuiApplication::clipboard()->clear();
        window = std::make_unique<frmMain>();
        // Key and focus checks mean something only in an active window, so the test does not start
        // without one.
        QVERIFY(test::ShowActive(*window));
    }
    void cleanup()
    {
        // Runs after a failed test too, when a menu may still be open. Popups are closed while the
        // window they belong to still exists, and the tip is hidden because copyNeedsAPick expects
        // to find none.
        closePopups();
        QToolTip::hideText();
        window.reset();
        QApplication::setPalette(lightPalette);
    }

    // The links are numbered 0 to 14. Each row gives the keys pressed, the link that should then
    // be marked and how many emoticons its category lists.
    void paneKeysBrowse_data()
    {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("marked");
        QTest::addColumn<int>("rows");
        using K = QList<int>;
        QTest::newRow("space on the first") << K{Qt::Key_Space} << 0 << 7;
        QTest::newRow("down twice") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Space} << 2 << 12;
        QTest::newRow("up stops at the top") << K{Qt::Key_Up, Qt::Key_Space} << 0 << 7;
        QTest::newRow("end") << K{Qt::Key_End, Qt::Key_Space} << 14 << 68;
        // The mark stops at both ends and does not wrap round: Down after End stays on 14, just as
        // Up on the first link stays on 0.
        QTest::newRow("down stops at the bottom")
            << K{Qt::Key_End, Qt::Key_Down, Qt::Key_Space} << 14 << 68;
        QTest::newRow("end then up") << K{Qt::Key_End, Qt::Key_Up, Qt::Key_Space} << 13 << 7;
        QTest::newRow("home") << K{Qt::Key_Down, Qt::Key_Down, Qt::Key_Home, Qt::Key_Space} << 0
                              << 7;
    }
    void paneKeysBrowse()
    {
        QFETCH(QList<int>, keys);
        QFETCH(int, marked);
        QFETCH(int, rows);
        tabToPane();
        QVERIFY(markShows());
        for (int key : keys)
            QTest::keyClick(pane(), Qt::Key(key));
        // The arrows, Home and End move the mark, and Space browses the marked link. The list's
        // length and the magenta colour show that the right category was opened, and the focus has
        // to stay in the pane so that the keys keep working.
        QCOMPARE(paneKeys()->markedLink(), marked);
        QVERIFY(markShows());
        QCOMPARE(smileys()->model()->rowCount(), rows);
        QCOMPARE(TextColour(window->categoryLink(marked)), QColor(255, 0, 255));
        QCOMPARE(QApplication::focusWidget(), pane());
    }

    void markStartsOnTheLinkLastBrowsed()
    {
        tabToPane();
        QCOMPARE(paneKeys()->markedLink(), 0);
        control<QLineEdit>("txtFind")->setFocus();
        QVERIFY(!markShows());  // only while the pane holds the focus
        browse(7);
        tabToPane();
        // Browsing with the mouse moves the mark as well, so the keyboard goes on from link 7
        // instead of from the top.
        QCOMPARE(paneKeys()->markedLink(), 7);
        QVERIFY(markShows());
        // The first link's top line sits under the top pane; the mark stays whole.
        QTest::keyClick(pane(), Qt::Key_Home);
        // The right side is the lower edge of the top pane in the left pane's own coordinates.
        // With a top pane 40 high and the left pane starting at 38, the mark may not begin above
        // 2.
        QVERIFY(paneKeys()->markRect().top() >=
                control<QWidget>("picTopPane")->height() - pane()->y());
        QVERIFY(markShows());
    }

    void paneReportsTheMarkedLinkAsItsFocus()
    {
        tabToPane();
        QAccessibleInterface* paneFace = QAccessible::queryAccessibleInterface(pane());
        QVERIFY(paneFace);
        // The widget focus stays on the pane; only the accessible tree names a link. Qt keeps one
        // interface for each object, so comparing the pointers is enough to tell which link it is.
        QCOMPARE(paneFace->focusChild(),
                 QAccessible::queryAccessibleInterface(window->categoryLink(0)));
        QTest::keyClick(pane(), Qt::Key_Down);
        QAccessibleInterface* link1 =
            QAccessible::queryAccessibleInterface(window->categoryLink(1));
        QCOMPARE(paneFace->focusChild(), link1);
        // state() returns a snapshot, so it is asked for again at every check. Just one of the two
        // links may claim the focus, and none once the focus has left the pane.
        QVERIFY(link1->state().focused);
        QVERIFY(!QAccessible::queryAccessibleInterface(window->categoryLink(0))->state().focused);
        control<QLineEdit>("txtFind")->setFocus();
        QVERIFY(!link1->state().focused);
    }

    void linksArePressableLinks()
    {
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(window->categoryLink(3));
        QCOMPARE(link->role(), QAccessible::Link);
        QCOMPARE(link->text(QAccessible::Name), window->categoryLink(3)->text());
        QAccessibleActionInterface* actions = link->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        // Pressing through the accessibility interface has to do all that a click does: list the
        // 15 rows of category 3 and turn its link magenta.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(smileys()->model()->rowCount(), 15);
        QCOMPARE(TextColour(window->categoryLink(3)), QColor(255, 0, 255));
    }

    void screenReaderReadsThePick()
    {
        browse(5);
        pickRow(6);  // "8:-)"
        QAccessibleInterface* status =
            QAccessible::queryAccessibleInterface(control<QLabel>("lblStatus"));
        // The label keeps its line break in the spoken name. The list row below gives the same
        // description with a comma in its place.
        QCOMPARE(status->text(QAccessible::Name), QStringLiteral("С бантиком\nМаленькая девочка"));
        QAccessibleTextInterface* shown = status->textInterface();
        QVERIFY(shown);
        QCOMPARE(shown->text(0, shown->characterCount()),
                 QStringLiteral("С бантиком\nМаленькая девочка"));
        QCOMPARE(status->text(QAccessible::Description), QStringLiteral("Описание"));
        // The list's focus child is the picked row. It is named by the emoticon and described by
        // the text, so a screen reader speaks both when the row is reached.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(smileys());
        QAccessibleInterface* row = list->focusChild();
        QVERIFY(row);
        QCOMPARE(row->text(QAccessible::Name), QStringLiteral("8:-)"));
        QCOMPARE(row->text(QAccessible::Description),
                 QStringLiteral("С бантиком, Маленькая девочка"));
        // Every line break becomes a pause.
        browse(1);
        // Five lines have four breaks, and each of them becomes a comma and a space, not just the
        // first.
        pickRow(10);  // ":-#", five lines
        QCOMPARE(list->focusChild()->text(QAccessible::Description),
                 QStringLiteral("В наручниках, Оскалил зубы, Одел вставную челюсть, С густыми "
                                "усами, Молчит"));
    }

    void searchCountIsAnnounced()
    {
        auto* notice = window->findChild<FoundCountNotice*>();
        QVERIFY(notice);
        // The notice stays hidden until there is a count to tell, so that opening the window
        // announces nothing.
        QVERIFY(!notice->isVisible());
        auto* find = control<QLineEdit>("txtFind");
        QTest::keyClicks(find, QStringLiteral("+-:-)"));
        QTest::keyClick(find, Qt::Key_Return);
        QVERIFY(notice->isVisible());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Найдено 2 смайлика"));
        // The announcement must not take the focus, or the user could not go on typing in the
        // search box.
        QCOMPARE(QApplication::focusWidget(), find);
        // Drawn as nothing: the window looks as it did.
        QVERIFY(notice->size().width() <= 1 && notice->size().height() <= 1);
        // A category click clears the count line; the notice stays silent.
        browse(2);
        // The old text has to stay: a changed name could be read out although no search was made.
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Найдено 2 смайлика"));
        // An empty search lists the whole catalog, so the notice changes from 2 to 516 and is
        // shown to work more than once.
        find->clear();
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Найдено 516 смайликов"));
    }

    void copyKeysCopyThePickedEmoticon_data()
    {
        QTest::addColumn<QString>("emoticon");
        QTest::addColumn<int>("key");
        QTest::newRow("smile") << QStringLiteral(":-)") << int(Qt::Key_C);
        QTest::newRow("brackets and equals") << QStringLiteral("(_E=mc2_)") << int(Qt::Key_C);
        // The text looks like an HTML entity and holds an ampersand, which menus and labels can
        // treat as a mark. It has to reach the clipboard letter for letter.
        QTest::newRow("ampersand") << QStringLiteral("O&#1111;:-)") << int(Qt::Key_C);
        QTest::newRow("blank") << QStringLiteral(":-( :-") << int(Qt::Key_C);
        QTest::newRow("ctrl insert") << QStringLiteral("(_E=mc2_)") << int(Qt::Key_Insert);
    }
    void copyKeysCopyThePickedEmoticon()
    {
        QFETCH(QString, emoticon);
        QFETCH(int, key);
        searchAndPick(emoticon);
        // The description and the row are noted before the key is pressed, so the end of the test
        // can show that copying left both alone.
        const QString status = control<QLabel>("lblStatus")->text();
        const int row = window->selectedRow();
        QTest::keyClick(smileys(), Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), emoticon);
        // The tip may come up a little after the key, so this waits for it. The clipboard is
        // expected to be filled at once.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), Q(COPIED_EMOTICON_TIP));
        // A screen reader hears the same note.
        auto* notice = window->findChild<SpokenNotice*>(QStringLiteral("lstSmileysCopyNotice"));
        QVERIFY(notice && notice->isVisible());
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(notice);
        QCOMPARE(said->role(), QAccessible::Notification);
        QCOMPARE(said->text(QAccessible::Name), Q(COPIED_EMOTICON_TIP));
        // Nothing else of the window changed.
        QCOMPARE(window->selectedRow(), row);
        QCOMPARE(control<QLabel>("lblStatus")->text(), status);
        QCOMPARE(QApplication::focusWidget(), smileys());
    }

    void copyNeedsAPick()
    {
        // Browsing fills the list but picks no row. init() emptied the clipboard, so any text in
        // it afterwards could only come from this key press.
        browse(0);
        smileys()->setFocus();
        QTest::keyClick(smileys(), Qt::Key_C, Qt::ControlModifier);
        QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
        QVERIFY(!QToolTip::isVisible());
    }

    void contextMenuCopies_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("row");
        // The position in the menu: 0 copies the emoticon, 1 the description. The tip has to name
        // what was copied.
        QTest::addColumn<int>("item");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("tip");
        QTest::newRow("emoticon") << 12 << 0 << 0 << QStringLiteral(":-( :-")
                                  << Q(COPIED_EMOTICON_TIP);
        QTest::newRow("five-line description")
            << 1 << 10 << 1
            << QStringLiteral("В наручниках\nОскалил зубы\nОдел вставную челюсть\n"
                              "С густыми усами\nМолчит")
            << Q(COPIED_DESCRIPTION_TIP);
        QTest::newRow("ampersand")
            << 5 << 21 << 0 << QStringLiteral("O&#1111;:-)") << Q(COPIED_EMOTICON_TIP);
    }
    void contextMenuCopies()
    {
        QFETCH(int, category);
        QFETCH(int, row);
        QFETCH(int, item);
        QFETCH(QString, copied);
        QFETCH(QString, tip);
        browse(category);
        // Row 21 may lie below the visible part of the list, and a click can only land on a row
        // that is in view.
        smileys()->scrollTo(smileys()->model()->index(row, 0));
        // A right click on the row, through the window as the user gives it.
        const QRect rect = smileys()->visualRect(smileys()->model()->index(row, 0));
        // The click goes to the window, not to the list, so the point is turned into window
        // coordinates. Qt then finds the widget under it and makes the context menu event itself.
        const QPoint at = smileys()->viewport()->mapTo(window.get(), rect.center());
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, at);
        QTRY_VERIFY(openPopup());
        QMenu* menu = openPopup();
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions()[0]->text(), Q(COPY_EMOTICON_CAPTION));
        QCOMPARE(menu->actions()[1]->text(), Q(COPY_DESCRIPTION_CAPTION));
        // Read after the right click, because that click already picks the row and shows its
        // description. Choosing an item must change nothing more.
        const QString status = control<QLabel>("lblStatus")->text();
        QTest::mouseClick(menu, Qt::LeftButton, {},
                          menu->actionGeometry(menu->actions()[item]).center());
        QTRY_VERIFY(!openPopup());
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        QCOMPARE(window->selectedRow(), std::int16_t(row));
        QCOMPARE(control<QLabel>("lblStatus")->text(), status);
    }

    void menuKeyOpensTheCopyMenuOnThePick()
    {
        browse(1);
        pickRow(10);
        smileys()->setFocus();
        // What the window system sends for the Menu key.
        QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  smileys()->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(smileys(), &menuKey);
        QTRY_VERIFY(openPopup());
        // No item is marked when the menu opens, so the first Down reaches the emoticon and the
        // second the description. With Shift+F10 below, one Down and Return copy the emoticon.
        QTest::keyClick(openPopup(), Qt::Key_Down);
        QTest::keyClick(openPopup(), Qt::Key_Down);
        QTest::keyClick(openPopup(), Qt::Key_Return);
        QTRY_VERIFY(!openPopup());
        QCOMPARE(QGuiApplication::clipboard()->text(),
                 QStringLiteral("В наручниках\nОскалил зубы\nОдел вставную челюсть\n"
                                "С густыми усами\nМолчит"));
        // Shift+F10 opens it too.
        QTest::keyClick(smileys(), Qt::Key_F10, Qt::ShiftModifier);
        QTRY_VERIFY(openPopup());
        QTest::keyClick(openPopup(), Qt::Key_Down);
        QTest::keyClick(openPopup(), Qt::Key_Return);
        QTRY_VERIFY(!openPopup());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral(":-#"));
    }

    void enterInTheActiveMenuBarOpensTheMenu()
    {
        // Counts presses of Find from here on, whether they come from the button or from Enter, so
        // a key that slips past the menu bar is noticed.
        QSignalSpy finds(window.get(), &frmMain::findClicked);
        QWindow* handle = window->windowHandle();
        // Keys sent to the window handle travel the way the window system's own do. Alt pressed
        // and released with nothing between is what makes the menu bar active.
        QTest::keyPress(handle, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(handle, Qt::Key_Alt);
        QTRY_VERIFY(window->menuBar()->hasFocus());
        QTest::keyClick(handle, Qt::Key_Return);
        QTRY_COMPARE(openPopup(), control<QMenu>("mnuHelp"));
        QCOMPARE(finds.count(), 0);
        // A second proof that no search ran: the box is empty, and an empty search would have
        // filled the list.
        QVERIFY(smileys()->model()->rowCount() == 0);
        // Return in the open menu chooses its item, still no search.
        QTest::keyClick(openPopup(), Qt::Key_Return);
        QTRY_VERIFY(!openPopup());
        QCOMPARE(finds.count(), 0);
        // Back in the window Enter presses Find again.
        QTRY_VERIFY(QApplication::activeWindow());
        // The chosen menu item may have brought another window to the front, so the main window is
        // made active again before Enter is tried.
        window->activateWindow();
        QTRY_VERIFY(window->isActiveWindow());
        control<QLineEdit>("txtFind")->setFocus();
        QTest::keyClick(handle, Qt::Key_Return);
        // The spy has counted since the start of the test, so exactly one means that this Enter
        // searched and neither of the earlier ones did.
        QCOMPARE(finds.count(), 1);
    }

    // With a screen reader listening to keys, Qt delivers each key a second
    // time, not spontaneous; a bare Alt must still leave the menu bar active.
    void altDeliveredAgainKeepsTheMenuBarActive()
    {
        QSignalSpy finds(window.get(), &frmMain::findClicked);
        QWindow* handle = window->windowHandle();
        QTest::keyPress(handle, Qt::Key_Alt, Qt::AltModifier);
        QTest::keyRelease(handle, Qt::Key_Alt);
        QTRY_VERIFY(window->menuBar()->hasFocus());
        // sendEvent hands the event straight to the widget, which makes it not spontaneous, like
        // the repeated delivery described above. A menu bar that took it for a second Alt would
        // switch itself off.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        // Gives anything queued by the repeated keys the chance to run, so that the focus is
        // judged after their full effect.
        QApplication::processEvents();
        QVERIFY(window->menuBar()->hasFocus());
        QTest::keyClick(handle, Qt::Key_Return);
        QTRY_COMPARE(openPopup(), control<QMenu>("mnuHelp"));
        QCOMPARE(finds.count(), 0);
    }

    void darkPaletteKeepsLinksReadable()
    {
        QApplication::setPalette(test::DarkPalette());
        // The new palette reaches the widgets through events, so the test waits until the pane
        // itself is dark before it reads any colours.
        QTRY_VERIFY(IsDarkPane(ColourOf(pane()->palette().color(QPalette::Window))));
        const Colour back = ColourOf(pane()->palette().color(QPalette::Window));
        QVERIFY(IsDarkPane(back));
        // Reads the link's colour at the moment of the call, so the same lambda serves before and
        // after a link changes state.
        const auto contrast = [&](int k) {
            return Contrast(ColourOf(TextColour(window->categoryLink(k))), back);
        };
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            QVERIFY2(contrast(k) >= READABLE_CONTRAST, qPrintable(QString::number(contrast(k))));
        // Link 0 is neither browsed nor picked at this point, so its colour is the resting shade
        // that the search below compares with.
        const QColor blue = TextColour(window->categoryLink(0));
        browse(3);
        const QColor magenta = TextColour(window->categoryLink(3));
        QVERIFY(contrast(3) >= READABLE_CONTRAST);
        searchAndPick(QStringLiteral(":-)"));
        // The new search puts the browsed link back to its resting colour, and the pick marks the
        // category of the chosen emoticon. The one link that is not blue is therefore the red one;
        // -1 means that none was marked.
        int red = -1;
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            if (TextColour(window->categoryLink(k)) != blue)
                red = k;
        QVERIFY(red >= 0);
        QVERIFY(contrast(red) >= READABLE_CONTRAST);
        const QColor redShade = TextColour(window->categoryLink(red));
        QVERIFY(blue != magenta && magenta != redShade && blue != redShade);
        // The strip keeps its bands.
        QCOMPARE(QColor(window->strip()->image().pixel(1, 1)), QColor(1, 1, 1));

        // Back to the light palette: the exact colours again.
        QApplication::setPalette(lightPalette);
        QTRY_VERIFY(!IsDarkPane(ColourOf(pane()->palette().color(QPalette::Window))));
        // The pick is still in force after the palette changes, so the same link has to turn from
        // the lighter shade to pure red without a new click.
        QCOMPARE(TextColour(window->categoryLink(red)), QColor(255, 0, 0));
        // Its neighbour stands for the links at rest. The remainder leads from the last link back
        // to the first, so this works whichever link is red.
        QCOMPARE(TextColour(window->categoryLink((red + 1) % CATEGORY_COUNT)), QColor(0, 0, 255));
        browse(3);
        QCOMPARE(TextColour(window->categoryLink(3)), QColor(255, 0, 255));
    }
};

// The widgets, the clipboard and the focus need a full QApplication, which this macro creates
// before the tests run.
QTEST_MAIN(TestMainAccess)
#include "test_main_access.moc"
