// SPDX-License-Identifier: MIT
// The About and the other-programs dialogs, driven through their real widgets.
#include <QAccessible>
#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "caption_fits.h"
#include "qt_u16.h"
#include "ui/common/link_palette.h"
#include "ui/common/qt/link_label.h"
#include "ui/dialogs/dialog_forms.h"
#include "ui/dialogs/maker.h"
#include "ui/dialogs/qt/dialog_openers.h"
#include "ui/dialogs/qt/frmAbout.h"
#include "ui/dialogs/qt/frmOthers.h"
#include "ui/main/main_form.h"
#include "visible_windows.h"

using namespace grinmark;

namespace {

// Each test gets a fresh owner window and a fresh set of openers from init(), asks for a dialog
// through open() or openActive(), then finds its controls by object name and sends them synthetic
// clicks and keys. A link press ends in a callback that only records the request, so the tests can
// read what was asked for and by which window. Functions ending in _data supply rows, and the test
// of the same name runs once per row. Dialogs delete themselves after closing, so tests that
// outlive a close watch them through QPointer.
enum class Which { About, Others };

// One call of the link callback. The text is an owned string because the callback receives a view,
// which need not outlive the call.
struct LinkRequest {
    NativeWindowHandle owner;
    std::u16string link;
};

// A window that can be clicked and typed into, standing in for the main window.
class OwnerWindow : public QWidget {
public:
    // Both controls are children of the window, which deletes them, so these plain pointers are
    // good exactly as long as the window is.
    QPushButton* button = new QPushButton(Q(FormRow(MAIN_FORM, "cmdFind").caption), this);
    QLineEdit* edit = new QLineEdit(this);

    OwnerWindow()
    {
        // The table measures in twips and a pixel is 15 of them, so a width of 4500 would become
        // 300 pixels.
        setGeometry(40, 40, MAIN_FORM.clientWidth / 15, MAIN_FORM.clientHeight / 15);
        button->setGeometry(300, 10, 60, 25);
        edit->setGeometry(10, 10, 250, 25);
    }
};

// The two dialogs give their closing button different object names, so a test run over both has to
// look the name up by dialog.
QString OkName(Which which)
{
    return which == Which::About ? QStringLiteral("cmdOK") : QStringLiteral("Command1");
}

}  // namespace

// Test columns carry their values in QVariant, which needs the type registered. The macro
// specialises a Qt template, so it must stand outside the unnamed namespace and after the enum.
Q_DECLARE_METATYPE(Which)

class TestDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<OwnerWindow> owner;
    // Filled by the callback that init() installs and emptied before each test row, so the first
    // request of a row is at index 0.
    std::vector<LinkRequest> requests;
    std::unique_ptr<DialogOpeners> openers;

    // Returns without waiting for the window system. That is enough for reading properties; tests
    // that type or check focus go through openActive() instead.
    QDialog* open(Which which)
    {
        if (which == Which::About)
            return openers->OpenAboutDialog(owner.get());
        return openers->OpenOtherProgramsDialog(owner.get());
    }

    // Waits until the dialog is the active window, since keyboard focus exists only there. A
    // timeout comes back as null because QVERIFY cannot be used in a function that returns a
    // value; callers must check the result before using it.
    QDialog* openActive(Which which)
    {
        QDialog* dialog = open(which);
        if (!QTest::qWaitForWindowActive(dialog))
            return nullptr;
        return dialog;
    }

private Q_SLOTS:
    void init()
    {
        requests.clear();
        // The callback captures this test object, which outlives the openers: cleanup() drops them
        // after every row.
        openers =
            std::make_unique<DialogOpeners>([this](NativeWindowHandle h, std::u16string_view link) {
                // The view is copied here, while the caller's text is still there to copy.
                requests.push_back({h, std::u16string(link)});
            });
        owner = std::make_unique<OwnerWindow>();
        owner->show();
        QVERIFY(QTest::qWaitForWindowExposed(owner.get()));
    }

    void cleanup()
    {
        // The dialogs are children of the owner and are deleted with it. Dropping the owner first
        // means they go while the openers still exist.
        owner.reset();
        openers.reset();
    }

    void versionLine()
    {
        auto* dialog = open(Which::About);
        QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Версия: 10.0.0"));
    }

    void windowShape_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QSize>("client");
        // Twips at 15 a pixel.
        for (auto [which, form] :
             {std::pair{Which::About, &ABOUT_FORM}, {Which::Others, &OTHERS_FORM}})
            QTest::newRow(form->name.data())
                << which << Q(form->caption)
                << QSize(form->clientWidth / 15, form->clientHeight / 15);
    }
    // Minimum and maximum both equal the client size, which is what makes the dialog impossible to
    // resize. The flags are checked for a close button without minimise or maximise.
    void windowShape()
    {
        QFETCH(Which, which);
        QFETCH(QString, caption);
        QFETCH(QSize, client);
        auto* dialog = open(which);
        QCOMPARE(dialog->windowTitle(), caption);
        QCOMPARE(dialog->size(), client);
        QCOMPARE(dialog->minimumSize(), client);
        QCOMPARE(dialog->maximumSize(), client);
        const Qt::WindowFlags flags = dialog->windowFlags();
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        // Non-modal yet parented: the owner keeps taking input while the dialog still belongs to
        // it.
        QVERIFY(!dialog->isModal());
        QVERIFY(dialog->parentWidget() == owner.get());
    }

    void secondChoiceReusesTheDialog_data()
    {
        QTest::addColumn<Which>("which");
        QTest::newRow("about") << Which::About;
        QTest::newRow("others") << Which::Others;
    }
    void secondChoiceReusesTheDialog()
    {
        QFETCH(Which, which);
        QDialog* first = open(which);
        QDialog* second = open(which);
        QCOMPARE(second, first);
        // Counting the owner's dialogs also catches a second one that was created and then left
        // hidden or unreturned, which comparing the pointers would miss.
        QCOMPARE(owner->findChildren<QDialog*>().size(), 1);
    }

    // The label's text serves as a marker. If opening again repeated the loading step, the version
    // line would overwrite it; a dialog created after the first was closed must show the version
    // line again.
    void loadStepRunsOnlyAtCreation()
    {
        auto* about = open(Which::About);
        auto* version = about->findChild<QLabel*>(QStringLiteral("lblVersion"));
        version->setText(QStringLiteral("set while open"));
        QCOMPARE(open(Which::About), about);
        QCOMPARE(version->text(), QStringLiteral("set while open"));

        QPointer<QDialog> closed = about;
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        // Deletion happens later, from the event loop, so the check keeps processing events until
        // the pointer clears. Only then is the next open sure to need a new dialog.
        QTRY_VERIFY(closed.isNull());
        auto* reopened = open(Which::About);
        QCOMPARE(reopened->findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
                 QStringLiteral("Версия: 10.0.0"));
    }

    void okIsTheOnlyFocus_data()
    {
        QTest::addColumn<Which>("which");
        QTest::newRow("about") << Which::About;
        QTest::newRow("others") << Which::Others;
    }
    void okIsTheOnlyFocus()
    {
        QFETCH(Which, which);
        QDialog* dialog = openActive(which);
        QVERIFY(dialog);
        auto* ok = dialog->findChild<QPushButton*>(OkName(which));
        QVERIFY(ok->isDefault());
        // Focus may settle a little after activation, so this polls rather than comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), ok);
        QTest::keyClick(ok, Qt::Key_Tab);
        // The second Tab goes to whichever widget holds focus after the first, as a real
        // keyboard's would.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ok);
    }

    void closing_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("action");
        QTest::addColumn<bool>("closes");
        for (auto [which, tag] : {std::pair{Which::About, "about"}, {Which::Others, "others"}}) {
            // Crossed with the two dialogs this makes twelve rows, named like "about escape". The
            // last two differ in the receiver: the focused button, or the dialog itself.
            for (auto [action, closes] : {std::pair{"ok click", true},
                                          {"return", true},
                                          {"keypad enter", true},
                                          {"title bar close", true},
                                          {"escape", false},
                                          {"escape on dialog", false}})
                QTest::addRow("%s %s", tag, action)
                    << which << QString::fromLatin1(action) << closes;
        }
    }
    // The dialog may be deleted as a result of the action, so it is held in a QPointer and tested
    // for null before being touched again.
    void closing()
    {
        QFETCH(Which, which);
        QFETCH(QString, action);
        QFETCH(bool, closes);
        QPointer<QDialog> dialog = openActive(which);
        QVERIFY(dialog);
        auto* ok = dialog->findChild<QPushButton*>(OkName(which));
        QTRY_COMPARE(QApplication::focusWidget(), ok);

        // Return and the keypad's Enter are different key codes in Qt, so each has its own branch.
        // The title bar case closes the native window behind the dialog, which is the route the
        // window system takes, not a call to the widget's own close().
        if (action == u"ok click")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (action == u"return")
            QTest::keyClick(ok, Qt::Key_Return);
        else if (action == u"keypad enter")
            QTest::keyClick(ok, Qt::Key_Enter, Qt::KeypadModifier);
        else if (action == u"title bar close")
            dialog->windowHandle()->close();
        else if (action == u"escape")
            QTest::keyClick(ok, Qt::Key_Escape);
        else
            QTest::keyClick(dialog.data(), Qt::Key_Escape);

        if (closes) {
            // The dialog must be gone from view at once, whether or not the object still exists;
            // the deletion itself is given time on the next step.
            QVERIFY(!dialog || !dialog->isVisible());
            QTRY_VERIFY(dialog.isNull());
        } else {
            // A plain QDialog rejects and hides itself on Escape, so staying visible here is
            // behaviour the dialogs have to add.
            QVERIFY(dialog->isVisible());
            QVERIFY(VisibleWindows().count(dialog.data()) == 1);
        }
    }

    void bothOpenAndEachComesToTheFront()
    {
        QDialog* about = openActive(Which::About);
        QDialog* others = openActive(Which::Others);
        QVERIFY(about && others);
        QVERIFY(about->isVisible() && others->isVisible());

        // The other-programs dialog was opened last and is active, so asking for About first makes
        // both requests bring a window forward from behind.
        QCOMPARE(open(Which::About), about);
        QTRY_COMPARE(QApplication::activeWindow(), about);
        QCOMPARE(open(Which::Others), others);
        QTRY_COMPARE(QApplication::activeWindow(), others);
    }

    void closingTheOwnerClosesBoth()
    {
        QPointer<QDialog> about = open(Which::About);
        QPointer<QDialog> others = open(Which::Others);
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        QVERIFY(QTest::qWaitForWindowExposed(others.data()));

        // Both dialogs were exposed beforehand, so their disappearance is due to this close and
        // not to their never having been shown.
        owner->close();
        QVERIFY(!about || !about->isVisible());
        QVERIFY(!others || !others->isVisible());
        QTRY_VERIFY(about.isNull());
        QTRY_VERIFY(others.isNull());
        // Covers the owner as well: no window of the program may be left on screen.
        QVERIFY(VisibleWindows().empty());
    }

    void ownerStaysUsable()
    {
        QVERIFY(openActive(Which::About));
        QVERIFY(openActive(Which::Others));
        QVERIFY(!QApplication::activeModalWidget());

        QSignalSpy clicks(owner->button, &QPushButton::clicked);
        QTest::mouseClick(owner->button, Qt::LeftButton);
        QCOMPARE(clicks.count(), 1);

        // The dialogs took activation when they opened, so the owner must be made active again
        // before its edit box can have keyboard focus.
        owner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(owner.get()));
        owner->edit->setFocus();
        QTest::keyClicks(owner->edit, QStringLiteral(":-)"));
        QCOMPARE(owner->edit->text(), QStringLiteral(":-)"));
    }

    // Opens About twice, the second time after moving it, then checks the other dialog against the
    // owner's centre.
    void placement()
    {
        // An owner away from the screen's centre shows whether the About dialog
        // follows it or the screen.
        owner->setGeometry(250, 150, 200, 150);
        const QRect screen = owner->screen()->geometry();

        QPointer<QDialog> about = open(Which::About);
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        // The distance adds the horizontal and vertical offsets. Two pixels in all leave room for
        // rounding when a size is odd.
        QVERIFY((about->frameGeometry().center() - screen.center()).manhattanLength() <= 2);

        // Parked in a corner before closing, so a dialog that remembered its last place would fail
        // the second centring check.
        about->move(screen.topLeft() + QPoint(5, 5));
        QTest::mouseClick(about->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QTRY_VERIFY(about.isNull());
        about = open(Which::About);
        QVERIFY(QTest::qWaitForWindowExposed(about.data()));
        QVERIFY((about->frameGeometry().center() - screen.center()).manhattanLength() <= 2);

        // The other dialog asks for no position, leaving it to the window system;
        // QDialog on its own would have centred it on the owner. Only without a
        // window manager is a centred dialog surely our doing.
        if (QGuiApplication::platformName() != u"offscreen")
            QSKIP("the window manager may centre dialogs on their owner itself");
        QDialog* others = open(Which::Others);
        QVERIFY(QTest::qWaitForWindowExposed(others));
        QVERIFY(
            (others->frameGeometry().center() - owner->frameGeometry().center()).manhattanLength() >
            20);
    }

    // Both mail rows request the same link although their captions differ, one an address and the
    // other a signature. For the site rows the caption is itself the link.
    void links_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("requested");
        const QString site = Q(DialogLinkOf("lblWWW").toolTip);
        const QString mail = Q(DialogLinkOf("lblEMail").toolTip);
        const QColor magenta(LINK_MAGENTA.red, LINK_MAGENTA.green, LINK_MAGENTA.blue);
        const QColor blue(LINK_BLUE.red, LINK_BLUE.green, LINK_BLUE.blue);
        QTest::newRow("about site")
            << Which::About << QStringLiteral("lblWWW") << Q(MAKER_WEB_ADDRESS) << site << magenta
            << Q(MAKER_WEB_ADDRESS);
        QTest::newRow("about mail") << Which::About << QStringLiteral("lblEMail")
                                    << Q(MAKER_EMAIL_ADDRESS) << mail << magenta << Q(MAIL_LINK);
        QTest::newRow("others site")
            << Which::Others << QStringLiteral("lblWWW") << Q(MAKER_WEB_ADDRESS) << site << blue
            << Q(MAKER_WEB_ADDRESS);
        QTest::newRow("others signature") << Which::Others << QStringLiteral("lblEMail")
                                          << Q(MAKER_SIGNATURE) << mail << blue << Q(MAIL_LINK);
    }
    // Follows one link through its looks, a mouse click and an accessibility press. The two
    // presses must leave two requests, in order, with the same link.
    void links()
    {
        QFETCH(Which, which);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, toolTip);
        QFETCH(QColor, colour);
        QFETCH(QString, requested);
        QDialog* dialog = openActive(which);
        QVERIFY(dialog);
        auto* link = dialog->findChild<LinkLabel*>(name);
        QVERIFY(link);
        QCOMPARE(link->text(), caption);
        QCOMPARE(link->toolTip(), toolTip);
        QCOMPARE(link->palette().color(QPalette::WindowText), colour);
        QVERIFY(link->font().underline());
        // The pointer is a picture of the program's own; Qt's stock pointing hand would report a
        // different shape.
        QCOMPARE(link->cursor().shape(), Qt::BitmapCursor);

        // Taken before the click, so that comparing afterwards shows any window the click opened
        // or closed.
        const auto windowsBefore = VisibleWindows();
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(requests.size(), std::size_t{1});
        QCOMPARE(Q(requests[0].link), requested);
        // The request must name the dialog as its owner, not the main window, even though the main
        // window is the dialog's parent.
        QCOMPARE(requests[0].owner, static_cast<NativeWindowHandle>(dialog->winId()));

        // The recorder opens nothing, like a desktop with no browser or mail
        // program: the dialog stays as it was and no message appears.
        QVERIFY(dialog->isVisible());
        QVERIFY(VisibleWindows() == windowsBefore);
        QVERIFY(!QApplication::activeModalWidget());

        // A screen reader meets a link it can press, and the press opens it.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(link);
        QCOMPARE(face->role(), QAccessible::Link);
        QCOMPARE(face->text(QAccessible::Name), caption);
        QAccessibleActionInterface* actions = face->actionInterface();
        QVERIFY(actions);
        QCOMPARE(actions->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(requests.size(), std::size_t{2});
        QCOMPARE(Q(requests[1].link), requested);
    }

    // On a dark palette the other-programs dialog's links take lighter shades
    // that read at 4.5:1 on it; the About dialog's stand on its picture, which
    // stays light, and keep their colour. Back on the light palette, the
    // links' own colours exactly.
    void linksOnADarkPalette_data() { links_data(); }
    // Swaps the application's palette while the dialog is open, so the links have to react to the
    // change and not just choose a colour at creation.
    void linksOnADarkPalette()
    {
        QFETCH(Which, which);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        // Kept to put back at the end, since the palette belongs to the whole application and
        // later tests would inherit the dark one.
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(53, 53, 53));
        dark.setColor(QPalette::WindowText, QColor(240, 240, 240));
        QDialog* dialog = openActive(which);
        QVERIFY(dialog);
        auto* link = dialog->findChild<LinkLabel*>(name);
        const auto rgb = [](const QColor& c) {
            return Colour{std::uint8_t(c.red()), std::uint8_t(c.green()), std::uint8_t(c.blue())};
        };
        QApplication::setPalette(dark);
        // Once the dialog's own text colour has changed, the new palette has arrived and the
        // link's colours can be read.
        QTRY_COMPARE(dialog->palette().color(QPalette::WindowText), QColor(240, 240, 240));
        // The shade is judged against the background in the link's own palette, which for About
        // stays light while the dialog around it turns dark.
        const Colour back = rgb(link->palette().color(QPalette::Window));
        const Colour shade = rgb(link->palette().color(QPalette::WindowText));
        QCOMPARE(IsDarkPane(back), which == Which::Others);
        if (which == Which::Others) {
            QVERIFY2(Contrast(shade, back) >= READABLE_CONTRAST,
                     qPrintable(QString::number(Contrast(shade, back))));
            // Enough contrast alone is not accepted; the link must also have left its
            // light-palette colour.
            QVERIFY(shade != rgb(colour));
        } else {
            QVERIFY(shade == rgb(colour));
        }
        QApplication::setPalette(light);
        QTRY_COMPARE(link->palette().color(QPalette::WindowText), colour);
    }

    // Places in twips at 15 a pixel; a control without a width in its row is
    // as wide as its caption or picture, a line as thick as its value says.
    void controlsStandWhereTheTableSays_data()
    {
        QTest::addColumn<Which>("which");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<bool>("sized");
        // The second table is the variant laid out for Liberation Sans, the font
        // noCaptionIsClipped() finds in use.
        for (auto [which, form] : {std::pair{Which::About, &ABOUT_FORM},
                                   {Which::Others, &OTHERS_FORM_FOR_LIBERATION_SANS}})
            for (const FormControl& row : form->controls) {
                const TwipsBox b = row.box;
                // A box at left 1500, top 300 gives the pixel position 100, 20. A line's thickness
                // is replaced below by its value, which is not divided by 15.
                QRect rect(b.left / 15, b.top / 15, b.width / 15, b.height / 15);
                if (row.kind == FormKind::Line)
                    rect.setHeight(row.value);
                QTest::addRow("%s %s", form->name.data(), row.name.data())
                    << which << QString::fromLatin1(row.name.data(), row.name.size()) << rect
                    << (b.width > 0);
            }
    }
    void controlsStandWhereTheTableSays()
    {
        QFETCH(Which, which);
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(bool, sized);
        QDialog* dialog = open(which);
        auto* control = dialog->findChild<QWidget*>(name);
        QVERIFY(control);
        // Positions are relative to the parent, so the table's numbers can be compared directly
        // only if the dialog is the immediate parent.
        QCOMPARE(control->parentWidget(), dialog);
        if (sized)
            QCOMPARE(control->geometry(), rect);
        else
            QCOMPARE(control->pos(), rect.topLeft());
    }

    void noCaptionIsClipped_data()
    {
        QTest::addColumn<Which>("which");
        QTest::newRow("about") << Which::About;
        QTest::newRow("others") << Which::Others;
    }
    void noCaptionIsClipped()
    {
        QFETCH(Which, which);
        QDialog* dialog = open(which);
        // Measured in the font the dialog asks for; the buttons' captions too.
        for (QWidget* w : dialog->findChildren<QWidget*>()) {
            if (!HasCaption(w))
                continue;
            // The measurement below means something only in the intended font; with a substitute,
            // captions could fit or overflow by different amounts.
            QCOMPARE(FontInUse(w), QStringLiteral("Liberation Sans"));
            const QString clipped = CaptionClipped(w);
            QVERIFY2(clipped.isEmpty(), qPrintable(clipped));
        }
        // Labels get a second check of their own. Each must lie inside the dialog, and its text
        // must fit: a wrapping label is measured by the height it needs at its present width, any
        // other by its size hint in both directions.
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            const QByteArray name = label->objectName().toUtf8();
            QVERIFY2(dialog->rect().contains(label->geometry()), name);
            if (label->wordWrap())
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(), name);
            else
                QVERIFY2(label->width() >= label->sizeHint().width() &&
                             label->height() >= label->sizeHint().height(),
                         name);
        }
    }

    // The link is a separate label placed to read as the end of the sentence. The test renders the
    // sentence, finds where its second line stops and measures from there to the link.
    void siteLinkContinuesTheSentence()
    {
        QDialog* dialog = open(Which::Others);
        auto* sentence = dialog->findChild<QLabel*>(QStringLiteral("Label7"));
        auto* link = dialog->findChild<QLabel*>(QStringLiteral("lblWWW"));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));

        // Where the sentence's own second line of ink ends, the link alone hidden.
        link->hide();
        const QImage ink = dialog->grab(sentence->geometry()).toImage();
        link->show();
        // The bottom right corner is taken as the background colour; any pixel that differs from
        // it counts as ink.
        const QRgb paper = ink.pixel(ink.width() - 1, ink.height() - 1);
        const int lineSpacing = sentence->fontMetrics().lineSpacing();
        int lineEnd = -1;
        // Scans only the second line's rows, each from the right edge inwards. The inner loop
        // stops at the best column so far: with ink found at 80, later rows are searched only down
        // to 81, so lineEnd finishes as the rightmost ink.
        for (int y = lineSpacing; y < std::min(ink.height(), 2 * lineSpacing); ++y)
            for (int x = ink.width() - 1; x > lineEnd; --x)
                if (ink.pixel(x, y) != paper)
                    lineEnd = x;
        QVERIFY2(lineEnd > 0, "Label7 should wrap onto a second line");

        // The link starts a blank's width after "по адресу", on that second line.
        const int gap = link->x() - (sentence->x() + lineEnd + 1);
        QVERIFY2(gap >= 2 && gap <= 5, QByteArray::number(gap));
        QVERIFY(qAbs(link->y() - (sentence->y() + lineSpacing)) <= 1);
        QVERIFY(link->geometry().bottom() <= sentence->geometry().bottom());
    }
};

// Creates a QApplication, which widgets need. The .moc file is included below because a Q_OBJECT
// class defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(TestDialogs)
#include "test_dialogs.moc"
