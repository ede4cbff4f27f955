// SPDX-License-Identifier: GPL-3.0-or-later
// The readability of each language the program speaks: the syllables its adaptation of Flesch
// counts, and the score of short texts, every figure worked out by hand.

#include "LanguageReadability.h"

#include <QtTest>

class TestLanguages : public QObject {
    Q_OBJECT

private slots:
    void syllables_data() {
        QTest::addColumn<int>("rule");
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("syllables");
        const auto row = [](SyllableRule rule, const char *name, const char *word, int n) {
            QTest::newRow(name) << int(rule) << QString::fromUtf8(word) << n;
        };
        using R = SyllableRule;
        // German: diphthongs and long vowels written twice are one, ea is two, qu's u none.
        row(R::German, "de Bundesregierung", "Bundesregierung", 5);
        row(R::German, "de Feuer", "Feuer", 2);
        row(R::German, "de Bäume", "Bäume", 2);
        row(R::German, "de Quelle", "Quelle", 2);
        row(R::German, "de Theater", "Theater", 3);
        row(R::German, "de Informationen", "Informationen", 6);
        row(R::German, "de E-Mail", "E-Mail", 2);
        row(R::German, "de no vowel", "Hmm", 1);
        // French: the final e and es silent unless nothing is left, diaeresis and é part.
        row(R::French, "fr oiseau", "oiseau", 2);
        row(R::French, "fr naïf", "naïf", 2);
        row(R::French, "fr réalité", "réalité", 4);
        row(R::French, "fr créée", "créée", 2);
        row(R::French, "fr guerre", "guerre", 1);
        row(R::French, "fr quatre", "quatre", 1);
        row(R::French, "fr payer", "payer", 2);
        row(R::French, "fr les", "les", 1);
        row(R::French, "fr histoire", "histoire", 2);
        // Spanish: strong vowels part, a weak one joins, accented í and ú are strong.
        row(R::Spanish, "es país", "país", 2);
        row(R::Spanish, "es día", "día", 2);
        row(R::Spanish, "es ciudad", "ciudad", 2);
        row(R::Spanish, "es aeropuerto", "aeropuerto", 5);
        row(R::Spanish, "es guerra", "guerra", 2);
        row(R::Spanish, "es pingüino", "pingüino", 3);
        row(R::Spanish, "es hoy", "hoy", 1);
        row(R::Spanish, "es y", "y", 1);
        row(R::Spanish, "es yo", "yo", 1);
        // Portuguese: the same, and the nasal diphthongs.
        row(R::Portuguese, "pt não", "não", 1);
        row(R::Portuguese, "pt mãe", "mãe", 1);
        row(R::Portuguese, "pt põe", "põe", 1);
        row(R::Portuguese, "pt saudade", "saudade", 3);
        row(R::Portuguese, "pt leitura", "leitura", 3);
        row(R::Portuguese, "pt que", "que", 1);
        row(R::Portuguese, "pt difícil", "difícil", 3);
        row(R::Portuguese, "pt poeta", "poeta", 3);
    }
    void syllables() {
        QFETCH(int, rule);
        QFETCH(QString, word);
        QFETCH(int, syllables);
        QCOMPARE(Syllables(word, SyllableRule(rule)), syllables);
    }

    // Each adaptation on figures counted by hand from a short text of its language.
    void adaptedFlesch_data() {
        QTest::addColumn<int>("adaptation");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("sentences");
        QTest::addColumn<int>("syllables");
        QTest::addColumn<double>("score");
        using A = FleschAdaptation;
        // "Der Hund läuft schnell. Die Katze schläft.": 180 - 3.5 - 58.5 * 8/7
        QTest::newRow("German, short") << int(A::Amstad) << 7 << 2 << 8 << 109.642857;
        // "Die Bundesregierung veröffentlicht regelmäßig umfangreiche Informationen.":
        // 180 - 6 - 58.5 * 4
        QTest::newRow("German, long words") << int(A::Amstad) << 6 << 1 << 24 << -60.0;
        // "Le chat dort. Les enfants lisent une histoire facile.":
        // 207 - 1.015 * 4.5 - 73.6 * 13/9
        QTest::newRow("French") << int(A::KandelMoles) << 9 << 2 << 13 << 96.121389;
        // "El perro come. La ciudad tiene un aeropuerto nuevo.":
        // 206.84 - 0.60 * 200 - 1.02 * 4.5
        QTest::newRow("Spanish") << int(A::FernandezHuerta) << 9 << 2 << 18 << 82.25;
        // "O gato dorme. A leitura não é difícil.": 206.835 - 1.015 * 4 - 84.6 * 1.75 + 42
        QTest::newRow("Portuguese") << int(A::Martins) << 8 << 2 << 14 << 96.725;
        QTest::newRow("no sentence") << int(A::Amstad) << 0 << 0 << 0 << 0.0;
    }
    void adaptedFlesch() {
        QFETCH(int, adaptation);
        QFETCH(int, words);
        QFETCH(int, sentences);
        QFETCH(int, syllables);
        QFETCH(double, score);
        QVERIFY(qAbs(AdaptedFlesch(FleschAdaptation(adaptation), std::uint64_t(words),
                                   std::uint64_t(sentences), std::uint64_t(syllables)) -
                     score) < 1e-4);
    }
};

QTEST_APPLESS_MAIN(TestLanguages)
#include "tst_languages.moc"
