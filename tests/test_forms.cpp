// SPDX-License-Identifier: MIT
// The windows' tables themselves: what both front ends rely on when they walk
// them, and the main window's title as the version makes it.
#include <QTest>
#include <set>
#include <string_view>

#include "qt_u16.h"
#include "ui/dialogs/dialog_forms.h"
#include "ui/main/main_form.h"

using namespace grinmark;

Q_DECLARE_METATYPE(const FormWindow*)

namespace {

QString Name(std::string_view name) { return QString::fromLatin1(name.data(), name.size()); }

}  // namespace

class TestForms : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void titleComesFromTheVersion()
    {
        // Byte for byte what the window has always been called.
        QCOMPARE(Q(MainWindowTitle()), QStringLiteral("Duzevaro vodododuv 10.0"));
    }

    void namesAndParents_data()
    {
        QTest::addColumn<const FormWindow*>("form");
        QTest::newRow("main") << &MAIN_FORM;
        QTest::newRow("about") << &ABOUT_FORM;
        QTest::newRow("others") << &OTHERS_FORM;
        QTest::newRow("others, Liberation Sans") << &OTHERS_FORM_FOR_LIBERATION_SANS;
    }
    // Each name once; each parent a pane or picture made before its children,
    // which the front ends create in row order.
    void namesAndParents()
    {
        QFETCH(const FormWindow*, form);
        std::set<std::string_view> made;
        for (const FormControl& row : form->controls) {
            QVERIFY2(made.insert(row.name).second, qPrintable(Name(row.name)));
            if (row.parent.empty())
                continue;
            QVERIFY2(made.count(row.parent), qPrintable(Name(row.name)));
            const FormKind parentKind = FormRow(*form, row.parent).kind;
            QVERIFY(parentKind == FormKind::Pane || parentKind == FormKind::Strip);
        }
    }
    void controlsLieInsideTheirParents_data() { namesAndParents_data(); }
    // Every control, each element of an array too, lies inside its parent.
    void controlsLieInsideTheirParents()
    {
        QFETCH(const FormWindow*, form);
        for (const FormControl& row : form->controls) {
            const TwipsBox outer = row.parent.empty()
                ? TwipsBox{0, 0, form->clientWidth, form->clientHeight}
                : FormRow(*form, row.parent).box;
            const TwipsBox last = row.boxOf(row.count - 1);
            const QByteArray name = Name(row.name).toLatin1();
            QVERIFY2(last.left >= 0 && last.top >= 0, name);
            QVERIFY2(last.left + last.width <= outer.width, name);
            QVERIFY2(last.top + last.height <= outer.height, name);
        }
    }
};

QTEST_APPLESS_MAIN(TestForms)
#include "test_forms.moc"
