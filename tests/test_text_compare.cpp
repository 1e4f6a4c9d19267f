// SPDX-License-Identifier: MIT
#include <algorithm>
#include <vector>

#include <QChar>
#include <QTest>

#include "browse/text_compare.h"
#include "qt_u16.h"

using namespace grinmark;

// Checks case folding first and then the search built on the same rule. Folding is held against
// Qt's own tables for each 16-bit code unit, then against samples chosen by hand. The search is
// tried on pairs of all the letters that fold, on one SoughtText used for several texts, and on a
// table of whole strings. The rule throughout is that two code units match without case when they
// are equal or one is the lower-case form of the other; sharing a lower-case form is not enough.
// Plain strings are all it needs, so it runs without an application object.
class TestTextCompare : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Upper-case Latin and Cyrillic letters fold as Qt lower-cases them;
    // everything else stays as it is.
    void foldMatchesQtForLatinAndCyrillic()
    {
        int folded = 0;
        // The counter is wider than the code unit it stands for: a char16_t would wrap from 0xFFFF
        // to 0 and the loop would not end.
        for (char32_t c = 0; c <= 0xFFFF; ++c) {
            const QChar::Script script = QChar::script(c);
            const bool letterScript =
                script == QChar::Script_Latin || script == QChar::Script_Cyrillic;
            const char32_t lower = QChar::toLower(c);
            // A lower-case form above 0xFFFF does not fit in one code unit, so such a letter is
            // expected to stay as it is.
            const char32_t expected = (letterScript && lower <= 0xFFFF) ? lower : c;
            if (FoldCase(char16_t(c)) != expected)
                QFAIL(qPrintable(QStringLiteral("U+%1").arg(uint(c), 4, 16, QChar(u'0'))));
            // Counts the letters that change, because a FoldCase and an expectation that both
            // changed nothing would agree everywhere.
            folded += expected != c;
        }
        QVERIFY(folded > 500);  // the table is really there
    }

    // clang-format off
    void foldSamples_data()
    {
        QTest::addColumn<QString>("in");
        QTest::addColumn<QString>("out");
        QTest::newRow("latin") << "Q" << "q";
        QTest::newRow("cyrillic") << "Ж" << "ж";
        // Ё (U+0401) lies 0x50 below its lower-case form, while Ж (U+0416) lies 0x20 below, so one
        // fixed distance does not serve all Cyrillic.
        QTest::newRow("yo") << "Ё" << "ё";
        QTest::newRow("ukrainian ye") << "Є" << "є";
        QTest::newRow("latin-1") << "Ä" << "ä";
        QTest::newRow("lower stays") << "я" << "я";
        QTest::newRow("greek not folded") << "Ω" << "Ω";
        QTest::newRow("armenian not folded") << "Ա" << "Ա";
        // Qt lower-cases this sign to the Greek omega, but its script is Greek, so it is left
        // alone.
        QTest::newRow("ohm sign not folded") << "\u2126" << "\u2126";
        QTest::newRow("digit") << "8" << "8";
        QTest::newRow("symbol") << "§" << "§";
        // U+00D7 stands among the Latin-1 capitals without being a letter; adding 0x20 as for its
        // neighbours would make it the division sign.
        QTest::newRow("times sign") << "×" << "×";
    }
    // clang-format on
    void foldSamples()
    {
        QFETCH(QString, in);
        QFETCH(QString, out);
        QCOMPARE(QChar(FoldCase(in.at(0).unicode())), out.at(0));
    }

    // Ignoring case, every pair of letters and their lower-case forms matches
    // exactly when one is the other or the other's lower-case form, whether
    // the letter is the sought text's first code unit or a later one; matching
    // case, only when the two are the same.
    void everyLetterPairMatchesByTheRule()
    {
        std::vector<char16_t> letters;
        for (char32_t c = 0; c <= 0xFFFF; ++c)
            if (FoldCase(char16_t(c)) != c) {
                letters.push_back(char16_t(c));
                letters.push_back(FoldCase(char16_t(c)));
            }
        // Several capitals can share a lower-case form, which is then in the list more than once.
        // std::unique removes neighbouring duplicates only, hence the sort.
        std::sort(letters.begin(), letters.end());
        letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
        QVERIFY(letters.size() > 1000);
        for (char16_t t : letters)
            for (char16_t s : letters) {
                // With t = U+212A (the kelvin sign) and s = k this is true, since t folds to k.
                // With s = K it is false: both fold to k, but neither is the other's folded form.
                const bool expected = t == s || FoldCase(t) == s || FoldCase(s) == t;
                // The leading dash puts the letter second in the text, so a search for the letter
                // alone has to move on from the start, while one for dash and letter tests it as a
                // later unit.
                const std::u16string text{u'-', t};
                if (ContainsText(text, std::u16string{s}, Comparison::IgnoreCase) != expected ||
                    ContainsText(text, std::u16string{u'-', s}, Comparison::IgnoreCase) !=
                        expected ||
                    ContainsText(text, std::u16string{u'-', s}, Comparison::Exact) != (t == s))
                    QFAIL(qPrintable(QStringLiteral("U+%1 sought in U+%2")
                                         .arg(uint(s), 4, 16, QChar(u'0'))
                                         .arg(uint(t), 4, 16, QChar(u'0'))));
            }
    }

    // One sought text made ready once answers for each text as a fresh one does.
    void soughtTextServesManyTexts()
    {
        const SoughtText sought(u"\u212AЁж", Comparison::IgnoreCase);
        QVERIFY(sought.foundIn(u"x\u212Aёж"));
        // The try at the first kelvin sign fails on the second, where Ё is due; the search must
        // start again one unit on.
        QVERIFY(sought.foundIn(u"\u212A\u212AЁЖ"));
        // Capital K and the kelvin sign are both upper case, so they differ; the small k in the
        // next line is the kelvin sign's lower-case form and matches.
        QVERIFY(!sought.foundIn(u"KЁЖ"));
        QVERIFY(sought.foundIn(u"kЁЖ!"));
        QVERIFY(!sought.foundIn(u""));
        const SoughtText exact(u"Ёж", Comparison::Exact);
        // Matching case has to retry as well: Ё matches at 0, Ё is not ж at 1, and the match
        // begins at 1.
        QVERIFY(exact.foundIn(u"ЁЁж"));
        QVERIFY(!exact.foundIn(u"ёж"));
    }

    // clang-format off
    void contains_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("sought");
        QTest::addColumn<bool>("exact");
        QTest::addColumn<bool>("ignoringCase");
        QTest::newRow("at start") << ":-)" << ":-" << true << true;
        QTest::newRow("at end") << "~:-P" << ":-P" << true << true;
        QTest::newRow("case differs") << ":-P" << ":-p" << false << true;
        QTest::newRow("cyrillic case") << "Улыбка" << "улыб" << false << true;
        QTest::newRow("later line") << "Угроза\r\nСарказм" << "сарказм" << false << true;
        QTest::newRow("empty in text") << "x" << "" << true << true;
        // An empty sought text is found in any text that has a character, as in the row above, but
        // not in an empty one.
        QTest::newRow("empty in empty") << "" << "" << false << false;
        QTest::newRow("longer than text") << "ab" << "abc" << false << false;
        QTest::newRow("blank kept") << "(8 {" << " " << true << true;
        QTest::newRow("trailing blank") << ":-)" << ":-) " << false << false;
        // At 0 the a matches and the next a is not b; skipping past both would miss the match at
        // 1.
        QTest::newRow("overlap retry") << "aab" << "ab" << true << true;
        QTest::newRow("greek case differs") << "Ω" << "ω" << false << false;
        QTest::newRow("upper sought in lower") << "смайлик" << "СМАЙЛ" << false << true;
        QTest::newRow("yo") << "ЁЖИК" << "ёж" << false << true;
        QTest::newRow("kelvin sign is not K") << "K:P" << "\u212A:P" << false << false;
        QTest::newRow("K is not the kelvin sign") << "\u212A" << "K" << false << false;
        QTest::newRow("kelvin sign and its lower form") << "\u212A" << "k" << false << true;
        // K fails at 0; at 1 the k matches but a colon is due next; the match begins at 2.
        QTest::newRow("kelvin sign later in the text") << "Kk\u212A:P" << "\u212A:p" << false << true;
        QTest::newRow("capital later in sought") << "x\u212A" << "xK" << false << false;
        // U+01C4 and U+01C5 both have U+01C6 as their lower-case form, so they do not match each
        // other, while the next row finds U+01C6 in either.
        QTest::newRow("dz title case is not the capital") << "\u01C4" << "\u01C5" << false << false;
        QTest::newRow("dz lower form matches both") << "\u01C4\u01C5" << "\u01C6\u01C6" << false << true;
    }
    // clang-format on
    void contains()
    {
        QFETCH(QString, text);
        QFETCH(QString, sought);
        QFETCH(bool, exact);
        QFETCH(bool, ignoringCase);
        const std::u16string t = text.toStdU16String(), s = sought.toStdU16String();
        QCOMPARE(ContainsText(t, s, Comparison::Exact), exact);
        QCOMPARE(ContainsText(t, s, Comparison::IgnoreCase), ignoringCase);
    }
};

QTEST_APPLESS_MAIN(TestTextCompare)
#include "test_text_compare.moc"
