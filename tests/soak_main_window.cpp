// SPDX-License-Identifier: MIT
// A long seeded run of random user actions on the real main window: link
// clicks, typed and pasted searches, Enter from every focus stop, list keys and
// clicks, the check boxes, both dialogs by the menu. After every action the
// three result lists, the count line, the description line, the links and the
// memory are checked against what the user should see.
//
//   GRINMARK_SOAK_SEED=N      replay the run that printed seed N
//   GRINMARK_SOAK_ACTIONS=N   actions in the run (20000 unless told)
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <deque>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include "fuzz/reference_rules.h"
#include "qt_u16.h"
#include "ui/common/qt/link_label.h"
#include "ui/main/qt/frmMain.h"

using namespace grinmark;

namespace {

// Resident memory, from /proc/self/statm.
double ResidentMiB()
{
    // The second field of statm is the resident size in pages: 25600 pages of 4096 bytes give 100
    // MiB. A file that cannot be opened reads as 0.
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1 << 20) : 0;
}

// How far resident memory may rise above its level once the window is up,
// apart from what the pastes of a megabyte keep (the search box holds what it
// was given in its undo history, some tens of megabytes each), and how much one
// of those may keep. Under the sanitizers memory climbs to some 500 MiB within
// the first thousand actions (freed memory waits in quarantine, 256 MiB, and
// their books come on top) and levels off; leaks are LeakSanitizer's to find.
#if defined(__SANITIZE_ADDRESS__)
constexpr double MEMORY_RISE_MIB = 1536;
constexpr double HUGE_PASTE_MIB = 768;
#else
constexpr double MEMORY_RISE_MIB = 64;
constexpr double HUGE_PASTE_MIB = 128;
#endif

// A megabyte in the search box takes a good part of a second; a few of them
// show what they do.
constexpr int MAX_HUGE_PASTES = 3;

// Carries a failed expectation from any depth of a step up to randomActions, which adds the action
// number, the seed and the recent actions.
class SoakFailure : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws because QVERIFY would only return from the helper it stands in and let the run go on. The
// message is built before the call even when the condition holds, so its arguments must be valid
// in both cases.
void Expect(bool condition, const QString& what)
{
    if (!condition)
        throw SoakFailure(what.toStdString());
}

// Shortens text for a message: 100 units become the first 40 followed by "... (100 units)", with
// CR LF spelled out so that the message stays on one line.
QString Shown(std::u16string_view s)
{
    QString q = Q(s.substr(0, 40));
    q.replace(QLatin1String("\r\n"), QLatin1String("\\r\\n"));
    return s.size() > 40 ? q + QStringLiteral("... (%1 units)").arg(s.size()) : q;
}

// Drives the window with random actions and keeps, beside it, a small model of what it should
// show. Category clicks set the model directly; searches and picked rows reach it through the
// window's signals, so it follows whichever key or click caused them. Call start() once, then
// step() for each action; a broken expectation leaves either one as a SoakFailure.
class Soak {
public:
    // The opener given to the window records links, so a click on one starts no browser or mail
    // program. links_ is constructed after window_, so the opener must not be called while the
    // window is being built.
    explicit Soak(std::uint64_t seed)
        : window_(
              [this](NativeWindowHandle, std::u16string_view link) { links_.emplace_back(link); }),
          rng_(seed)
    {
        find_ = control<QLineEdit>("txtFind");
        searchDescrs_ = control<QCheckBox>("chkSearchDescrs");
        matchCase_ = control<QCheckBox>("chkMatchCase");
        cmdFind_ = control<QPushButton>("cmdFind");
        smileys_ = control<QListView>("lstSmileys");
        countFound_ = control<QLabel>("lblCountFound");
        status_ = control<QLabel>("lblStatus");
        help_ = control<QMenu>("mnuHelp");
        // The widgets that may hold the keyboard focus: pressEnter picks from them and moveFocus
        // accepts no other.
        for (const char* name : {"txtFind", "chkSearchDescrs", "chkMatchCase", "cmdFind",
                                 "lstSmileys", "picLeftPane", "picTopPane", "picPaneBottom", "Pic"})
            stops_.push_back(control<QWidget>(name));
        QObject::connect(&window_, &frmMain::findClicked, &window_, [this] { onFind(); });
        // This listens to the selection model the list has now. A later setModel would give the
        // list a new one, and onPicked would no longer be called.
        QObject::connect(smileys_->selectionModel(), &QItemSelectionModel::selectionChanged,
                         &window_, [this] { onPicked(); });
    }

    bool start()
    {
        window_.show();
        if (!QTest::qWaitForWindowExposed(&window_))
            return false;
        activate();
        // Nothing has been asked for yet, so this requires empty lists, empty text lines and blue
        // links.
        check();
        // Measured once the window is up and painted, so the cost of starting does not count as a
        // rise.
        memoryStart_ = memoryPeak_ = ResidentMiB();
        return true;
    }

    // One random action, then the check of everything it may have touched.
    void step(int n)
    {
        // Set before the action, because note() writes it into the trace.
        actionNumber_ = n;
        // Each bound below closes a band, so the gap between two bounds is the share in percent:
        // 12 to 29 types a search, 18 in 100, and 99 alone opens a dialog, about 200 times in
        // 20000 actions.
        const int roll = pick(0, 99);
        if (roll < 12)
            clickCategory();
        else if (roll < 30)
            typeSearch();
        else if (roll < 38)
            pasteSearch();
        else if (roll < 50)
            pressEnter();
        else if (roll < 54)
            clickFind();
        else if (roll < 68)
            listKeys();
        else if (roll < 78)
            listClick();
        else if (roll < 86)
            toggleBox();
        else if (roll < 95)
            moveFocus();
        else if (roll < 99)
            keyInBox();
        else
            openAndCloseDialog();
        // Paint and lay out as the event loop would between two user actions.
        QCoreApplication::processEvents();
        check();
        const double now = ResidentMiB();
        memoryPeak_ = std::max(memoryPeak_, now);
        // With a start of 100 MiB and 90 MiB kept by huge pastes, a reading of 240 MiB is a rise
        // of 50 and passes the bound of 64.
        Expect(now - memoryStart_ - hugePastesKept_ <= MEMORY_RISE_MIB,
               QStringLiteral("memory rose to %1 MiB from %2 MiB (%3 MiB kept by huge pastes)")
                   .arg(now)
                   .arg(memoryStart_)
                   .arg(hugePastesKept_));
    }

    QString trace() const
    {
        QString t;
        for (const QString& a : recent_)
            t += QStringLiteral("\n  ") + a;
        return t;
    }

    QString summary() const
    {
        // QString::arg fills the lowest-numbered marker left, not the next one in the text. The
        // amount kept by huge pastes is therefore the last argument, although %11 stands before
        // %5.
        return QStringLiteral("resident memory %1 MiB at start, %2 MiB peak, %3 MiB at end "
                              "(bound: start + %4 MiB + what the huge pastes kept, %11 MiB); %5 "
                              "finds, %6 category clicks, %7 "
                              "pastes (%8 of 32 KiB or more), %9 dialogs, %10 links recorded")
            .arg(memoryStart_, 0, 'f', 1)
            .arg(memoryPeak_, 0, 'f', 1)
            .arg(ResidentMiB(), 0, 'f', 1)
            .arg(MEMORY_RISE_MIB)
            .arg(finds_)
            .arg(categoryClicks_)
            .arg(pastes_)
            .arg(hugePastes_)
            .arg(dialogs_)
            .arg(links_.size())
            .arg(hugePastesKept_, 0, 'f', 1);
    }

private:
    // Throws on a missing name, so the pointers the constructor stores are not null afterwards.
    template <typename T>
    T* control(const char* name)
    {
        T* w = window_.findChild<T*>(QString::fromLatin1(name));
        if (!w)
            throw SoakFailure(std::string("no control ") + name);
        return w;
    }

    // Both ends are included, and low must not exceed high. All the choices of a run are drawn
    // here, so adding, removing or reordering calls changes what a given seed replays.
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }

    // Called before the action is carried out, so that the trace of a failure ends with the action
    // that failed. Only the last 12 are kept.
    void note(const QString& action)
    {
        recent_.push_back(QStringLiteral("#%1 ").arg(actionNumber_) + action);
        if (recent_.size() > 12)
            recent_.pop_front();
    }

    void activate()
    {
        // QApplication::focusWidget() is null unless a window of the application is active, and
        // the focus actions depend on it.
        window_.activateWindow();
        Expect(QTest::qWaitFor([&] { return window_.isActiveWindow(); }, 5000),
               QStringLiteral("the window does not come to the front"));
    }

    // --- text of the kinds users type and paste ----------------------------

    char16_t randomUnit(bool anything)
    {
        static const std::u16string symbols = u" :;-=()[]{}<>*^_'\"|/\\~!@#$%&?+.,0123456789";
        // Without "anything" the draw stops at 4, which leaves out the last case with its control
        // characters and lone surrogates.
        switch (pick(0, anything ? 5 : 4)) {
        case 0:
            return char16_t(pick(0, 1) ? pick(u'a', u'z') : pick(u'A', u'Z'));
        case 1:
            // The Russian letters in both cases except Ё and ё, which lie outside this range and
            // come from the next case.
            return char16_t(pick(0x0410, 0x044F));
        case 2:
            // Nine times in ten a symbol or digit, otherwise Ё or ё.
            return pick(0, 9) ? symbols[pick(0, int(symbols.size()) - 1)]
                              : char16_t(pick(0, 1) ? 0x0401 : 0x0451);
        case 3:
            // The Kelvin sign has k as its lower-case form, so ignoring case it matches k but not
            // K.
            return char16_t(pick(0, 1) ? 0x212A : pick(0x00C0, 0x024F));  // Kelvin, Latin extended
        case 4:
            return char16_t(pick(u'a', u'z'));
        default:
            return char16_t(pick(1, 0xFFFF));  // controls, surrogates, anything
        }
    }

    // A piece of a catalog entry, now and then in the other case, so searches hit.
    std::u16string catalogSlice()
    {
        static const reference::CasePairs pairs;
        const Catalog& c = window_.catalog();
        const int i = pick(0, c.upperBound());
        // Two slices in three come from an emoticon, the third from a description.
        const std::u16string& from = pick(0, 2) ? c.arrEmoticons[i] : c.arrDescrs[i];
        // The start may equal the length, which substr allows; the slice is then empty, and an
        // empty search is one of the cases worth running.
        std::u16string s =
            from.substr(std::size_t(pick(0, int(from.size()))), std::size_t(pick(1, 8)));
        // Half the slices keep their case. In the others about one unit in three is switched, so
        // the same text can hit with "match case" off and miss with it on.
        if (pick(0, 1))
            for (char16_t& u : s)
                if (pick(0, 2) == 0)
                    u = pairs.otherCase(u);
        return s;
    }

    std::u16string randomText(int maxLength, bool anything)
    {
        // A third of the texts are catalog slices of at most 8 units, whatever maxLength says;
        // random text alone would seldom hit an entry.
        if (pick(0, 2) == 0)
            return catalogSlice();
        std::u16string s;
        for (int n = pick(0, maxLength); n > 0; --n)
            s += randomUnit(anything);
        return s;
    }

    // --- actions ------------------------------------------------------------

    void clickCategory()
    {
        const int k = pick(0, CATEGORY_COUNT - 1);
        note(QStringLiteral("click link %1").arg(k));
        QTest::mouseClick(window_.categoryLink(k), Qt::LeftButton, {}, QPoint(3, 6));
        // The expectations are set after the click, so they replace anything onPicked stored while
        // the lists were being refilled. Browsing empties the description line and leaves one link
        // magenta.
        expected_ = Listing::Category;
        category_ = k;
        expectedStatus_.clear();
        red_ = -1;
        magenta_ = k;
        ++categoryClicks_;
    }

    void clearBox()
    {
        // Clears by keyboard, as a user would, so the edit goes through the box's own key handling
        // and undo history.
        QTest::keyClick(find_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(find_, Qt::Key_Delete);
    }

    void typeSearch()
    {
        const std::u16string text = randomText(12, false);
        // One time in three the text goes in at the cursor instead, so the box may hold a mix of
        // old and new. The model copes because onFind reads the box itself.
        const bool replace = pick(0, 2) != 0;
        note(QStringLiteral("type \"%1\"%2").arg(Shown(text), replace ? " over the box" : ""));
        find_->setFocus(Qt::MouseFocusReason);
        if (replace)
            clearBox();
        for (char16_t u : text) {
            const QString ch(QChar{u});
            // Qt key codes for letters are those of the capitals, while the text argument carries
            // the real case: "a" is sent as Key_A with the text "a". Upper-casing can give more
            // than one unit, as ß gives SS, and only the first is used.
            QTest::sendKeyEvent(QTest::Click, find_, Qt::Key(ch.toUpper().at(0).unicode()), ch,
                                Qt::NoModifier);
        }
        if (pick(0, 1))
            pressEnterOn(find_);
    }

    void pasteSearch()
    {
        std::u16string text;
        // One paste in 400 is huge and nine in 400 may reach 4096 units. Pastes are 8 in 100
        // actions, so 20000 actions make about 1600 of them and some 4 huge draws; past the limit
        // of three, such a draw falls to the middle size.
        const int size = pick(0, 399);
        if (size == 0 && hugePastes_ < MAX_HUGE_PASTES) {  // rare: up to a mebi units
            for (int n = pick(32 * 1024, 1024 * 1024); n > 0; --n)
                text += randomUnit(false);
        } else if (size < 10) {
            text = randomText(4096, true);
        } else {
            text = randomText(64, true);
        }
        const bool huge = text.size() >= 32 * 1024;
        // Read after the text is built but before the clipboard and the box take their copies, so
        // the difference measures those copies and not this function's own string.
        const double memoryBefore = ResidentMiB();
        note(QStringLiteral("paste \"%1\"").arg(Shown(text)));
        QApplication::clipboard()->setText(Q(text));
        find_->setFocus(Qt::MouseFocusReason);
        if (pick(0, 1))
            QTest::keyClick(find_, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(find_, Qt::Key_V, Qt::ControlModifier);
        ++pastes_;
        if (huge) {
            // Searched once, then cleared, so the rest of the run types into a
            // box of ordinary size.
            ++hugePastes_;
            pressEnterOn(find_);
            // Checked here as well, while the long text is still in the box; the check in step()
            // comes only after it is cleared.
            check();
            clearBox();
            // Memory may also fall in between. A negative amount would tighten the bound in
            // step(), so it counts as 0.
            const double kept = std::max(0.0, ResidentMiB() - memoryBefore);
            Expect(kept <= HUGE_PASTE_MIB,
                   QStringLiteral("a paste of %1 units kept %2 MiB").arg(text.size()).arg(kept));
            hugePastesKept_ += kept;
        } else if (pick(0, 1)) {
            pressEnterOn(find_);
        }
    }

    void pressEnterOn(QWidget* w)
    {
        // The key is delivered and findClicked handled before keyClick returns, so the count can
        // be compared at once. Exactly one more is required: a key that searches twice fails as
        // well as one that does nothing.
        const int before = finds_;
        if (pick(0, 3))
            QTest::keyClick(w, Qt::Key_Return);
        else
            QTest::keyClick(w, Qt::Key_Enter, Qt::KeypadModifier);
        Expect(finds_ == before + 1,
               QStringLiteral("Enter on %1 did not press Find").arg(w->objectName()));
    }

    void pressEnter()
    {
        QWidget* stop = stops_[std::size_t(pick(0, int(stops_.size()) - 1))];
        note(QStringLiteral("Enter on %1").arg(stop->objectName()));
        stop->setFocus(Qt::TabFocusReason);
        // Checked before the key is sent, so a widget that refuses the focus is reported as that
        // and not as a failed search.
        Expect(QApplication::focusWidget() == stop,
               QStringLiteral("%1 does not take the focus").arg(stop->objectName()));
        pressEnterOn(stop);
    }

    void clickFind()
    {
        note(QStringLiteral("click Find"));
        const int before = finds_;
        QTest::mouseClick(cmdFind_, Qt::LeftButton);
        Expect(finds_ == before + 1, QStringLiteral("a click on Find did not search"));
    }

    void listKeys()
    {
        // Down is listed twice to make it twice as likely as the other keys.
        static const Qt::Key keys[] = {Qt::Key_Down,   Qt::Key_Down, Qt::Key_Up,  Qt::Key_PageDown,
                                       Qt::Key_PageUp, Qt::Key_Home, Qt::Key_End, Qt::Key_Space};
        const Qt::Key key = keys[pick(0, int(std::size(keys)) - 1)];
        note(QStringLiteral("key %1 in the list").arg(QKeySequence(key).toString()));
        smileys_->setFocus(Qt::TabFocusReason);
        // The row reached is not predicted here; onPicked takes it from the window and sets what
        // the text line and links should show.
        QTest::keyClick(smileys_, key);
    }

    void listClick()
    {
        QWidget* viewport = smileys_->viewport();
        // The point may lie below the last row. When no row is picked, the expectations stay as
        // they were.
        const QPoint at(pick(0, viewport->width() - 1), pick(0, viewport->height() - 1));
        note(QStringLiteral("click the list at %1,%2").arg(at.x()).arg(at.y()));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    }

    void toggleBox()
    {
        // No expectation changes here: the ticks count only when Find is pressed, so check() also
        // proves that toggling leaves the listed rows alone.
        QCheckBox* box = pick(0, 1) ? searchDescrs_ : matchCase_;
        const bool before = box->isChecked();
        note(QStringLiteral("toggle %1").arg(box->objectName()));
        if (pick(0, 1)) {
            QTest::mouseClick(box, Qt::LeftButton);
        } else {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Space);
        }
        Expect(box->isChecked() != before, box->objectName() + QStringLiteral(" did not toggle"));
    }

    void moveFocus()
    {
        QWidget* from = QApplication::focusWidget();
        Expect(from != nullptr, QStringLiteral("nothing has the focus"));
        const bool back = pick(0, 1);
        note(QStringLiteral("%1 from %2").arg(back ? "Shift+Tab" : "Tab", from->objectName()));
        // Shift+Tab reaches a widget as Key_Backtab with Shift held, so both are sent.
        QTest::keyClick(from, back ? Qt::Key_Backtab : Qt::Key_Tab,
                        back ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* to = QApplication::focusWidget();
        // Any of the stops is accepted; the order in which Tab visits them is not checked.
        Expect(std::find(stops_.begin(), stops_.end(), to) != stops_.end(),
               QStringLiteral("Tab left the focus stops for %1")
                   .arg(to ? to->objectName() : QStringLiteral("nothing")));
    }

    void keyInBox()
    {
        static const Qt::Key keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Home, Qt::Key_End,
                                       Qt::Key_Left};
        const Qt::Key key = keys[pick(0, int(std::size(keys)) - 1)];
        note(QStringLiteral("key %1 in the search box").arg(QKeySequence(key).toString()));
        // Only the text or the cursor changes, and the lists must stay as they are until the next
        // search.
        find_->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(find_, key);
    }

    QDialog* openDialog(const char* item, const char* name)
    {
        // Through the menu bar as a user would: the "?" title, then the item.
        QMenuBar* bar = window_.menuBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(help_->menuAction()).center());
        Expect(QTest::qWaitFor([&] { return help_->isVisible(); }, 5000),
               QStringLiteral("the menu does not open"));
        // findChild sees only actions that are children of the menu. One that was merely added to
        // it is found by name in the menu's own list below.
        QAction* action = help_->findChild<QAction*>(QString::fromLatin1(item));
        if (!action)
            for (QAction* a : help_->actions())
                if (a->objectName() == QLatin1String(item))
                    action = a;
        Expect(action != nullptr, QStringLiteral("no menu item %1").arg(item));
        QTest::mouseClick(help_, Qt::LeftButton, {}, help_->actionGeometry(action).center());
        // There is no wait here: the click must return with the dialog already open, so a dialog
        // run by a blocking exec() would not work with this function.
        QDialog* dialog = nullptr;
        // A closed dialog of the same name may still exist, so only a visible one counts.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String(name) && w->isVisible())
                dialog = qobject_cast<QDialog*>(w);
        Expect(dialog != nullptr, QStringLiteral("%1 did not open").arg(name));
        return dialog;
    }

    void openAndCloseDialog()
    {
        const bool about = pick(0, 1);
        const char* name = about ? "frmAbout" : "frmOthers";
        note(QStringLiteral("open %1 by the menu").arg(name));
        // QPointer turns null if the dialog is deleted on closing, and the wait at the end accepts
        // either that or a hidden dialog.
        QPointer<QDialog> dialog = openDialog(about ? "miAbout" : "miOthers", name);
        Expect(QTest::qWaitForWindowExposed(dialog), QStringLiteral("%1 not shown").arg(name));
        ++dialogs_;
        if (pick(0, 1)) {
            const std::size_t before = links_.size();
            auto* link = dialog->findChild<QWidget*>(
                QString::fromLatin1(pick(0, 1) ? "lblWWW" : "lblEMail"));
            Expect(link != nullptr, QStringLiteral("no link in %1").arg(name));
            QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(3, 3));
            // The count is tested first, so back() is not called on an empty vector. The "http"
            // prefix covers https too.
            Expect(
                links_.size() == before + 1 &&
                    (links_.back().starts_with(u"http") || links_.back().starts_with(u"mailto:")),
                QStringLiteral("a link in %1 was not handed to the opener").arg(name));
        }
        // Closed by its OK button, by Enter, or from the title bar (Esc does
        // nothing there).
        auto* ok = dialog->findChild<QPushButton*>();
        Expect(ok != nullptr, QStringLiteral("no button in %1").arg(name));
        switch (pick(0, 2)) {
        case 0:
            QTest::mouseClick(ok, Qt::LeftButton);
            break;
        case 1:
            // Enter goes to whatever has the focus, as from a keyboard, and to the button only
            // when nothing has it.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : ok,
                            Qt::Key_Return);
            break;
        default:
            // Closing the window handle takes the path of a title bar's close button and presses
            // no button in the dialog.
            dialog->windowHandle()->close();
        }
        Expect(QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000),
               QStringLiteral("%1 did not close").arg(name));
        // Later actions need the focus back in the main window.
        activate();
    }

    // --- what the window should show -----------------------------------------

    enum class Listing { Nothing, Category, Search };

    void onFind()
    {
        ++finds_;
        expected_ = Listing::Search;
        // Read back from the box and not taken from what was typed or pasted, because a line edit
        // may alter what it is given, line breaks for example. The expected description line is
        // left alone: a search keeps the one already shown.
        sought_ = find_->text().toStdU16String();
        inDescrs_ = searchDescrs_->isChecked();
        matchCaseTicked_ = matchCase_->isChecked();
        red_ = magenta_ = -1;
    }

    // Catalog indices in ascending order, the order in which the window must list them. The match
    // comes from the reference model, so an error in the window's own search is not repeated here.
    std::vector<int> expectedRows() const
    {
        static const reference::CasePairs pairs;
        const Catalog& c = window_.catalog();
        std::vector<int> rows;
        for (int i = 0; i <= c.upperBound(); ++i) {
            const bool hit = expected_ == Listing::Category
                ? c.arrCategories[i] == CATEGORY_NAMES[category_]
                : reference::Contains(c.arrEmoticons[i], sought_, !matchCaseTicked_, pairs) ||
                    (inDescrs_ &&
                     reference::Contains(c.arrDescrs[i], sought_, !matchCaseTicked_, pairs));
            if (hit)
                rows.push_back(i);
        }
        return rows;
    }

    void check()
    {
        bool hiddenShown = false;
        // The two lists need not exist as widgets; if they do, they must not be visible.
        for (const char* name : {"lstDescrs", "lstCategories"})
            if (const auto* w = window_.findChild<QWidget*>(QString::fromLatin1(name)))
                hiddenShown = hiddenShown || w->isVisible();
        Expect(smileys_->isVisible() && !hiddenShown,
               QStringLiteral("lstSmileys not shown, or a hidden list shown"));
        // Scanning the whole catalog is repeated only when something it depends on has changed
        // since rows_ was computed. Any new input to expectedRows() must be added to this
        // comparison and to the copies below, or stale rows are expected.
        if (expected_ != Listing::Nothing &&
            (expected_ != shownListing_ || sought_ != shownSought_ || inDescrs_ != shownInDescrs_ ||
             matchCaseTicked_ != shownMatchCase_ || category_ != shownCategory_)) {
            rows_ = expectedRows();
            shownListing_ = expected_;
            shownSought_ = sought_;
            shownInDescrs_ = inDescrs_;
            shownMatchCase_ = matchCaseTicked_;
            shownCategory_ = category_;
        }
        const Catalog& c = window_.catalog();
        const int n = int(rows_.size());
        const bool search = expected_ == Listing::Search;
        // A search with 7 hits needs 7, 7 and 7 rows; a category of 7 entries needs 7, 7 and 0.
        // Equal counts also make the row reads below valid.
        Expect(smileysCount() == n && rows(ResultList::Descrs) == n &&
                   rows(ResultList::Categories) == (search ? n : 0),
               QStringLiteral("%1 / %2 / %3 rows for %4 expected")
                   .arg(smileysCount())
                   .arg(rows(ResultList::Descrs))
                   .arg(rows(ResultList::Categories))
                   .arg(n));
        for (int r = 0; r < n; ++r) {
            const int i = rows_[std::size_t(r)];
            Expect(smileysText(r) == Q(c.arrEmoticons[i]) &&
                       text(ResultList::Descrs, r) == c.arrDescrs[i] &&
                       (!search || text(ResultList::Categories, r) == c.arrCategories[i]),
                   QStringLiteral("row %1 is not catalog entry %2 (%3)")
                       .arg(r)
                       .arg(i)
                       .arg(smileysText(r)));
        }
        // A category listing has no count line, while a search without hits still has one:
        // "Найдено 0 смайликов".
        const QString count = search ? Q(reference::CountLine(n)) : QString();
        Expect(countFound_->text() == count,
               QStringLiteral("count line \"%1\" for %2 rows").arg(countFound_->text()).arg(n));

        QString status = Q(expectedStatus_);
        // The catalog joins description lines with CR LF, but the label is expected to hold LF
        // alone.
        status.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        Expect(status_->text() == status,
               QStringLiteral("description line \"%1\"").arg(status_->text().left(40)));
        for (int k = 0; k < CATEGORY_COUNT; ++k) {
            // At most one of the two indices is set at a time, and -1 matches no link, so with
            // both at -1 all links must be blue.
            const QColor want = k == magenta_ ? QColor(255, 0, 255)
                : k == red_                   ? QColor(255, 0, 0)
                                              : QColor(0, 0, 255);
            Expect(window_.categoryLink(k)->palette().color(QPalette::WindowText) == want,
                   QStringLiteral("link %1 has the wrong colour").arg(k));
        }
    }

    // A row picked shows its description below and, among search results,
    // turns its category's link red.
    void onPicked()
    {
        // Called from inside the list's signal, possibly while the lists are being refilled, hence
        // the checks of r against the row counts below.
        const int r = window_.selectedRow();
        if (r < 0)
            return;
        if (r < rows(ResultList::Descrs))
            expectedStatus_ = text(ResultList::Descrs, r);
        // No category rows means that a category is being browsed: its link stays magenta
        // whichever row is picked.
        if (rows(ResultList::Categories) == 0)
            return;
        magenta_ = red_ = -1;
        for (int k = 0; k < CATEGORY_COUNT && r < rows(ResultList::Categories); ++k)
            if (text(ResultList::Categories, r) == CATEGORY_NAMES[k]) {
                red_ = k;
                break;
            }
    }

    frmMain window_;
    std::mt19937_64 rng_;
    std::vector<std::u16string> links_;
    QLineEdit* find_ = nullptr;
    QCheckBox *searchDescrs_ = nullptr, *matchCase_ = nullptr;
    QPushButton* cmdFind_ = nullptr;
    // The visible list as the user sees it; the hidden row stores through the
    // window's own operations, as browsing and search reach them.
    int smileysCount() const { return smileys_->model()->rowCount(); }
    QString smileysText(int r) const { return smileys_->model()->index(r, 0).data().toString(); }
    int rows(ResultList list) const { return window_.rowCount(list); }
    std::u16string text(ResultList list, int r) const
    {
        // The cast keeps the value, since a catalog has at most MAX_CATALOG_ROWS rows and a row
        // number stays below that.
        return window_.rowText(list, std::int16_t(r));
    }

    QListView* smileys_ = nullptr;
    QLabel *countFound_ = nullptr, *status_ = nullptr;
    QMenu* help_ = nullptr;
    std::vector<QWidget*> stops_;

    // What the last category click or search asked for. The "shown" copies further down hold the
    // values from which rows_ was last computed.
    Listing expected_ = Listing::Nothing;
    int category_ = -1;
    std::u16string sought_;
    bool inDescrs_ = true, matchCaseTicked_ = false;
    Listing shownListing_ = Listing::Nothing;
    int shownCategory_ = -1;
    std::u16string shownSought_;
    bool shownInDescrs_ = true, shownMatchCase_ = false;
    std::vector<int> rows_;
    std::u16string expectedStatus_;
    // Link indices, or -1 for none.
    int red_ = -1, magenta_ = -1;

    int actionNumber_ = 0, finds_ = 0, categoryClicks_ = 0, pastes_ = 0, hugePastes_ = 0,
        dialogs_ = 0;
    std::deque<QString> recent_;
    double memoryStart_ = 0, memoryPeak_ = 0, hugePastesKept_ = 0;
};

}  // namespace

class SoakMainWindow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void randomActions()
    {
        bool ok = false;
        std::uint64_t seed = qEnvironmentVariable("GRINMARK_SOAK_SEED").toULongLong(&ok);
        // An unset or unreadable seed is replaced by two random draws, the first as the upper 32
        // bits and the second as the lower.
        if (!ok)
            seed = std::random_device{}() * 0x100000000ull + std::random_device{}();
        int actions = qEnvironmentVariableIntValue("GRINMARK_SOAK_ACTIONS", &ok);
        if (!ok)
            actions = 20000;
        // Printed before the first action, so the seed is known even if the process dies during
        // the run.
        qInfo("soak: seed %llu, %d actions (replay: GRINMARK_SOAK_SEED=%llu)",
              static_cast<unsigned long long>(seed), actions,
              static_cast<unsigned long long>(seed));

        Soak soak(seed);
        QVERIFY(soak.start());
        // Declared outside the try block so that the handler can name the action that failed.
        int n = 1;
        try {
            for (; n <= actions; ++n)
                soak.step(n);
        } catch (const SoakFailure& failure) {
            // QFAIL returns from the test, so the closing summary is printed only for a run that
            // passed.
            QFAIL(qPrintable(QStringLiteral("action %1 of seed %2: %3\nlast actions:%4")
                                 .arg(n)
                                 .arg(seed)
                                 .arg(QString::fromStdString(failure.what()))
                                 .arg(soak.trace())));
        }
        qInfo("soak: %d actions, seed %llu: %s", actions, static_cast<unsigned long long>(seed),
              qPrintable(soak.summary()));
    }
};

// Supplies main() and the application object, which must exist before the window is built.
QTEST_MAIN(SoakMainWindow)
#include "soak_main_window.moc"
