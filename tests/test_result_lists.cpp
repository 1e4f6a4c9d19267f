// SPDX-License-Identifier: MIT
// The window's three result lists: what a fill collects, what the list view
// gets and when, and what the window reads back meanwhile.
#include <QSignalSpy>
#include <QTest>

#include "ui/main/qt/result_list_model.h"
#include "ui/main/qt/result_lists.h"

using namespace grinmark;

class TestResultLists : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void aFillReachesTheViewOnceWhenItEnds()
    {
        ResultListModel model;
        ResultLists lists(&model);
        lists.append(ResultList::Smileys, u"old");
        QCOMPARE(model.rowCount(), 1);

        QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
        QSignalSpy inserts(&model, &QAbstractItemModel::rowsInserted);
        lists.beginFill();
        lists.clear(ResultList::Smileys);
        lists.append(ResultList::Smileys, u":-)");
        lists.beginFill();  // a fill within a fill ends with the outer one
        lists.append(ResultList::Smileys, u";-)");
        lists.endFill();
        // The window reads the new rows; the view still shows the old.
        QCOMPARE(lists.count(ResultList::Smileys), 2);
        QCOMPARE(lists.text(ResultList::Smileys, 1), u";-)");
        QCOMPARE(model.rowCount(), 1);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("old"));
        lists.endFill();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count(), 0);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral(";-)"));

        // A fill that does not empty the list adds to it; an empty fill changes nothing.
        lists.beginFill();
        lists.append(ResultList::Smileys, u":-(");
        QCOMPARE(lists.text(ResultList::Smileys, 0), u":-)");
        QCOMPARE(lists.text(ResultList::Smileys, 2), u":-(");
        lists.endFill();
        lists.beginFill();
        lists.endFill();
        QCOMPARE(resets.count(), 1);
        QCOMPARE(inserts.count(), 1);
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(lists.text(ResultList::Smileys, 3), u"");
    }

    void rowsWrittenOverKeepNoTextOfTheLongerOnes()
    {
        ResultListModel model;
        ResultLists lists(&model);
        for (const char16_t* round : {u"a longer description than the next", u"short"}) {
            lists.beginFill();
            for (ResultList list : {ResultList::Smileys, ResultList::Descrs})
                lists.clear(list);
            lists.append(ResultList::Smileys, round);
            lists.append(ResultList::Descrs, round);
            lists.endFill();
        }
        QCOMPARE(lists.count(ResultList::Descrs), 1);
        QCOMPARE(lists.text(ResultList::Descrs, 0), u"short");
        QCOMPARE(lists.text(ResultList::Descrs, 1), u"");
        QCOMPARE(lists.text(ResultList::Descrs, -1), u"");
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("short"));
        QCOMPARE(lists.count(ResultList::Categories), 0);
    }
};

QTEST_MAIN(TestResultLists)
#include "test_result_lists.moc"
