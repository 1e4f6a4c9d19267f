// SPDX-License-Identifier: MIT
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "caption_fits.h"
#include "qt_u16.h"
#include "shown_window.h"
#include "ui/common/qt/link_label.h"
#include "ui/main/main_form.h"
#include "ui/main/qt/frmMain.h"
#include "ui/main/qt/strip_pane.h"

using namespace grinmark;

namespace {

// Reads the palette, not painted pixels, so a link's colour is seen here as soon as its palette
// changes, with no repaint needed.
QColor TextColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

QColor ToQColor(Colour c) { return QColor(c.red, c.green, c.blue); }
// The tests below read these as states of a category link: blue at rest, magenta for the clicked
// category, red for the category of the row picked among search hits.
const QColor BLUE = ToQColor(LINK_BLUE), MAGENTA = ToQColor(LINK_MAGENTA), RED = ToQColor(LINK_RED);

// Expected captions and places come from the same design table by control name, so the tests
// follow a change of the table without being edited.
const FormControl& Row(std::string_view name) { return FormRow(MAIN_FORM, name); }
// Passes the length along, so the view need not end in a null character.
QString Name(std::string_view name) { return QString::fromLatin1(name.data(), name.size()); }

// Twips as pixels at 96 dpi, 15 a pixel; every place of the window is a
// whole number of pixels.
QRect Pixels(TwipsBox b) { return QRect(b.left / 15, b.top / 15, b.width / 15, b.height / 15); }
const QSize CLIENT(MAIN_FORM.clientWidth / 15, MAIN_FORM.clientHeight / 15);

// Alt with a Cyrillic letter, as a Russian keyboard layout sends it.
void AltKey(QWidget* w, char16_t upper)
{
    // Lower case because Shift is not held: the event carries the text of a plain letter, while
    // the key code below stays that of the capital.
    const QString text = QString(QChar(upper)).toLower();
    // Qt numbers letter keys outside Latin-1 by the Unicode value of the capital, so the cast
    // gives the key code directly. Click sends both the press and the release.
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key(upper), text, Qt::AltModifier);
}

}  // namespace

// Drives a real, shown main window with key presses and mouse clicks, then reads the result back
// from its widgets, its list model and the window's own accessors. Qt Test runs the private slots
// as tests, and init() and cleanup() give each of them, and each data row, a new window. No test
// may therefore count on what another typed or clicked. Expected values come partly from the form
// table and the catalogue, partly from literals tied to the catalogue's contents and order, so a
// change of the catalogue can mean new numbers here.
class TestMainWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<frmMain> window;

    // Callers dereference the result at once, so the name and the type must both match a control
    // of the window.
    template <typename T>
    T* control(const char* name) const
    {
        return test::ControlNamed<T>(*window, name);
    }
    QListView* smileysList() const { return control<QListView>("lstSmileys"); }
    int smileysRows() const { return smileysList()->model()->rowCount(); }
    // Reads the text through the model rather than the view, so a row scrolled out of sight can be
    // checked too.
    QString smileysRow(int row) const
    {
        return smileysList()->model()->index(row, 0).data().toString();
    }
    // The rectangle is in the coordinates of the list's viewport, so clicks built from it must be
    // sent to viewport(), not to the list itself.
    QRect smileysRowRect(int row) const
    {
        return smileysList()->visualRect(smileysList()->model()->index(row, 0));
    }

private Q_SLOTS:
    // Runs before every test and every data row. When the check fails, Qt Test skips the test
    // body, so the tests can rely on an active window, which the focus and key checks need.
    void init()
    {
        window = std::make_unique<frmMain>();
        QVERIFY(test::ShowActive(*window));
    }
    // Runs after a failed test as well, so windows do not pile up and take the focus from the next
    // one.
    void cleanup() { window.reset(); }

    void startsAsDesigned()
    {
        QCOMPARE(window->windowTitle(), Q(MainWindowTitle()));
        QCOMPARE(window->centralWidget()->size(), CLIENT);
        QCOMPARE(control<QLabel>("lblFind")->text(), Q(Row("lblFind").caption));
        QCOMPARE(control<QPushButton>("cmdFind")->text(), Q(Row("cmdFind").caption));
        QVERIFY(control<QLineEdit>("txtFind")->text().isEmpty());
        QVERIFY(control<QCheckBox>("chkSearchDescrs")->isChecked());
        QCOMPARE(control<QCheckBox>("chkSearchDescrs")->text(), Q(Row("chkSearchDescrs").caption));
        QVERIFY(!control<QCheckBox>("chkMatchCase")->isChecked());
        QCOMPARE(control<QCheckBox>("chkMatchCase")->text(), Q(Row("chkMatchCase").caption));
        QCOMPARE(smileysRows(), 0);
        // The hidden lists have no widget to ask, so their row counts come from the window. The
        // cast matches the type rowCount() returns.
        for (ResultList hidden : {ResultList::Descrs, ResultList::Categories})
            QCOMPARE(window->rowCount(hidden), std::int16_t(0));
        QVERIFY(control<QLabel>("lblStatus")->text().isEmpty());
        QVERIFY(control<QLabel>("lblCountFound")->text().isEmpty());
        // lstDescrs and lstCategories are rows the window keeps, never shown.
        for (const char* hidden : {"lstDescrs", "lstCategories"}) {
            // Passes both when no widget has the name and when one exists but is not visible.
            const auto* w = window->findChild<QWidget*>(QString::fromLatin1(hidden));
            QVERIFY(!w || !w->isVisible());
        }
        // The tab, Enter and access key tests start from this focus.
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("txtFind"));

        QMenu* help = control<QMenu>("mnuHelp");
        QCOMPARE(help->title(), Q(MAIN_MENU.caption));
        // A failed QCOMPARE returns from the test, so the loop below does not index past the
        // actions there are.
        QCOMPARE(help->actions().size(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(help->actions()[i]->text(), Q(MAIN_MENU_ITEMS[i].caption));
            QCOMPARE(help->actions()[i]->objectName(), Name(MAIN_MENU_ITEMS[i].name));
        }
    }

    // Places in twips at 15 a pixel, relative to the client area or the pane.
    void controlsStandWhereDesigned_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("rect");
        // The hidden row stores are rows of text here, not widgets.
        for (const FormControl& row : MAIN_FORM.controls)
            if (row.count == 1 && row.kind != FormKind::HiddenList)
                QTest::newRow(row.name.data())
                    << Name(row.name)
                    << (row.parent.empty() ? QStringLiteral("client") : Name(row.parent))
                    << Pixels(row.box);
    }
    // What covers what where controls overlap.
    void layering_data()
    {
        // Points are pixels of the central widget, and "top" names the control expected to receive
        // a click there.
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QString>("top");
        QTest::newRow("strip over the top pane") << QPoint(10, 20) << "Pic";
        QTest::newRow("strip over the bottom pane") << QPoint(10, 300) << "Pic";
        QTest::newRow("top pane over the left pane") << QPoint(100, 40) << "picTopPane";
        QTest::newRow("top pane over link 0's top row") << QPoint(32, 48) << "picTopPane";
        QTest::newRow("bottom pane over the left pane") << QPoint(100, 290) << "picPaneBottom";
        QTest::newRow("left pane between") << QPoint(200, 260) << "picLeftPane";
        QTest::newRow("text box over its label") << QPoint(80, 12) << "txtFind";
    }
    void layering()
    {
        QFETCH(QPoint, at);
        QFETCH(QString, top);
        // childAt() gives the deepest visible child at the point, which may be a link or another
        // control inside a pane.
        QWidget* hit = window->centralWidget()->childAt(at);
        QVERIFY(hit);
        // The pane itself or something inside it, for panes; the control itself otherwise.
        QWidget* w = hit;
        // Climbs from the hit towards the central widget until the expected name turns up. A hit
        // on a link in picLeftPane, for example, ends at picLeftPane. If the name is not on the
        // way, the loop ends at the central widget and the check below reports what was really
        // hit.
        while (w && w->objectName() != top && w != window->centralWidget())
            w = w->parentWidget();
        QVERIFY2(w && w->objectName() == top, qPrintable(hit->objectName()));
    }

    void descriptionLineWrapsAndClips()
    {
        auto* status = control<QLabel>("lblStatus");
        QVERIFY(status->wordWrap());
        // The label keeps its designed height rather than taking one from its text.
        QCOMPARE(status->height(), Pixels(Row("lblStatus").box).height());
        QVERIFY(control<QPushButton>("cmdFind")->isDefault());
    }

    void linksShowTheirCounts_data()
    {
        QTest::addColumn<int>("k");
        QTest::addColumn<QString>("caption");
        // One count for each category, in catalogue order. They add up to 516, the whole
        // catalogue, which is the row count other tests expect from an empty search. The first
        // twelve add up to 435, so category 12 starts at catalogue row 435.
        const int counts[CATEGORY_COUNT] = {7,  48, 12, 15, 34, 72, 55, 32,
                                            35, 29, 42, 54, 6,  7,  68};
        // Row 12, for example, expects the category's name followed by " (6)".
        for (int k = 0; k < CATEGORY_COUNT; ++k)
            QTest::addRow("%d", k)
                << k << Q(CATEGORY_NAMES[k]) + QStringLiteral(" (%1)").arg(counts[k]);
    }
    void linksShowTheirCounts()
    {
        QFETCH(int, k);
        QFETCH(QString, caption);
        LinkLabel* link = window->categoryLink(k);
        QCOMPARE(link->text(), caption);
        // The tag holds the bare category name, without the count that the caption adds.
        QCOMPARE(Q(window->linkTag(std::int16_t(k))), Q(CATEGORY_NAMES[k]));
        QCOMPARE(TextColour(link), BLUE);
        QVERIFY(link->font().underline());
        // All links share one row of the form table, and boxOf(k) gives the place of the k-th.
        // Both positions are relative to the parent pane.
        QCOMPARE(link->pos(), Pixels(Row("lblCategories").boxOf(k)).topLeft());
        // Auto-sized: the whole caption shows, and no more than a few pixels beside it.
        const int textWidth = link->fontMetrics().horizontalAdvance(caption);
        // For a caption 100 pixels wide, widths from 100 to 104 pass. Too narrow would cut the
        // text, too wide would make empty space beside it clickable.
        QVERIFY2(link->width() >= textWidth && link->width() <= textWidth + 4,
                 qPrintable(QStringLiteral("%1 for %2").arg(link->width()).arg(textWidth)));
        // x() is counted from the pane's left edge, so the link's right end can be compared with
        // the pane's width directly.
        QVERIFY2(link->x() + link->width() <= Pixels(Row("picLeftPane").box).width(),
                 "link runs out of its pane");
        // A bitmap cursor is one made from an image, not one of the stock shapes such as the
        // pointing hand.
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);
    }

    // Every caption shows whole in the font the window asks for, before and
    // after a search with a three-digit count. The description line is left
    // out: it clips long descriptions by design.
    void noCaptionIsClipped()
    {
        auto* find = control<QLineEdit>("txtFind");
        // The empty string types nothing, but Return still searches and lists the whole catalogue.
        // The second pass searches for "-" and measures the captions again with the new count in
        // place.
        for (const QString& search : {QString(), QStringLiteral("-")}) {
            find->clear();
            QTest::keyClicks(find, search);
            QTest::keyClick(find, Qt::Key_Return);
            int captions = 0;
            for (QWidget* w : window->findChildren<QWidget*>()) {
                if (!HasCaption(w) || w->objectName() == QLatin1String("lblStatus"))
                    continue;
                // Counted so that the test cannot pass by finding no captions to measure.
                ++captions;
                // Text widths depend on the font, so the test needs this one installed. With a
                // substitute the clipping check would measure something else.
                QCOMPARE(FontInUse(w), QStringLiteral("Liberation Sans"));
                const QString clipped = CaptionClipped(w);
                QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
            }
            QVERIFY(captions >= CATEGORY_COUNT + 4);
        }
        // Proves that the last pass really measured a count of at least three digits.
        QVERIFY(control<QLabel>("lblCountFound")->text().contains(QRegularExpression("\\d{3}")));
    }

    void cannotBeResizedOrMaximised()
    {
        // Equal limits are what fix the size: the resize() further down is clamped to them.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        const QSize before = window->size();
        window->showMaximized();
        // Window state changes can arrive later from the window system, so the state is polled.
        QTRY_VERIFY(!window->isMaximized());
        QCOMPARE(window->size(), before);
        window->resize(before + QSize(100, 100));
        QCOMPARE(window->size(), before);
    }

    void tabVisitsEveryStopInOrder()
    {
        // Starts with the stop after txtFind, where the focus begins, and ends with txtFind to
        // prove that the order closes into a ring.
        const QStringList expected = {"chkSearchDescrs", "chkMatchCase", "cmdFind",
                                      "lstSmileys",      "picLeftPane",  "picTopPane",
                                      "picPaneBottom",   "Pic",          "txtFind"};
        for (const QString& name : expected) {
            // The key goes to whichever widget has the focus now, so each step builds on the one
            // before and the first wrong stop ends the test.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), name);
        }
    }

    void enterPressesFindFromEveryStop()
    {
        QSignalSpy finds(window.get(), &frmMain::findClicked);
        // Nine stops, as in the tab order test. The count must grow by exactly one at each, so a
        // stop that ignores Return or searches twice fails, and the name taken before the key
        // press says which.
        for (int stop = 0; stop < 9; ++stop) {
            const QString name = QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QVERIFY2(finds.count() == stop + 1, qPrintable(name));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Nine tabs have brought the focus back to txtFind. Key_Enter is a separate key code from
        // Key_Return, hence the tenth click.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // keypad
        QCOMPARE(finds.count(), 10);
    }

    void accessKeys()
    {
        auto* descrs = control<QCheckBox>("chkSearchDescrs");
        auto* matchCase = control<QCheckBox>("chkMatchCase");
        AltKey(window.get(), u'О');
        // The box starts checked, so its first access key press clears it. Qt animates a button
        // pressed by its shortcut and toggles it on the delayed release, which is why the state is
        // polled.
        QTRY_VERIFY(!descrs->isChecked());
        QCOMPARE(QApplication::focusWidget(), descrs);
        AltKey(window.get(), u'У');
        QTRY_VERIFY(matchCase->isChecked());
        QCOMPARE(QApplication::focusWidget(), matchCase);
        AltKey(window.get(), u'Н');
        QTRY_COMPARE(QApplication::focusWidget(), control<QLineEdit>("txtFind"));
        // Pressed again from another control: the key toggles rather than only clears.
        AltKey(window.get(), u'О');
        QTRY_VERIFY(descrs->isChecked());
    }

    void aLinkClickListsItsCategory()
    {
        // The point is in the link's own coordinates, near its top left corner, where the text is.
        QTest::mouseClick(window->categoryLink(12), Qt::LeftButton, {}, QPoint(3, 6));
        QCOMPARE(smileysRows(), 6);
        QCOMPARE(smileysRow(0), QStringLiteral(":-( :-"));
        QCOMPARE(TextColour(window->categoryLink(12)), MAGENTA);
        // Beside a link's text there is nothing to click.
        LinkLabel* link = window->categoryLink(8);
        QWidget* pane = control<QWidget>("picLeftPane");
        // geometry() is in the coordinates of the link's parent, the pane that gets the click. The
        // point lies 20 pixels right of the link's right edge and 6 below its top.
        QTest::mouseClick(pane, Qt::LeftButton, {}, link->geometry().topRight() + QPoint(20, 6));
        QCOMPARE(TextColour(window->categoryLink(8)), BLUE);
        // Still the six rows of category 12, so the click listed nothing new. Category 8 would
        // have given 35.
        QCOMPARE(smileysRows(), 6);
    }

    void typeEnterAndPickAHit()
    {
        auto* find = control<QLineEdit>("txtFind");
        QTest::keyClicks(find, QStringLiteral("+-:-)"));
        QTest::keyClick(find, Qt::Key_Return);
        QListView* smileys = smileysList();
        QCOMPARE(smileysRows(), 2);
        QCOMPARE(control<QLabel>("lblCountFound")->text(), QStringLiteral("Найдено 2 смайлика"));

        // The Down keys below must find the list focused, as the search left the focus in txtFind.
        smileys->setFocus();
        QTest::keyClick(smileys, Qt::Key_Down);  // selects the first row
        QTRY_COMPARE(window->selectedRow(), std::int16_t(0));
        // The two hits belong to different categories, 5 and 10. Moving from one to the other must
        // turn the new link red and return the old one to blue.
        QCOMPARE(TextColour(window->categoryLink(5)), RED);
        QTest::keyClick(smileys, Qt::Key_Down);
        QCOMPARE(window->selectedRow(), std::int16_t(1));
        QCOMPARE(TextColour(window->categoryLink(5)), BLUE);
        QCOMPARE(TextColour(window->categoryLink(10)), RED);
        QCOMPARE(control<QLabel>("lblStatus")->text(), QStringLiteral("Священик"));

        // Enter with the focus in the list searches again and keeps the description.
        QTest::keyClick(smileys, Qt::Key_Return);
        QCOMPARE(smileysRows(), 2);
        // Refilling the list drops the pick, which selectedRow() reports as -1, and the red link
        // goes blue with it.
        QCOMPARE(window->selectedRow(), std::int16_t(-1));
        QCOMPARE(TextColour(window->categoryLink(10)), BLUE);
        QCOMPARE(control<QLabel>("lblStatus")->text(), QStringLiteral("Священик"));
    }

    // A search or a link click hands lstSmileys its rows in one batch: one
    // reset of the list, not a row inserted and laid out at a time.
    void theListGetsItsRowsInOneBatch()
    {
        // Both spies watch this one model object, so the list must be refilled in place. A new
        // model for each search would leave the spies counting nothing.
        QAbstractItemModel* rows = smileysList()->model();
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(rows, &QAbstractItemModel::rowsInserted);
        // An empty search matches all 516 entries in catalogue order, so row 515 must equal entry
        // 515 in the visible list and in both hidden ones.
        QTest::keyClick(control<QLineEdit>("txtFind"), Qt::Key_Return);
        QCOMPARE(smileysRows(), 516);
        QCOMPARE(smileysRow(515), Q(window->catalog().arrEmoticons[515]));
        QCOMPARE(Q(window->rowText(ResultList::Descrs, 515)), Q(window->catalog().arrDescrs[515]));
        QCOMPARE(Q(window->rowText(ResultList::Categories, 515)),
                 Q(window->catalog().arrCategories[515]));
        QCOMPARE(window->rowCount(ResultList::Categories), std::int16_t(516));
        QTest::mouseClick(window->categoryLink(14), Qt::LeftButton, {}, QPoint(3, 6));
        QCOMPARE(smileysRows(), 68);
        // A link click leaves the categories list empty, while a search fills it in step with the
        // visible rows.
        QCOMPARE(window->rowCount(ResultList::Categories), std::int16_t(0));
        // One reset for the search and one for the link click.
        QCOMPARE(resets.count(), 2);
        QCOMPARE(inserts.count(), 0);
        // A view may lay out its items only when events are processed, so the rectangle is polled.
        QTRY_VERIFY(smileysList()->visualRect(rows->index(0, 0)).isValid());
    }

    // The list keeps one row picked, as a list box does.
    void listKeepsItsPick()
    {
        QTest::mouseClick(window->categoryLink(12), Qt::LeftButton, {}, QPoint(3, 6));
        QListView* smileys = smileysList();
        QTest::mouseClick(smileys->viewport(), Qt::LeftButton, {}, smileysRowRect(2).center());
        QCOMPARE(window->selectedRow(), std::int16_t(2));
        QTest::mouseClick(smileys->viewport(), Qt::LeftButton, {},
                          QPoint(20, 180));  // below the rows
        QCOMPARE(window->selectedRow(), std::int16_t(2));
        // In Qt's plain single selection, Ctrl with a click on the selected row would clear the
        // selection. Here the pick must stay.
        QTest::mouseClick(smileys->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          smileysRowRect(2).center());
        QCOMPARE(window->selectedRow(), std::int16_t(2));
        // Category 12 starts at catalogue row 435, so its row 2 is entry 437.
        QCOMPARE(control<QLabel>("lblStatus")->text(), Q(window->catalog().arrDescrs[437]));

        // After Enter refills the list, End goes to the last row.
        QTest::keyClick(smileys, Qt::Key_Return);
        QTest::keyClick(smileys, Qt::Key_End);
        QCOMPARE(window->selectedRow(), std::int16_t(515));
    }

    void aLinkClickLeavesTheFocusWhereItWas()
    {
        auto* find = control<QLineEdit>("txtFind");
        QTest::keyClicks(find, QStringLiteral(":-"));
        QTest::mouseClick(window->categoryLink(3), Qt::LeftButton, {}, QPoint(3, 6));
        QCOMPARE(QApplication::focusWidget(), find);
        // Goes on typing where the caret was, which makes the search text ":-P". Had the link
        // taken the focus or cleared the box, the search would not give these two hits.
        QTest::keyClicks(find, QStringLiteral("P"));
        QTest::keyClick(find, Qt::Key_Return);
        QCOMPARE(smileysRows(), 2);
        // A click on the pane itself makes it the focus stop it is.
        QTest::mouseClick(control<QWidget>("picLeftPane"), Qt::LeftButton, {}, QPoint(200, 260));
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("picLeftPane"));
    }

    void descriptionKeepsItsLineBreaks()
    {
        QTest::mouseClick(window->categoryLink(1), Qt::LeftButton, {}, QPoint(3, 6));
        QListView* smileys = smileysList();
        const QRect row = smileysRowRect(10);  // ":-#", five lines
        // The click goes to a position, not to an index, so row 10 must be in view without
        // scrolling.
        QTest::mouseClick(smileys->viewport(), Qt::LeftButton, {}, row.center());
        QCOMPARE(control<QLabel>("lblStatus")->text(),
                 QStringLiteral("В наручниках\nОскалил зубы\nОдел вставную челюсть\n"
                                "С густыми усами\nМолчит"));
        // A pick in a list opened by a link leaves that link magenta. The red of
        // typeEnterAndPickAHit appears for rows found by a search.
        QCOMPARE(TextColour(window->categoryLink(1)), MAGENTA);
        // More rows than fit: the list scrolls.
        QVERIFY(smileys->verticalScrollBar()->isVisible());
    }

    void ampersandsShowAsThemselves()
    {
        window->setStatusText(u"Tom & Jerry");
        auto* status = control<QLabel>("lblStatus");
        // Plain text keeps QLabel from guessing that a description is rich text and interpreting
        // its markup.
        QCOMPARE(status->textFormat(), Qt::PlainText);
        QCOMPARE(status->text(), QStringLiteral("Tom & Jerry"));
        // A link's caption with "&" keeps its full width: nothing became an access key.
        window->setCaption(0, u"Tom & Jerry");
        LinkLabel* link = window->categoryLink(0);
        // Stricter than the slack of four pixels in linksShowTheirCounts: the width must be
        // exactly that of the text with its "&" drawn. It is read right after setCaption(), so the
        // link must resize itself at once.
        QCOMPARE(link->width(),
                 link->fontMetrics().horizontalAdvance(QStringLiteral("Tom & Jerry")));
        QTest::mouseClick(window->categoryLink(5), Qt::LeftButton, {}, QPoint(3, 6));
        // The catalogue text holds a character reference, and the list must show it as written.
        QCOMPARE(smileysRow(21), QStringLiteral("O&#1111;:-)"));
    }

    void menuOpensBothDialogsAndClosingTheWindowClosesThem()
    {
        QMenu* help = control<QMenu>("mnuHelp");
        QAction* others = help->actions()[0];
        QAction* about = help->actions()[1];
        others->trigger();
        about->trigger();
        // Triggered twice on purpose: the count of two below proves that a second trigger does not
        // open a second dialog.
        about->trigger();
        // Collects the visible dialogs afresh on each call, so the polling check sees them open.
        // Hidden ones are left out.
        const auto dialogs = [this] {
            QList<QDialog*> open;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    open << d;
            return open;
        };
        QTRY_COMPARE(dialogs().size(), 2);
        for (QDialog* d : dialogs()) {
            QCOMPARE(d->parentWidget(), window.get());
            QVERIFY(!d->isModal());
        }
        // The window stays usable behind them.
        QTest::mouseClick(window->categoryLink(6), Qt::LeftButton, {}, QPoint(3, 6));
        QCOMPARE(smileysRows(), 55);

        // The dialogs may be deleted when they close. QPointer then turns null, and the checks
        // below accept a deleted dialog as well as a hidden one.
        QPointer<QDialog> first = dialogs()[0], second = dialogs()[1];
        window->close();
        QTRY_VERIFY(!first || !first->isVisible());
        QTRY_VERIFY(!second || !second->isVisible());
    }

    void stripBands()
    {
        StripPane* strip = window->strip();
        const QImage image = strip->image();
        // The image is in device pixels: at a ratio of 2 it has twice the pane's width and twice
        // the client height.
        QCOMPARE(image.size(),
                 QSize(Pixels(Row("Pic").box).width(), CLIENT.height()) * image.devicePixelRatio());
        // Band i spans a 128th of the client height; sample the middle of a few.
        const auto bandColour = [&](int band) {
            // Bands count from 1, so the middle of band 64 lies at 63.5/128 of the height. The
            // ratio turns that into a row of the image.
            const int y = int((band - 0.5) * CLIENT.height() / 128.0 * image.devicePixelRatio());
            return QColor(image.pixel(1, y));
        };
        // The sampled blues fit 1 + (band - 1) * 253 / 127, rounded. Band 64 gives 126.50 and so
        // 127, band 65 gives 128.496 and so 128, band 66 gives 130.49 and so 130. That is why the
        // step from 64 to 65 is one and the next is two.
        QCOMPARE(bandColour(1), QColor(1, 1, 1));
        QCOMPARE(bandColour(2), QColor(1, 1, 3));
        QCOMPARE(bandColour(64), QColor(1, 1, 127));
        QCOMPARE(bandColour(65), QColor(1, 1, 128));
        QCOMPARE(bandColour(66), QColor(1, 1, 130));
        QCOMPARE(bandColour(128), QColor(1, 1, 254));
        // The last band must reach the bottom right corner, whatever rounding does to the band
        // edges.
        QCOMPARE(QColor(image.pixel(image.width() - 1, image.height() - 1)), QColor(1, 1, 254));
    }

    void stripIsPaintedOnShowAndRestoreOnly()
    {
        StripPane* strip = window->strip();
        // The one painting comes from init() showing the window.
        QCOMPARE(strip->gradientPaintings(), 1);
        // repaint() paints at once, while update() waits for processEvents(). Neither may raise
        // the count, which therefore counts drawings of the gradient and not paint events.
        strip->repaint();
        window->update();
        QApplication::processEvents();
        QCOMPARE(strip->gradientPaintings(), 1);
        window->showMinimized();
        QTRY_VERIFY(window->isMinimized());
        window->showNormal();
        QTRY_COMPARE(strip->gradientPaintings(), 2);
        // Minimising and restoring must also leave the client size and the links' places as
        // designed.
        QCOMPARE(window->centralWidget()->size(), CLIENT);
        QCOMPARE(window->categoryLink(14)->pos(), Pixels(Row("lblCategories").boxOf(14)).topLeft());
    }
};

// Supplies main() with the application object that widgets need, then runs the slots. The class
// with Q_OBJECT is defined in this .cpp file, so its moc output has to be included after it.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
